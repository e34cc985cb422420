#pragma once

namespace platform {

// SIGINT, SIGTERM and SIGHUP ask the program to end as closing its window does,
// instead of killing it: the frame loop sees raised() and returns.
class QuitSignals {
 public:
  static void install();
  [[nodiscard]] static bool raised();
  // Tests: forget a signal seen.
  static void clear();
};

}  // namespace platform
