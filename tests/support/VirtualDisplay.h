#pragma once

// A virtual X server for tests that open real windows (Debian's xvfb).
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/InChild.h"

extern char** environ;

namespace testsupport {

// A virtual X server on a display number nobody uses (the server picks a
// free one and tells it through a pipe), ended with the test.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& program, const std::string& screen = "800x1280x24") {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string writeFd = std::to_string(fds[1]);
    // -noreset: tests connect from one child process after another, and a
    // server resetting as its last client leaves refuses the next one for a moment.
    const char* argv[] = {program.c_str(), "-displayfd", writeFd.c_str(), "-screen",  "0",
                          screen.c_str(),  "-nolisten",  "tcp",           "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&mPid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      mPid = -1;
      close(fds[0]);
      return;
    }
    // The display number and a line feed once the server takes clients.
    std::string number;
    pollfd reader{fds[0], POLLIN, 0};
    while (poll(&reader, 1, 10000) > 0) {
      char c = 0;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
      stop();
      return;
    }
    mDisplay = ":" + number;
  }
  ~VirtualDisplay() { stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  // Empty when no server could be started.
  [[nodiscard]] const std::string& display() const { return mDisplay; }

 private:
  void stop() {
    if (mPid <= 0) return;
    kill(mPid, SIGTERM);
    int status = 0;
    waitpid(mPid, &status, 0);
    mPid = -1;
  }
  pid_t mPid = -1;
  std::string mDisplay;
};

inline std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
    if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// Whether SDL gets an accelerated renderer for a window on the display, as
// the game asks first (checked in a child, which leaves this process as it was).
inline bool hasAcceleratedRenderer(const std::string& display) {
  return runInChild([&]() -> std::string {
           setenv("SDL_VIDEODRIVER", "x11", 1);
           setenv("DISPLAY", display.c_str(), 1);
           if (SDL_Init(SDL_INIT_VIDEO) != 0) return "no video";
           SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
           return window && SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) ? "yes" : "no renderer";
         }) == "yes";
}

}  // namespace testsupport
