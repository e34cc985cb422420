#pragma once

#include <array>
#include <csignal>

namespace platform {

// The signals that ask the program to end as closing its window does, instead
// of killing it: SIGINT, SIGTERM, and SIGHUP (a closed terminal). The handler
// only notes the signal and writes a byte to a pipe; a thread of its own
// reads it and posts a quit event, so a frame loop asleep until the next
// event wakes at once and never has to poll for raised().
class QuitSignals {
 public:
  static constexpr std::array<int, 3> SIGNALS = {SIGINT, SIGTERM, SIGHUP};

  // Installs the handlers (again after a test reset them); the thread starts once.
  static void install();
  [[nodiscard]] static bool raised();
  // Tests: forget a signal seen.
  static void clear();
};

}  // namespace platform
