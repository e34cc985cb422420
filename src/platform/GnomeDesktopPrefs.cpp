/*
 * Finds out whether the desktop wants less motion by running small command-line programs and
 * reading their answers. reduceMotion() tries three commands in turn through mRun, which is
 * runProgram() unless the constructor was given another runner, and lastBoolean() picks the answer
 * out of the text. The outcome is kept for the object's life, even when no command answered. The
 * first call blocks while the programs run, up to about a second for each.
 */
#include "platform/GnomeDesktopPrefs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <string_view>

extern char** environ;

namespace platform {

namespace {

constexpr const char* SCHEMA = "org.gnome.desktop.interface";
constexpr const char* KEY = "enable-animations";

}  // namespace

std::optional<std::string> runProgram(const std::vector<std::string>& argv, double seconds) {
#ifdef __EMSCRIPTEN__
  (void)argv;
  (void)seconds;
  return std::nullopt;
#else
  if (argv.empty()) return std::nullopt;
  // More than any of the answers read here.
  constexpr std::size_t MAX_OUTPUT = 64 * 1024;
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child, which gets only the copy that dup2 makes
  // as its standard output.
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return std::nullopt;
  }
  std::string text;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Reads until end of output, which comes only when no write end is left open; that is why the
  // parent closed its own above. The time left is worked out anew each round, so a slow trickle of
  // output cannot stretch the deadline.
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Past the limit the output is still read but thrown away, so the child does not block on a
    // full pipe. The size is checked before appending, so text can end up to 4095 bytes over.
    if (text.size() < MAX_OUTPUT) text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  // Killed before the wait below, which would otherwise last as long as the program does. The wait
  // is needed even then, or a zombie stays behind.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
#endif
}

GnomeDesktopPrefs::GnomeDesktopPrefs()
    : mRun([](const std::vector<std::string>& argv) { return runProgram(argv, PROGRAM_SECONDS); }) {}

// Compares whole runs of letters, and the last match wins: in "variant boolean true" the first two
// words are passed over and the result is true.
std::optional<bool> GnomeDesktopPrefs::lastBoolean(const std::string& output) {
  std::optional<bool> found;
  std::size_t i = 0;
  while (i < output.size()) {
    if (!std::isalpha(static_cast<unsigned char>(output[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < output.size() && std::isalpha(static_cast<unsigned char>(output[end])))
      ++end;
    const std::string_view word(output.data() + i, end - i);
    if (word == "true") found = true;
    if (word == "false") found = false;
    i = end;
  }
  return found;
}

std::optional<bool> GnomeDesktopPrefs::reduceMotion() const {
  // Other threads calling meanwhile wait for the result. If the runner throws, the flag stays
  // unset and the next call tries again.
  std::call_once(mRead, [this] {
    const std::vector<std::vector<std::string>> readers = {
        {"gdbus", "call", "--session", "--timeout", "1", "--dest", "org.freedesktop.portal.Desktop", "--object-path",
         "/org/freedesktop/portal/desktop", "--method", "org.freedesktop.portal.Settings.Read", SCHEMA, KEY},
        {"dbus-send", "--session", "--print-reply", "--reply-timeout=1000", "--dest=org.freedesktop.portal.Desktop",
         "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings.Read", std::string("string:") + SCHEMA,
         std::string("string:") + KEY},
        {"gsettings", "get", SCHEMA, KEY},
    };
    for (const auto& argv : readers) {
      const std::optional<std::string> output = mRun(argv);
      if (!output) continue;
      if (const std::optional<bool> animations = lastBoolean(*output)) {
        // The setting says animations are on, the result says they should be reduced, hence the
        // negation.
        mReduce = !*animations;
        return;
      }
    }
  });
  return mReduce;
}

}  // namespace platform
