/*
 * Feeds poker-cli a script of commands and checks the text or the JSON replies it prints. Each run
 * is a new process, so a game passes from one run to the next only through a data folder; tests
 * that need independent runs name different folders. The simulation tests pass arguments alone and
 * compare the printed summaries, leaving out the timing lines.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using poker::test::CliRun;
using poker::test::linesOf;

// Plays through the built poker-cli with piped input, as a user at a terminal would.
class PokerCliFlowTest : public poker::test::CliFixture {
 protected:
  std::string data(const std::string& name = "data") const { return "--data-dir '" + (mDir / name).string() + "'"; }

  // One reply object per input line of a --json run.
  static std::vector<json> replies(const CliRun& r) {
    // Replies keep the order of the input, so the reply at index i answers command i, counted from
    // 0. A line that isn't JSON makes the parse throw, which fails the test.
    std::vector<json> out;
    for (const auto& line : linesOf(r.out))
      out.push_back(json::parse(line));
    return out;
  }
  // The summary without the lines that depend on the machine's speed.
  static std::vector<std::string> steadyLines(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& line : linesOf(text)) {
      // rfind with position 0 matches only at the start of the line, so a result of 0 means the
      // line has that prefix and is dropped.
      if (line.rfind("wall time:", 0) != 0 && line.rfind("rounds per second:", 0) != 0) out.push_back(line);
    }
    return out;
  }
};

TEST_F(PokerCliFlowTest, TheSameSeedsDealTheSameHandsEveryTime) {
  const std::string input = "init\nnew_game 777\nnew_round 12345\nante\n";
  // Separate folders keep the second run from starting with anything the first one stored.
  const CliRun first = run(data("a") + " --lang ja", input);
  const CliRun second = run(data("b") + " --lang ja", input);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  // Comparing two runs would miss a change in dealing that affects both alike, so the four hands
  // for these seeds are pinned too.
  for (const char* hand : {"H12 S05 H08 S01 C12", "D02 C02 C03 C04 H06", "C13 D08 D10 S12 D04", "H10 H11 D07 C08 D11"})
    EXPECT_NE(first.out.find(hand), std::string::npos) << hand;
  // Four seats paying an ante of 50 make the 200.
  EXPECT_NE(first.out.find("[e] アンティ完了！ ante:50 bot:200"), std::string::npos);
}

// Seeds without a parameter are the milliseconds since the program started,
// not since the clock was first read: input arriving late gives seeds above 0.
TEST_F(PokerCliFlowTest, UnseededGameAndRoundAreSeededByTheClock) {
  // The empty string fills the env parameter so that the delay of 0.3 seconds can be given after
  // it.
  const CliRun r = run(data() + " --json", "init\nnew_game\nnew_round\n", "", 0.3);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto lines = replies(r);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_GT(lines[1]["recvData"]["gameSeed"].get<int>(), 0) << lines[1];
  EXPECT_GT(lines[2]["recvData"]["roundSeed"].get<int>(), 0) << lines[2];
}

TEST_F(PokerCliFlowTest, AGameIsPlayedToItsEndByTypingBaAndC) {
  // Only the game seed is fixed. The rounds take theirs from the clock, so the checks below count
  // rounds and endings and expect no particular cards.
  std::string input = "init\nnew_game 3\n";
  for (int round = 0; round < 10; ++round) {
    input += "new_round\nante\n";
    // More moves than any round needs; those typed in the wrong phase are refused.
    for (int move = 0; move < 100; ++move)
      input += "ba\nc\n";
  }
  input += "getSc gCompNum\n";
  const CliRun r = run(data() + " --json --lang ja", input);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto all = replies(r);
  int rounds = 0;
  int gameEnds = 0;
  for (const auto& reply : all) {
    if (reply["cmd"] == "new_round" && reply["result"] == true) ++rounds;
    // Refused moves are left out, so surplus input typed after the game is over can't count as a
    // second ending.
    if ((reply["cmd"] == "ba" || reply["cmd"] == "c") && reply["result"] == true &&
        reply["engineState"] == "game_end") {
      ++gameEnds;
      ASSERT_TRUE(reply["recvData"]["gameInfo"].contains("rankIds"));
      EXPECT_EQ(reply["recvData"]["gameInfo"]["rankIds"].size(), 4U);
    }
  }
  EXPECT_EQ(rounds, 10);
  EXPECT_EQ(gameEnds, 1);
  // The query is the last input line, so its reply is the last one; the folder started empty,
  // hence a count of 1.
  EXPECT_EQ(all.back()["messages"], json::array({"Get Score: gCompNum:1"}));
}

TEST_F(PokerCliFlowTest, AGameSavedInTheMiddleOfBettingGoesOnInANewProcess) {
  // Game seed 5 makes seat 3 the dealer: seat 0 acts first in every phase.
  const std::string after = "ba 2 check\nba 3 check\nc 0 all\n";
  // The first process saves and then plays on, which gives the reference for the second. Its
  // replies are numbered from 0: gpi is 6, save is 7 and the closing card change is 10, eleven in
  // all.
  const CliRun first =
      run(data() + " --json", "init\nnew_game 5\nnew_round 12345\nante\nba 0 bet\nba 1 call\ngpi\nsave\n" + after);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const auto a = replies(first);
  ASSERT_EQ(a.size(), 11U);
  ASSERT_EQ(a[7]["result"], true);

  // The call by seat 3 is slipped in before the shared moves to test the turn, which puts the card
  // change at reply 5 here.
  const CliRun second = run(data() + " --json", "load\ngpi\nba 3 call\n" + after);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const auto b = replies(second);
  ASSERT_EQ(b.size(), 6U);
  ASSERT_EQ(b[0]["result"], true) << b[0].dump();
  EXPECT_EQ(b[0]["engineState"], "wait_betting");
  const json& info = b[0]["recvData"]["roundData"]["gameInfo"];
  EXPECT_EQ(info["turnId"], 2);
  // Four antes of 50 make 200; the bet of seat 0 and the call of seat 1 add the other 200.
  EXPECT_EQ(info["bot"], 400);
  EXPECT_EQ(b[0]["recvData"]["roundData"]["players"], a[6]["recvData"]["players"]);
  EXPECT_EQ(b[1]["recvData"]["players"], a[6]["recvData"]["players"]);
  // The turn is where it was: seat 3 is refused, seat 2 goes on.
  EXPECT_EQ(b[2]["result"], false);
  EXPECT_EQ(b[3]["result"], true);
  ASSERT_EQ(b[5]["result"], true) << b[5].dump();
  EXPECT_EQ(b[5]["recvData"]["changedCards"].size(), 5U);
  // Equal cards after the change show that the save also carries what decides the cards still to
  // come, not just the hands already dealt.
  EXPECT_EQ(b[5]["recvData"]["changedCards"], a[10]["recvData"]["changedCards"]);
  EXPECT_EQ(b[5]["recvData"]["changeCards"], a[10]["recvData"]["changeCards"]);
}

TEST_F(PokerCliFlowTest, SimulationSummariesRepeatForTheSameSeed) {
  for (int players = 2; players <= 8; ++players) {
    const std::string args = "--simulate 200 --players " + std::to_string(players) + " --seed 7";
    const CliRun first = run(args);
    const CliRun second = run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(first.err.empty()) << first.err;
    const auto lines = steadyLines(first.out);
    EXPECT_EQ(lines, steadyLines(second.out)) << players;
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[0], "games: 200");
    // Each game lasts 10 rounds, so 200 games make 2000.
    EXPECT_EQ(lines[1], "rounds: 2000");
    EXPECT_EQ(lines[2], "players: " + std::to_string(players));
    EXPECT_NE(first.out.find("wall time: "), std::string::npos);
    EXPECT_NE(first.out.find("rounds per second: "), std::string::npos);
    // Every seat finished every game in some place.
    int seatLines = 0;
    for (const auto& line : lines) {
      if (line.rfind("  seat ", 0) != 0) continue;
      ++seatLines;
      // Only the part after the colon is read, so the seat number doesn't enter the sum. The
      // counts are how often the seat took each place; with one place per game they add up to 200.
      std::istringstream in(line.substr(line.find(':') + 1));
      int sum = 0;
      for (int n = 0; in >> n;)
        sum += n;
      EXPECT_EQ(sum, 200) << line;
    }
    EXPECT_EQ(seatLines, players);
  }
  // Equal summaries for equal seeds would also come from a program that ignored the seed, so two
  // different seeds must differ. Timing lines are removed first, or they alone could make the
  // difference.
  EXPECT_NE(steadyLines(run("--simulate 50 --seed 7").out), steadyLines(run("--simulate 50 --seed 8").out));
}

TEST_F(PokerCliFlowTest, SimulationRefusesATableItCannotSeat) {
  // These are the values just outside the accepted range of 2 to 8, whose members the previous
  // test runs one by one.
  for (const char* players : {"1", "9"}) {
    const CliRun r = run(std::string("--simulate 5 --players ") + players);
    EXPECT_EQ(r.exitCode, 2) << players;
    EXPECT_NE(r.err.find("--players needs a number from 2 to 8"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
