// poker-cli: the engine in a terminal. One command line per input line.

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "cli/CliOptions.h"
#include "cli/Simulation.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/gettext/GetText.h"

namespace {

// One input line without its newline, kept to at most `limit` bytes: the rest
// of a longer line is read and dropped (`cut` set), so that it is refused
// whatever it holds without the program ever holding it. False at the end of input.
bool readLine(std::istream& in, std::string& line, std::size_t limit, bool& cut) {
  line.clear();
  cut = false;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < limit) {
      line.push_back(static_cast<char>(c));
    } else {
      cut = true;
    }
  }
  in.setstate(std::ios::eofbit);
  return any;
}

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

int runCommands(bool json) {
  const bool interactive = ::isatty(STDIN_FILENO) == 1;
  poker::PokerGameEngine engine;
  std::string line;
  bool cut = false;
  while (true) {
    if (interactive) std::cout << "> " << std::flush;
    if (!readLine(std::cin, line, poker::PokerGameEngine::MAX_LINE_BYTES, cut)) break;
    const poker::JsonCmd cmd = cut ? engine.refuseLongLine() : engine.recvLine(line);
    if (json) {
      // Input that is not UTF-8 comes back with replacement characters, never an error.
      std::cout << replyObject(cmd).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
      for (const auto& text : poker::PokerGameEngine::consoleLines(cmd))
        std::cout << text << '\n';
    }
    if (interactive) std::cout << std::flush;
  }
  if (interactive) std::cout << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const auto options = poker::CliOptions::parse(args, error);
  if (!options) {
    std::cerr << "poker-cli: " << error << "\n\n" << poker::CliOptions::usage();
    return 2;
  }
  if (options->help) {
    std::cout << poker::CliOptions::usage();
    return 0;
  }
  if (options->version) {
    std::cout << "poker-cli " << poker::Config::APP_VERSION << '\n';
    return 0;
  }

  poker::GetText::i().init(options->resolveLang());

  if (options->simulateGames) {
    poker::Simulation::Options simulation;
    simulation.games = *options->simulateGames;
    simulation.players = static_cast<std::int32_t>(std::min<std::int64_t>(options->players.value_or(4), 1000));
    simulation.seed = options->seed;
    try {
      return poker::Simulation::run(simulation, std::cout, std::cerr);
    } catch (const std::exception& e) {
      std::cerr << "poker-cli: simulation: " << e.what() << '\n';
      return 1;
    }
  }

  platform::Records::install(std::make_shared<platform::FileRecords>(options->resolveDataDir()));
  try {
    return runCommands(options->json);
  } catch (const std::exception& e) {
    std::cerr << "poker-cli: " << e.what() << '\n';
    return 1;
  }
}
