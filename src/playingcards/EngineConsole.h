#pragma once

#include <memory>
#include <string>

namespace poker {

// Where the engine's console entry (PokerGameEngine::recvCmdStr) prints its
// "[e] " and "[eP] " lines: the developer console in the app, the terminal in
// poker-cli. None is installed by default, and then recvCmdStr does nothing.
class EngineConsole {
 public:
  virtual ~EngineConsole() = default;
  virtual void print(const std::string& line) = 0;

  // The installed console, or nullptr.
  [[nodiscard]] static EngineConsole* current();
  // Installs `console`; nullptr removes it.
  static void install(std::shared_ptr<EngineConsole> console);
};

}  // namespace poker
