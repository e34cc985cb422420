/*
 * Holds the one shared console in a function-local static, which starts out empty and is replaced
 * by install.
 */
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

}  // namespace poker
