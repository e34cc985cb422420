#include "platform/QuitSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

namespace {
volatile std::sig_atomic_t gRaised = 0;
int gPipe[2] = {-1, -1};

extern "C" void onQuitSignal(int) {
  const int saved = errno;
  gRaised = 1;
  if (gPipe[1] >= 0) {
    const char byte = 'q';
    [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
  }
  errno = saved;
}

// Each byte read is a signal: a quit event for the event queue (where the
// events are not running the post fails, and the loop's raised() check still
// sees the signal).
void postQuits() {
  char byte = 0;
  while (true) {
    const ssize_t n = read(gPipe[0], &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}
}  // namespace

void QuitSignals::install() {
  static std::once_flag started;
  std::call_once(started, [] {
    if (pipe2(gPipe, O_CLOEXEC) != 0) return;
    // A full pipe drops the byte: the quit it stands for is already on its way.
    fcntl(gPipe[1], F_SETFL, O_NONBLOCK);
    try {
      std::thread(postQuits).detach();
    } catch (const std::system_error&) {
      // No threads to be had: the loop's raised() check alone sees the signals.
      close(gPipe[0]);
      close(gPipe[1]);
      gPipe[0] = gPipe[1] = -1;
    }
  });
  for (const int signal : SIGNALS)
    std::signal(signal, onQuitSignal);
}

bool QuitSignals::raised() {
  return gRaised != 0;
}

void QuitSignals::clear() {
  gRaised = 0;
}

}  // namespace platform
