#include "playingcards/EngineConsole.h"

#include "playingcards/json/JsonCmd.h"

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

void EngineConsole::printReply(const JsonCmd& reply) {
  EngineConsole* console = current();
  if (!console) return;
  for (const auto& message : reply.messages)
    console->print("[e] " + message);
  for (const auto& prompt : reply.prompts)
    console->print("[eP] " + prompt);
}

}  // namespace poker
