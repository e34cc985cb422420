#include "playingcards/EngineConsole.h"

namespace poker {

namespace {
std::shared_ptr<EngineConsole>& slot() {
  static std::shared_ptr<EngineConsole> console;
  return console;
}
}  // namespace

EngineConsole* EngineConsole::current() {
  return slot().get();
}

void EngineConsole::install(std::shared_ptr<EngineConsole> console) {
  slot() = std::move(console);
}

void EngineConsole::splitLine(std::string line, std::string& command, std::string& params) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
    line.pop_back();
  const auto blank = line.find(' ');
  if (blank == std::string::npos) {
    command = std::move(line);
    params.clear();
  } else {
    command = line.substr(0, blank);
    params = line.substr(blank + 1);
  }
}

}  // namespace poker
