// poker-cli: the engine in a terminal. One command line per input line.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "cli/CliOptions.h"
#include "cli/CommandHelp.h"
#include "cli/HistoryReport.h"
#include "cli/LineEditor.h"
#include "cli/OddsReport.h"
#include "cli/Simulation.h"
#include "platform/core/LineReader.h"
#include "platform/core/OptionParser.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/json/CommandLine.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace {

// An empty engineState and a missing recvData are written as null rather than left out, so each
// reply carries the same six keys. printLines builds its object with the same keys, and the two
// must change together.
nlohmann::json replyObject(const poker::JsonCmd& cmd) {
  nlohmann::json obj = nlohmann::json::object();
  obj["cmd"] = cmd.cmd;
  obj["result"] = cmd.result;
  obj["engineState"] = cmd.engineState.empty() ? nlohmann::json() : nlohmann::json(cmd.engineState);
  obj["messages"] = cmd.messages;
  obj["prompts"] = cmd.prompts;
  obj["recvData"] = cmd.recvData ? cmd.recvData->to_json() : nlohmann::json();
  return obj;
}

// The words Tab offers: command names first, then a store's keys after its commands.
std::vector<std::string> completions(const poker::PokerGameEngine& engine, const std::string& first, bool firstWord) {
  // Builds the list from the engine's current command names and the stores' default dictionaries
  // at each call, so nothing here is cached. A first word that matches no case gives an empty
  // list.
  std::vector<std::string> words;
  if (firstWord) {
    words = engine.commandNames();
    for (auto word : {poker::CommandHelp::HELP, poker::CommandHelp::QUIT, poker::CommandHelp::EXIT})
      words.emplace_back(word);
    return words;
  }
  if (first == poker::CommandHelp::HELP) return engine.commandNames();
  // The parameter is generic because the four stores are separate types; each needs only a
  // defaultDic() of key and value pairs.
  auto keysOf = [&](const auto& store) {
    for (const auto& [key, value] : store.defaultDic())
      words.emplace_back(key);
  };
  if (first == "getR" || first == "setR") keysOf(poker::Rule::i());
  if (first == "getS" || first == "setS") keysOf(poker::Setting::i());
  if (first == "getSc" || first == "setSc") keysOf(poker::Score::i());
  if (first == "getX" || first == "setX") keysOf(poker::Extra::i());
  return words;
}

// Prints text that did not come from an engine command, such as help. In JSON mode it takes the
// shape of an engine reply, with null for the state and the data, so a reader of the output meets
// one kind of object.
void printLines(const std::string& command, const std::vector<std::string>& lines, bool json) {
  if (json) {
    nlohmann::json obj = {{"cmd", command},
                          {"result", true},
                          {"engineState", nullptr},
                          {"messages", lines},
                          {"prompts", nlohmann::json::array()},
                          {"recvData", nullptr}};
    // The indent of -1 keeps the object on one line, and line breaks inside the texts are escaped,
    // so one output line is one reply.
    std::cout << obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return;
  }
  for (const auto& text : lines)
    std::cout << text << '\n';
}

// Runs one line (`cut`: it was longer than the engine takes); false when it ends the program.
bool runLine(poker::PokerGameEngine& engine, const std::string& line, bool cut, bool json) {
  namespace help = poker::CommandHelp;
  // An over-long line is refused whatever it holds.
  if (!cut) {
    // The trimmed and parsed copy only serves to spot the words handled here; the engine is given
    // the line as it was read.
    const poker::CommandLine parsed = poker::CommandLine::parse(poker::CommandLine::trimEnd(line));
    // With a parameter, these words do not end the program: the line goes on to the engine like
    // any other.
    if ((parsed.command == help::QUIT || parsed.command == help::EXIT) && parsed.params.empty()) return false;
    if (parsed.command == help::HELP && parsed.params.size() <= 1) {
      // An empty first parameter counts as none and gives the whole list. Two or more parameters
      // never get here and are left to the engine.
      printLines(
          parsed.command,
          parsed.params.empty() || parsed.params[0].empty() ? help::list(engine) : help::one(engine, parsed.params[0]),
          json);
      return true;
    }
  }
  const poker::JsonCmd cmd = cut ? engine.refuseLongLine() : engine.recvLine(line);
  if (json) {
    // Input that is not UTF-8 comes back with replacement characters, never an error.
    std::cout << replyObject(cmd).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  } else {
    for (const auto& text : poker::PokerGameEngine::consoleLines(cmd))
      std::cout << text << '\n';
  }
  return true;
}

// Reads lines until the input ends or runLine returns false, and returns 0 in both cases. One
// engine serves the whole loop, so what a command changes in it is there for the next line.
int runCommands(bool json) {
  poker::PokerGameEngine engine;
  constexpr std::size_t limit = poker::PokerGameEngine::MAX_LINE_BYTES;
  std::string line;
  bool cut = false;
  if (::isatty(STDIN_FILENO) != 1) {
    // Piped input stays plain: no prompt, no editing.
    while (platform::readLimitedLine(std::cin, line, limit, cut)) {
      if (!runLine(engine, line, cut, json)) break;
    }
    return 0;
  }
  const std::string stateDir = platform::defaultCliStateDir();
  // When the directory cannot be made, the editor gets an empty history path and the session still
  // starts.
  const std::string history = platform::createPrivateDirectories(stateDir) ? stateDir + "/history" : "";
  // The callback holds the engine by reference. The engine is declared first and so is destroyed
  // after the editor.
  poker::LineEditor editor(
      history, [&engine](const std::string& first, bool firstWord) { return completions(engine, first, firstWord); });
  while (true) {
    const auto next = editor.read("> ", limit, cut);
    if (!next) {
      // The input ended while the cursor stood behind the prompt; the line break lets the shell
      // start on a line of its own.
      std::cout << '\n';
      break;
    }
    const bool goOn = runLine(engine, *next, cut, json);
    // runLine ends its lines without flushing, so the reply is pushed out here before the next
    // prompt, and also before leaving the loop.
    std::cout << std::flush;
    if (!goOn) break;
  }
  return 0;
}

}  // namespace

// Picks one mode and returns its exit code. The tests run in a fixed order, and the first that
// applies wins: bad usage, help, version, odds, simulation, history, and last the command loop.
int main(int argc, char** argv) {
  // The program name is skipped only if there is one: with an argc of 0 both ends of the range are
  // argv, and the list is empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const auto options = poker::CliOptions::parse(args, error);
  if (!options) {
    std::cerr << platform::badUsageText("poker-cli", error, poker::CliOptions::usage());
    return platform::BAD_USAGE;
  }
  if (options->help) {
    std::cout << poker::CliOptions::usage();
    return 0;
  }
  if (options->version) {
    std::cout << "poker-cli " << poker::Config::APP_VERSION << '\n';
    return 0;
  }

  // The language is set before a mode runs, as the modes below share this one GetText instance.
  // Usage and version have returned by now and do without it.
  poker::GetText::i().init(options->resolveLang());

  if (options->odds) {
    poker::OddsReport::Options odds;
    odds.cards = *options->odds;
    odds.jokers = options->jokers.value_or(0);
    odds.opponents = options->opponents;
    odds.samples = options->samples.value_or(poker::OddsReport::DEFAULT_SAMPLES);
    odds.seed = options->seed.value_or(poker::OddsReport::DEFAULT_SEED);
    odds.json = options->json;
    return poker::OddsReport::run(odds, std::cout, std::cerr);
  }

  if (options->simulateGames) {
    poker::Simulation::Options simulation;
    simulation.games = *options->simulateGames;
    // The cap is applied in 64 bits, before the narrowing: 5000000000 becomes 1000, while a bare
    // cast would have kept the low 32 bits, 705032704.
    simulation.players = static_cast<std::int32_t>(std::min<std::int64_t>(options->players.value_or(4), 1000));
    simulation.seed = options->seed;
    try {
      return poker::Simulation::run(simulation, std::cout, std::cerr);
    } catch (const std::exception& e) {
      std::cerr << "poker-cli: simulation: " << e.what() << '\n';
      return 1;
    }
  }

  // The file records must be installed before the history report or the engine runs. The odds and
  // simulation modes have already returned, so they never install the data directory.
  platform::Records::install(std::make_shared<platform::FileRecords>(options->resolveDataDir()));
  if (options->history) return poker::HistoryReport::run(options->json, std::cout);
  try {
    return runCommands(options->json);
  } catch (const std::exception& e) {
    std::cerr << "poker-cli: " << e.what() << '\n';
    return 1;
  }
}
