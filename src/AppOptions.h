#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace poker {

// The command line of the game.
class AppOptions {
 public:
  std::string dataDir;
  std::string lang;
  // Window pixels; none given: the default size fitted to the display.
  std::optional<int> width;
  std::optional<int> height;
  bool console = false;
  bool headless = false;
  platform::RendererChoice renderer = platform::RendererChoice::AUTO;
  std::string script;
  bool version = false;
  bool help = false;

  // Reads argv (without the program name). On a bad flag or combination
  // returns nothing and sets `error` to a one-line reason.
  [[nodiscard]] static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
  [[nodiscard]] static const char* usage();
};

}  // namespace poker
