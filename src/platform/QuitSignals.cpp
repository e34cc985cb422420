#include "platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {
volatile std::sig_atomic_t gRaised = 0;

extern "C" void onQuitSignal(int) {
  gRaised = 1;
}
}  // namespace

void QuitSignals::install() {
  // A closed terminal (SIGHUP) ends the game as politely as SIGTERM.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, onQuitSignal);
}

bool QuitSignals::raised() {
  return gRaised != 0;
}

void QuitSignals::clear() {
  gRaised = 0;
}

}  // namespace platform
