/*
 * Signals only set a flag for the program to poll, since very little may be done inside a signal
 * handler.
 */
#include "platform/QuitSignals.h"

#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t gRaised = 0;

extern "C" void onQuitSignal(int) {
  gRaised = 1;
}
}  // namespace

void QuitSignals::install() {
  std::signal(SIGINT, onQuitSignal);
  std::signal(SIGTERM, onQuitSignal);
}

bool QuitSignals::raised() {
  return gRaised != 0;
}

void QuitSignals::clear() {
  gRaised = 0;
}

}  // namespace platform
