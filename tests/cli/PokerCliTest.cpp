/*
 * Runs poker-cli with chosen arguments, piped input and environment settings, and checks its exit
 * status, output and error output. The runs of a test usually share one data folder, so a later
 * run shows what an earlier one stored. Text mode is compared line by line, while JSON mode gives
 * one object per input line, which lets the tests count replies and match them to commands. Beyond
 * plain sessions, the checks cover the odds report, option errors, damaged or unwritable stores,
 * random input and overlong lines.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <bit>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"

namespace {

namespace fs = std::filesystem;

using poker::test::CliRun;
using poker::test::linesOf;
using poker::test::quoted;
using poker::test::readFile;

// The data folder is only named here, not created, so a test can check that a run makes its files
// or can put something else in the folder's place. The path builds on mDir, so the base SetUp runs
// first.
class PokerCliTest : public poker::test::CliFixture {
 protected:
  void SetUp() override {
    CliFixture::SetUp();
    mData = mDir / "data";
  }
  // Quoted so that a path with blanks stays a single argument.
  std::string dataArgs() const { return "--data-dir " + quoted(mData.string()); }

  fs::path mData;
};

using Lines = std::vector<std::string>;

TEST_F(PokerCliTest, PipedCommandsPrintMessagesAndPromptsAndPersist) {
  CliRun first = run(dataArgs() + " --lang ja", "init\ngetR nR\nsetR nR 5\n");
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(linesOf(first.out), (Lines{"[e] ポーカー ver 1.0", "[eP] ゲーム開始待ち", "[e] Get Rule: nR:10",
                                       "[e] ルール設定成功！", "nR:5"}));
  // A new process knows nothing of the first one's memory, so the 5 can only come from the data
  // folder. Without init there is no greeting and no prompt, just the one answer.
  CliRun second = run(dataArgs() + " --lang ja", "getR nR\n");
  EXPECT_EQ(linesOf(second.out), Lines{"[e] Get Rule: nR:5"});
  EXPECT_TRUE(fs::exists(mData / "Rule.json"));
}

TEST_F(PokerCliTest, ExtraOptionsAndShowdownWords) {
  CliRun run1 =
      run(dataArgs() + " --lang en", "setX aidShowdown 1\nlistX\nshowdown S13 H13 S05 H05 S01 D13 C13 S03 H03 C01\n");
  EXPECT_EQ(run1.exitCode, 0) << run1.err;
  // The ten cards are two hands of five: K K 5 5 A against K K 3 3 A. The kings tie, so the second
  // pair decides, 5 over 3, and the equal aces are never needed. The option list in between shows
  // that setX changed aidShowdown and left the others off.
  EXPECT_EQ(linesOf(run1.out), (Lines{"[e] Changed!",
                                      "aidShowdown:ON",
                                      "[e] aidAmounts:OFF",
                                      "aidHandName:OFF",
                                      "aidDraws:OFF",
                                      "aidShowdown:ON",
                                      "aidConfirmFold:OFF",
                                      "aidSort:OFF",
                                      "deck4:OFF",
                                      "bigIndex:OFF",
                                      "upright:OFF",
                                      "reduceMotion:OFF",
                                      "coach:OFF",
                                      "history:OFF",
                                      "coachRated:0",
                                      "coachBest:0",
                                      "sideBands:OFF",
                                      "",
                                      "[e] Kings and Fives, Ace kicker",
                                      "beats Kings and Threes: second pair 5 over 3"}));
  EXPECT_TRUE(fs::exists(mData / "Extra.json"));
}

TEST_F(PokerCliTest, OddsOfEveryHoldAsTextAndJson) {
  const CliRun text = run("--odds \"S12 H12 S09 S05 J01\" --jokers 1");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const Lines lines = linesOf(text.out);
  // Five cards can be kept or thrown in 2^5 = 32 ways, and two lines come before them, so the hold
  // with mask m stands at lines[m + 2].
  ASSERT_EQ(lines.size(), 34u) << "a heading, the columns and 32 holds";
  EXPECT_EQ(lines[0], "unseen 48 cards") << "a deck of 53, five of them held";
  EXPECT_EQ(lines[2].rfind("0\t-\t1712304\t", 0), 0u) << "nothing kept: C(48, 5) draws";
  // Mask 31 keeps all five cards, which leaves a single outcome: draws is 1, and the 1 in the
  // fourth count column is three of a kind, made by the joker with the two queens.
  EXPECT_EQ(lines[33].rfind("31\tS12 H12 S09 S05 J01\t1\t0\t0\t0\t1\t", 0), 0u) << "pat: three queens";

  const CliRun json = run("--odds \"H01 H13 H12 H11 H10\" --jokers 2 --opponents 1 --samples 2000 --seed 5 --json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto report = nlohmann::json::parse(json.out);
  // Two jokers make a deck of 54, and five cards are held: 49 remain.
  EXPECT_EQ(report["unseen"], 49);
  ASSERT_EQ(report["holds"].size(), 32u);
  for (unsigned mask = 0; mask < 32; ++mask) {
    const auto& hold = report["holds"][mask];
    EXPECT_EQ(hold["mask"], mask);
    // Each set bit of the mask is one kept card, so mask 5, binary 101, must list two.
    EXPECT_EQ(hold["keep"].size(), static_cast<std::size_t>(std::popcount(mask)));
    std::uint64_t total = 0;
    for (int c = 1; c <= 12; ++c)
      total += hold["counts"][std::to_string(c)].get<std::uint64_t>();
    // Each draw ends in exactly one of the twelve hand categories, so their counts must add up to
    // the number of draws, with none lost or counted twice.
    EXPECT_EQ(total, hold["draws"].get<std::uint64_t>()) << mask;
  }
  EXPECT_EQ(report["holds"][31]["keep"], (nlohmann::json{"H01", "H13", "H12", "H11", "H10"}));
  EXPECT_EQ(report["holds"][31]["counts"]["12"], 1);
  EXPECT_EQ(report["holds"][31]["share"], 1.0) << "no opponent beats a natural royal";
  // Each sampled showdown has the same result, so the samples have no spread.
  EXPECT_EQ(report["holds"][31]["stderr"], 0.0);
  // The whole output is compared, so the sampled figures must repeat to the last digit.
  EXPECT_EQ(run("--odds \"H01 H13 H12 H11 H10\" --jokers 2 --opponents 1 --samples 2000 --seed 5 --json").out, json.out)
      << "the same seed gives the same figures";
  // Without --opponents there is nobody to compare with, and share is null rather than a number.
  EXPECT_TRUE(run("--odds \"H01 H13 H12 H11 H10\" --json").out.find("\"share\":null") != std::string::npos);
}

TEST_F(PokerCliTest, OddsRefuseBadCardsWithStatusTwo) {
  // The cases go from the number of cards through repeated and unknown ones to jokers the chosen
  // deck lacks, then to options out of range. The last one gives an odds option without --odds.
  const std::pair<const char*, const char*> cases[] = {
      {"--odds \"S12 H12 S09 S05\"", "five cards"},
      {"--odds \"S12 H12 S09 S05 S02 S03\"", "five cards"},
      {"--odds \"S12 H12 S09 S05 S12\"", "S12 is given twice"},
      {"--odds \"S12 H12 S09 S05 X02\"", "\"X02\" is no card"},
      {"--odds \"S12 H12 S09 S05 S14\"", "\"S14\" is no card"},
      {"--odds \"S12 H12 S09 S05 J01\"", "J01 is not in a deck of 0 jokers"},
      {"--odds \"S12 H12 S09 J01 J02\" --jokers 1", "J02 is not in a deck of 1 joker"},
      {"--odds \"S12 H12 S09 S05 S02\" --jokers 3", "--jokers needs 0, 1 or 2"},
      {"--odds \"S12 H12 S09 S05 S02\" --opponents 8", "--opponents needs a number from 1 to 7"},
      {"--odds \"S12 H12 S09 S05 S02\" --samples 0", "--samples needs"},
      {"--opponents 2", "go with --odds"},
  };
  for (const auto& [args, message] : cases) {
    const CliRun r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_NE(r.err.find(message), std::string::npos) << args << ": " << r.err;
    // A refusal leaves standard output empty, so a program reading the report never gets part of
    // one.
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

TEST_F(PokerCliTest, GarbageRecordStartsFromDefaultsAndIsKeptAside) {
  // This run creates the store with a value other than the default; a later answer of 10 then
  // shows that the stored 5 was not used.
  ASSERT_EQ(run(dataArgs(), "setR nR 5\n").exitCode, 0);
  {
    std::ofstream file(mData / "Rule.json", std::ios::trunc);
    file << "\x01garbage{{";
  }
  CliRun next = run(dataArgs() + " --lang ja", "getR nR\n");
  EXPECT_EQ(next.exitCode, 0);
  EXPECT_EQ(linesOf(next.out), Lines{"[e] Get Rule: nR:10"});
  EXPECT_NE(next.err.find("corrupt"), std::string::npos) << next.err;
  // The set-aside copy has a varying suffix, so it is found by its prefix. There must be exactly
  // one, with the damaged bytes unchanged.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(mData)) {
    if (entry.path().filename().string().rfind("Rule.json.corrupt-", 0) == 0) {
      ++kept;
      EXPECT_EQ(readFile(entry.path()), "\x01garbage{{");
    }
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(PokerCliTest, JsonModePrintsOneObjectPerCommand) {
  CliRun run1 = run(dataArgs() + " --json --lang ja", "init\ngetR nR\nnosuch\n\nsetR nR\n");
  ASSERT_EQ(run1.exitCode, 0) << run1.err;
  const Lines lines = linesOf(run1.out);
  // Five input lines give five replies: the unknown command, the blank line and the setR without a
  // value are each answered too. That is what lets replies[i] stand for input line i.
  ASSERT_EQ(lines.size(), 5u);
  std::vector<nlohmann::json> replies;
  for (const auto& line : lines) {
    replies.push_back(nlohmann::json::parse(line));
    for (const char* key : {"cmd", "result", "engineState", "messages", "prompts", "recvData"}) {
      EXPECT_TRUE(replies.back().contains(key)) << key << " in " << line;
    }
  }
  EXPECT_EQ(replies[0]["cmd"], "init");
  EXPECT_EQ(replies[0]["result"], true);
  EXPECT_EQ(replies[0]["engineState"], "wait_new_game");
  EXPECT_TRUE(replies[0]["recvData"].is_null());
  // The double braces build the object {"value":10}, not a list.
  EXPECT_EQ(replies[1]["recvData"], nlohmann::json({{"value", 10}}));
  EXPECT_EQ(replies[2]["messages"], nlohmann::json::array({"コマンドエラー！"}));
  EXPECT_EQ(replies[3]["cmd"], "");
  EXPECT_EQ(replies[3]["result"], false);
  EXPECT_EQ(replies[4]["messages"], nlohmann::json::array({"パラメータ異常"}));
}

TEST_F(PokerCliTest, LanguageAndDataDirComeFromTheEnvironment) {
  const std::string env = "POKER_DATA_DIR=" + quoted(mData.string());
  EXPECT_EQ(linesOf(run("", "init\n", env + " LANG=en_US.UTF-8").out)[0], "[e] Poker ver 1.0");
  EXPECT_EQ(linesOf(run("", "init\n", env + " LANG=ja_JP.UTF-8").out)[0], "[e] ポーカー ver 1.0");
  // LC_ALL takes precedence over LANG, and --lang over both, as the next check shows.
  EXPECT_EQ(linesOf(run("", "init\n", env + " LANG=en_US.UTF-8 LC_ALL=ja_JP.UTF-8").out)[0], "[e] ポーカー ver 1.0");
  EXPECT_EQ(linesOf(run("--lang en", "init\n", env + " LANG=ja_JP.UTF-8").out)[0], "[e] Poker ver 1.0");
  // A locale that names no language, or none at all, is English.
  for (const char* locale : {" LANG=C", " LANG=C.UTF-8", " LC_ALL=POSIX LANG=ja_JP.UTF-8", ""}) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(linesOf(run("", "init\n", env + locale).out)[0], "[e] Poker ver 1.0");
  }
  // The runs so far gave only init. The getR below merely reads a rule, yet it is enough to create
  // the file.
  EXPECT_FALSE(fs::exists(mData / "Rule.json")) << "init reads no store";
  run("", "getR nR\n", env);
  EXPECT_TRUE(fs::exists(mData / "Rule.json"));
}

TEST_F(PokerCliTest, FlagsHelpVersionAndErrors) {
  CliRun help = run("--help", "");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("usage: poker-cli"), std::string::npos);

  CliRun version = run("--version", "");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "poker-cli 1.0\n");

  // In turn: an unknown option, an option without its value, a value on a flag that takes none, a
  // value that is no number, an option given without the one it belongs to, and a stray word.
  for (const char* bad : {"--bogus", "--data-dir", "--json=1", "--simulate x", "--players 3", "extra"}) {
    CliRun r = run(bad, "");
    EXPECT_EQ(r.exitCode, 2) << bad;
    // The usage text goes to error output here, whereas --help prints it to standard output.
    EXPECT_NE(r.err.find("usage: poker-cli"), std::string::npos) << bad;
    EXPECT_TRUE(r.out.empty()) << bad;
  }
}

// Thousands of random and malformed lines: every one is answered, nothing crashes or hangs.
TEST_F(PokerCliTest, FuzzedLinesAreEachAnswered) {
  // Command names are mixed with an empty name, an unknown one, one in the wrong case and bytes
  // that are not valid UTF-8.
  const std::vector<std::string> names = {
      "init",   "end",   "cS",    "gcso",  "getR",     "setR",   "resetR",   "listR",     "getS",  "setS",
      "resetS", "listS", "getSc", "setSc", "resetSc",  "listSc", "new_game", "new_round", "ante",  "ba",
      "change", "c",     "gSkip", "cE",    "cP",       "gSc",    "gNPR",     "gpi",       "sDs",   "eval",
      "e",      "save",  "load",  "print", "hand",     "te",     "rte",      "turn",      "error", "message",
      "json",   "",      "x",     "\xff",  "\xe3\x81", "INIT"};
  // The numbers lie on and just past the limits of a 32-bit int, and 1e309 is past those of a
  // double. The NUL is built by length because a "\0" literal would give an empty string. The 5000
  // nines make a line longer than the 4096 bytes the program takes.
  const std::vector<std::string> words = {"nR",
                                          "gIm",
                                          "ante",
                                          "nBr",
                                          "bet",
                                          "playerNum",
                                          "gSpeed",
                                          "mGScore",
                                          "gWinRate",
                                          "hFoldY",
                                          "zz",
                                          "",
                                          "0",
                                          "1",
                                          "-1",
                                          "5",
                                          "2147483647",
                                          "2147483648",
                                          "-2147483649",
                                          "99999999999999999999999999999",
                                          "1e308",
                                          "1e309",
                                          "nan",
                                          "inf",
                                          "-0",
                                          "4.5",
                                          "0x1f",
                                          "abc",
                                          "S01",
                                          "J01C12",
                                          "pass",
                                          "all",
                                          "auto",
                                          "fold",
                                          "bet",
                                          "raise",
                                          "\xff\xfe",
                                          "\xc3\x28",
                                          "\xe3\x81\x82",
                                          "\xed\xa0\x80",
                                          std::string(1, '\0'),
                                          "\t",
                                          "\r",
                                          "{\"a\":1}",
                                          "[1,2]",
                                          std::string(5000, '9')};
  // The fixed seed gives the same lines on each run, so a failure can be repeated.
  std::mt19937 random(20261223);
  std::string input;
  const int kLines = 3000;
  for (int i = 0; i < kLines; ++i) {
    std::string line = names[random() % names.size()];
    const int count = static_cast<int>(random() % 6);
    for (int w = 0; w < count; ++w) {
      // One gap in ten is two blanks, which leaves an empty parameter between them.
      line += random() % 10 == 0 ? "  " : " ";
      line += words[random() % words.size()];
    }
    // About one line in fifty is replaced by 40 random bytes, with no command name to start from.
    if (random() % 50 == 0) {
      line.clear();
      for (int b = 0; b < 40; ++b)
        line += static_cast<char>(random() % 256 == '\n' ? 'n' : random() % 256);
      // A newline left inside would split the line in two, and the replies would no longer match
      // kLines.
      std::erase(line, '\n');
    }
    input += line + "\n";
  }

  CliRun json = run(dataArgs() + " --json", input);
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const Lines lines = linesOf(json.out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
  for (const auto& line : lines) {
    // With exceptions turned off, a bad reply comes back as a discarded value, so the assertion
    // can print the line. The parser also rejects invalid UTF-8, so a reply may not repeat
    // malformed input bytes as they came.
    const auto reply = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(reply.is_discarded()) << line;
    ASSERT_TRUE(reply["result"].is_boolean()) << line;
    ASSERT_TRUE(reply["engineState"].is_string()) << line;
  }

  // Every line has an answer of at least one line in text mode too.
  CliRun text = run(dataArgs(), input);
  EXPECT_EQ(text.exitCode, 0) << text.err;
  // One answer may take several lines in text mode, so only a lower bound holds here; the JSON run
  // above makes the exact count.
  EXPECT_GE(linesOf(text.out).size(), static_cast<std::size_t>(kLines));
}

// A folder the program cannot write in: a change is answered as not kept,
// with the reason, and the folder is said to be what it is.
TEST_F(PokerCliTest, AChangeTheDataFolderDoesNotTakeIsAnsweredAsNotKept) {
  struct Case {
    const char* name;
    std::function<int()> make;  // returns a file descriptor to close afterwards, or -1
    const char* why;
  };
  const std::vector<Case> cases = {
      {"another program holds the folder",
       [this] {
         fs::create_directories(mData);
         // The lock belongs to this open descriptor and lasts until it is closed, so the
         // descriptor is handed back and not closed here.
         const int fd = ::open(mData.c_str(), O_RDONLY | O_DIRECTORY);
         EXPECT_EQ(::flock(fd, LOCK_EX), 0);
         return fd;
       },
       "is in use by another program"},
      {"a file in the folder's place",
       [this] {
         std::ofstream(mData) << "not a folder";
         return -1;
       },
       "is a file, not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away the previous case's folder or file, whichever it was, so that make() starts from
    // nothing.
    fs::remove_all(mData);
    const int fd = c.make();
    CliRun json = run(dataArgs() + " --json", "setR nR 5\nresetR\n");
    // Closing releases the lock, so it has to wait until the run is over.
    if (fd >= 0) ::close(fd);
    // A change that cannot be saved fails the command, not the program: the session goes on and
    // ends with status 0.
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Lines lines = linesOf(json.out);
    ASSERT_EQ(lines.size(), 2U) << json.out;
    for (const auto& line : lines) {
      const auto reply = nlohmann::json::parse(line);
      EXPECT_EQ(reply["result"], false) << line;
      ASSERT_EQ(reply["messages"].size(), 1U) << line;
      const std::string message = reply["messages"][0];
      EXPECT_EQ(message.rfind("NG,the change could not be saved and holds for this run only: the data folder ", 0), 0U)
          << message;
      EXPECT_NE(message.find(c.why), std::string::npos) << message;
    }
    // The reason is given on error output as well as in each reply.
    EXPECT_NE(json.err.find(c.why), std::string::npos) << json.err;
  }
}

// An overlong line is answered with one refusal, not run, whatever its bytes
// past the limit are (blanks and CRs there are no trailing blanks of a line
// that fits); the lines after it are.
TEST_F(PokerCliTest, AnOverlongLineIsRefusedAndTheNextOneRuns) {
  // The line comes to 3 + 2 x 1000000 bytes, far beyond what one read would be likely to hold.
  std::string huge = "gpi";
  for (int i = 0; i < 1000000; ++i)
    huge += " 0";
  const std::string set = "setR nR 5";
  // The command takes 9 bytes. With 5000 blanks or CRs the line has 5009, and in the last case
  // 4087 blanks fill it to exactly 4096, so that the x is byte 4097. Cutting such a line at the
  // limit and trimming it would leave a valid "setR nR 5".
  const std::vector<std::pair<const char*, std::string>> overlong = {
      {"2 MB of parameters", huge},
      {"blanks past the limit", set + std::string(5000, ' ')},
      {"CRs past the limit", set + std::string(5000, '\r')},
      {"blanks up to the limit, then a word", set + std::string(4096 - set.size(), ' ') + "x"},
  };
  for (const auto& [name, line] : overlong) {
    SCOPED_TRACE(name);
    // The getR afterwards is the proof: it still reports 10, so the setR was not run. The cases
    // share a data folder, so a 5 stored by one of them would show up in the later ones too.
    const std::string input = "init\n" + line + "\ngetR nR\n";
    CliRun text = run(dataArgs() + " --lang ja", input);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(linesOf(text.out), (Lines{"[e] ポーカー ver 1.0", "[eP] ゲーム開始待ち",
                                        "[e] NG,line too long: at most 4096 bytes are taken", "[e] Get Rule: nR:10"}));
    CliRun json = run(dataArgs() + " --json", input);
    const Lines lines = linesOf(json.out);
    ASSERT_EQ(lines.size(), 3U);
    const auto refused = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(refused["result"], false);
    // The state is the one init left, so the refused line did not move the engine.
    EXPECT_EQ(refused["engineState"], "wait_new_game");
    EXPECT_EQ(refused["messages"], nlohmann::json::array({"NG,line too long: at most 4096 bytes are taken"}));
  }
}

}  // namespace
