// poker-cli-fuzz: feeds generated command lines to poker-cli (best its
// sanitizer build) in many runs at once and reports crashes, sanitizer
// reports, hangs and money that appears or vanishes at the table.
//
//   poker-cli-fuzz --cli PATH [--lines N] [--batch LINES] [--jobs J] [--seed S]
//
// Each run gets its own data folder and a batch of lines; three runs in four
// use --json, whose replies carry the table's money, the rest the text mode.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// With the defaults, 1000000 lines in batches of 2000 make 500 runs, of which 375 use --json.
struct Options {
  std::string cli;
  std::uint64_t lines = 1000000;
  std::uint64_t batch = 2000;
  int jobs = 6;
  std::uint64_t seed = 1;
  int timeoutSeconds = 300;
};

// Command lines that mostly play real games (so rounds reach their
// showdowns) mixed with every kind of bad parameter.
class LineMaker {
 public:
  // The whole stream of lines follows from the seed: the generator's sequence is fixed by the C++
  // standard and is only cut down with a remainder, without the library's distributions, which may
  // differ.
  explicit LineMaker(std::uint64_t seed) : mRandom(seed) {}

  std::string line() {
    const int kind = pick(100);
    if (kind < 70) return playing();
    if (kind < 80) return stores();
    if (kind < 95) return anyCommand();
    if (kind < 99) return garbage();
    // "end" is final: rare, so that most runs play on.
    return pick(20) == 0 ? "end" : "init";
  }

 private:
  int pick(int n) { return static_cast<int>(mRandom() % static_cast<std::uint64_t>(n)); }
  template <class T, std::size_t N>
  const T& one(const T (&items)[N]) {
    return items[mRandom() % N];
  }

  std::string number() {
    static const char* const EDGES[] = {
        "0",          "1",           "-1",         "2",   "100",   "2147483647",
        "2147483648", "-2147483648", "1e9",        "1.5", "-0",    "99999999999999999999",
        "0x10",       "+5",          "nan",        "inf", "1e309", "",
        "3000",       "50",          "4294967296", "-99", "7",     "abc"};
    // The sign survives the remainder, so one number in three lies between -99999 and 99999. The
    // others come from the list: limits of 32 bits and just beyond, fractions, other notations and
    // words.
    if (pick(3) == 0) return std::to_string(static_cast<std::int64_t>(mRandom()) % 100000);
    return one(EDGES);
  }
  std::string card() {
    static const char SUITS[] = "SHDCJX";
    // The list lives only until the end of this statement; the chosen string is copied into the
    // result before that.
    if (pick(10) == 0)
      return one({std::string("pass"), std::string("J01S01"), std::string("J02H13ab"), std::string("S00"),
                  std::string("S14"), std::string("")});
    std::string c;
    // The inner draw sets the range of the outer one: seven times in eight only the first four
    // letters, otherwise all six. With S and 7 the card reads S07, with S and 12 it reads S12.
    c += SUITS[pick(pick(8) == 0 ? 6 : 4)];
    const int n = 1 + pick(13);
    if (n < 10) c += '0';
    c += std::to_string(n);
    return c;
  }
  std::string seat() { return std::to_string(pick(12) - 2); }
  std::string action() {
    static const char* const ACTIONS[] = {"fold", "check", "call", "bet", "raise", "auto", "allin", "x", ""};
    return one(ACTIONS);
  }

  std::string playing() {
    // The maker never sees a reply, so these lines are not fitted to the state of the game. The
    // plain `ba` and `change` make up 65 of 100 to carry a round forward often enough.
    const int kind = pick(100);
    if (kind < 40) return "ba";
    if (kind < 65) return "change";
    if (kind < 73) {
      std::string l = "ba ";
      l += seat();
      l += ' ';
      l += action();
      if (pick(3) == 0) {
        l += ' ';
        l += number();
      }
      return l;
    }
    if (kind < 78) {
      std::string l = "c ";
      l += seat();
      for (int i = pick(6); i > 0; --i) {
        l += ' ';
        l += card();
      }
      return l;
    }
    if (kind < 86) return "new_round " + std::to_string(1 + pick(1000));
    if (kind < 94) return "ante";
    if (kind < 96) return "new_game " + (pick(2) ? number() : std::to_string(1 + pick(1000)));
    if (kind < 98) return pick(2) ? "save" : "load";
    if (kind < 99) return "gSkip";
    return "init";
  }
  std::string stores() {
    static const char* const KEYS[] = {"nR",          "gIm",     "ante",     "nBr",       "bet",    "nRaise",
                                       "nRaiseT",     "nRaRate", "nJoker",   "playerNum", "gSpeed", "seVol",
                                       "nameType",    "tScore",  "gCompNum", "mGScore",   "hFold",  "zz",
                                       "aidShowdown", "coach",   ""};
    static const char* const COMMANDS[] = {"getR",  "setR",  "resetR",  "listR",  "getS", "setS", "resetS", "listS",
                                           "getSc", "setSc", "resetSc", "listSc", "getX", "setX", "resetX", "listX"};
    // Command and key are drawn apart, so a key can meet a store that is not its own. Key and
    // number may each be missing: without the key, the number stands where the key belongs, as in
    // `setR 50`.
    std::string l = one(COMMANDS);
    if (pick(5)) {
      l += ' ';
      l += one(KEYS);
    }
    if (pick(3)) {
      l += ' ';
      l += number();
    }
    return l;
  }
  std::string anyCommand() {
    static const char* const COMMANDS[] = {
        "init", "new_game", "new_round", "ante",  "ba",      "change", "c",    "gSkip", "cS",       "cE",   "cP",
        "gSc",  "gNPR",     "gpi",       "sDs",   "eval",    "e",      "save", "load",  "print",    "hand", "te",
        "rte",  "gcso",     "turn",      "error", "message", "json",   "getR", "setS",  "showdown", "nope"};
    std::string l = one(COMMANDS);
    for (int i = pick(5); i > 0; --i) {
      switch (pick(4)) {
        case 0:
          l += ' ';
          l += number();
          break;
        case 1:
          l += ' ';
          l += card();
          break;
        case 2:
          l += ' ';
          l += action();
          break;
        default:
          l += ' ';
          l += seat();
      }
    }
    return l;
  }
  std::string garbage() {
    std::string l;
    // One in fifty of these lines is 2000 to 21999 bytes long, the others have at most 39.
    const int n = pick(50) == 0 ? 2000 + pick(20000) : pick(40);
    for (int i = 0; i < n; ++i) {
      char c = static_cast<char>(mRandom());
      if (c == '\n') c = ' ';
      l += c;
    }
    return l;
  }

  std::mt19937_64 mRandom;
};

// One run can raise several counters, for instance a crash with a sanitizer report, but adds at
// most one entry to `failures`. That list decides the exit status.
struct Totals {
  std::uint64_t lines = 0;
  std::uint64_t runs = 0;
  std::uint64_t crashes = 0;
  std::uint64_t reports = 0;
  std::uint64_t hangs = 0;
  std::uint64_t moneyChecks = 0;
  std::uint64_t moneyBroken = 0;
  std::uint64_t showdowns = 0;
  std::vector<std::string> failures;
};

struct Running {
  pid_t pid = -1;
  fs::path dir;
  bool json = false;
  std::chrono::steady_clock::time_point started;
};

// A file that is missing or empty gives an empty string, so a child that died before writing needs
// no special case.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The money at the table after a reply that shows it: the seats' money plus
// the pot, less what a showdown has paid out of it.
void checkMoney(const std::string& output, Totals& totals, std::string& failure) {
  // `money` is the amount after the last usable reply and counts only while `known` is true; a
  // command that seats a table anew makes it unknown.
  bool known = false;
  std::int64_t money = 0;
  std::istringstream in(output);
  std::uint64_t n = 0;
  for (std::string line; std::getline(in, line); ++n) {
    // With exceptions turned off, a line that is not JSON, such as one cut short by a crash, gives
    // a discarded value and is passed over.
    const json reply = json::parse(line, nullptr, false);
    if (!reply.is_object()) continue;
    const std::string cmd = reply.value("cmd", "");
    if (cmd == "new_game" || cmd == "new_round" || cmd == "load" || cmd == "init") known = false;
    const json* info = nullptr;
    if (reply.contains("recvData") && reply["recvData"].is_object()) {
      const json& data = reply["recvData"];
      if (data.contains("gameInfo")) info = &data["gameInfo"];
      if (!info && data.contains("roundData") && data["roundData"].is_object() &&
          data["roundData"].contains("gameInfo"))
        info = &data["roundData"]["gameInfo"];
    }
    if (!info || !info->is_object() || !info->contains("gameScoreList") || !info->contains("bot")) continue;
    const std::string state = reply["engineState"].is_string() ? reply["engineState"].get<std::string>() : "";
    const bool ended = state == "round_end" || state == "game_end";
    if (ended && !(info->contains("winnerListIds") && info->contains("winnerScore"))) continue;
    if (!ended && state != "wait_ante" && state != "wait_betting" && state != "wait_change") continue;
    std::int64_t now = (*info)["bot"].get<std::int64_t>();
    for (const auto& score : (*info)["gameScoreList"])
      now += score.get<std::int64_t>();
    // At an end the pot is still listed although the winners have it. Three seats with 1000 that
    // each put in 100 show 3 * 900 + 300 = 3000; one winner of 300 then shows 1200 + 900 + 900 +
    // 300 = 3300, less 300 * 1 = 3000.
    if (ended) {
      now -= (*info)["winnerScore"].get<std::int64_t>() * static_cast<std::int64_t>((*info)["winnerListIds"].size());
    }
    if (cmd == "new_game" || cmd == "new_round" || cmd == "load") {
      money = now;
      known = true;
      continue;
    }
    ++totals.moneyChecks;
    // `print` shows a finished round again and would count its showdown twice.
    if (ended && cmd != "print") ++totals.showdowns;
    // Only the first mismatch is reported, and not for a run that has already failed otherwise, so
    // a run counts at most once.
    if (known && money != now && failure.empty()) {
      failure = "money went from " + std::to_string(money) + " to " + std::to_string(now) + " at reply " +
                std::to_string(n + 1) + " (" + cmd + ")";
      ++totals.moneyBroken;
    }
    money = now;
    known = true;
  }
}

void finish(const Running& run, int status, bool hung, Totals& totals) {
  std::string failure;
  const std::string err = readAll(run.dir / "err");
  // Asked first, because a hung run was killed by a signal and would otherwise count as a crash.
  if (hung) {
    ++totals.hangs;
    failure = "hung";
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ++totals.crashes;
    failure = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                  : "exit status " + std::to_string(WEXITSTATUS(status));
  }
  // Looked for even after a clean exit: the undefined behaviour sanitizer by default prints its
  // report and lets the program go on.
  if (err.find("Sanitizer") != std::string::npos || err.find("runtime error") != std::string::npos) {
    ++totals.reports;
    if (failure.empty()) failure = "sanitizer report";
  }
  if (run.json) checkMoney(readAll(run.dir / "out"), totals, failure);
  if (failure.empty()) {
    fs::remove_all(run.dir);
    return;
  }
  // The input and what the program said stay for a look.
  totals.failures.push_back(run.dir.string() + ": " + failure + "\n" + err.substr(0, 2000));
}

Running start(const Options& options, const fs::path& dir, const std::string& input, bool json) {
  fs::create_directories(dir / "data");
  // The temporary stream closes at the end of the statement, so the input is complete on disk
  // before the child opens it.
  std::ofstream(dir / "in", std::ios::binary) << input;
  Running run{-1, dir, json, std::chrono::steady_clock::now()};
  run.pid = ::fork();
  if (run.pid == 0) {
    // From here to _exit runs the child. Plain files instead of pipes mean the parent need not
    // read along and the child cannot block on a full pipe.
    const int in = ::open((dir / "in").c_str(), O_RDONLY);
    const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    const std::string data = (dir / "data").string();
    std::vector<const char*> argv{options.cli.c_str(), "--lang", "en", "--data-dir", data.c_str()};
    if (json) argv.push_back("--json");
    // execv needs the closing null pointer. It returns only on failure, and the 127 then counts as
    // a crash in finish().
    argv.push_back(nullptr);
    ::execv(options.cli.c_str(), const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  return run;
}

bool parse(int argc, char** argv, Options& options) {
  // Flags and values go in pairs. A flag left without its value ends the loop unseen and is caught
  // below, as argc is odd only for whole pairs.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--cli") {
      options.cli = value;
    } else if (flag == "--lines") {
      options.lines = std::stoull(value);
    } else if (flag == "--batch") {
      // A batch of 0 would add no lines and main's loop would not end; 0 jobs would start no run,
      // with the same result.
      options.batch = std::max<std::uint64_t>(1, std::stoull(value));
    } else if (flag == "--jobs") {
      options.jobs = std::max(1, std::stoi(value));
    } else if (flag == "--seed") {
      options.seed = std::stoull(value);
    } else {
      return false;
    }
  }
  return !options.cli.empty() && argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    if (!parse(argc, argv, options)) {
      std::cerr << "usage: poker-cli-fuzz --cli PATH [--lines N] [--batch LINES] [--jobs J] [--seed S]\n";
      return 2;
    }
  } catch (const std::exception&) {
    std::cerr << "poker-cli-fuzz: bad number\n";
    return 2;
  }
  const fs::path root = fs::temp_directory_path() / ("poker-cli-fuzz-" + std::to_string(::getpid()));
  LineMaker maker(options.seed);
  Totals totals;
  std::map<pid_t, Running> running;
  const auto began = std::chrono::steady_clock::now();
  std::uint64_t made = 0;
  while (made < options.lines || !running.empty()) {
    while (made < options.lines && static_cast<int>(running.size()) < options.jobs) {
      std::string input;
      // The last batch takes what is left: 5000 lines in batches of 2000 give 2000, 2000 and 1000.
      const std::uint64_t count = std::min(options.batch, options.lines - made);
      for (std::uint64_t i = 0; i < count; ++i)
        input += maker.line() + "\n";
      made += count;
      totals.lines += count;
      const bool json = totals.runs % 4 != 3;
      Running run = start(options, root / std::to_string(totals.runs), input, json);
      ++totals.runs;
      running.emplace(run.pid, run);
    }
    int status = 0;
    const pid_t done = ::waitpid(-1, &status, WNOHANG);
    if (done > 0) {
      auto it = running.find(done);
      if (it != running.end()) {
        finish(it->second, status, false, totals);
        running.erase(it);
      }
      // Straight back to the top, to fill the free slot and collect other ended runs before any
      // pause.
      continue;
    }
    const auto now = std::chrono::steady_clock::now();
    for (auto it = running.begin(); it != running.end();) {
      if (now - it->second.started > std::chrono::seconds(options.timeoutSeconds)) {
        ::kill(it->first, SIGKILL);
        ::waitpid(it->first, &status, 0);
        // The blocking wait has collected the killed child, so its files are final before they are
        // read here. The entry is erased only afterwards, since finish() still uses it.
        finish(it->second, status, true, totals);
        it = running.erase(it);
      } else {
        ++it;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << totals.lines << " command lines in " << totals.runs << " runs of " << options.cli << " ("
            << static_cast<int>(seconds) << " s, seed " << options.seed << "): " << totals.crashes << " crashes, "
            << totals.reports << " sanitizer reports, " << totals.hangs << " hangs; money checked after "
            << totals.moneyChecks << " replies (" << totals.showdowns << " at a showdown), " << totals.moneyBroken
            << " runs where it changed\n";
  for (const auto& failure : totals.failures)
    std::cout << "FAILED " << failure << "\n";
  // After a failure the folder stays, as it holds the inputs of the failed runs.
  if (totals.failures.empty()) fs::remove_all(root);
  return totals.failures.empty() ? 0 : 1;
}
