#pragma once

#include <string>

namespace platform {

// The system clipboard (needs SDL's video subsystem; empty without it).
class Clipboard {
 public:
  static std::string text();
  static bool setText(const std::string& text);
};

}  // namespace platform
