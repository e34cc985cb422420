// A whole game of three rounds played by the script driver's taps, headless
// and in a real window on a virtual X server; its result reaches the score store.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* RULES = "setR nR 3\nsetR nBr -1\nsetR nRaise 0\nsetS gSpeed 300\nsetS cSmode 1\n";
constexpr const char* SHOTS[] = {"human-turn.png", "exchange.png", "showdown.png", "result.png"};

class WholeGameScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("POKER_BIN_DIR");
    const char* source = std::getenv("POKER_SOURCE_DIR");
    if (!bin || !source) GTEST_SKIP() << "POKER_BIN_DIR and POKER_SOURCE_DIR are not set";
    poker = fs::path(bin) / "poker";
    cli = fs::path(bin) / "poker-cli";
    script = fs::path(source) / "tests/game/scripts/three-rounds-en.script";
    if (!fs::exists(poker) || !fs::exists(cli)) GTEST_SKIP() << "the programs are not built";
    dir = fs::temp_directory_path() / ("poker-whole-game-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    data = dir / "data";
    std::ofstream(dir / "rules.txt") << RULES;
    ASSERT_EQ(shell(quoted(cli) + " --data-dir " + quoted(data) + " <" + quoted(dir / "rules.txt")), 0) << output;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  static std::string quoted(const fs::path& p) { return testsupport::quoted(p); }
  // Runs a command line in the test's folder; its exit code, with its output in `output`.
  int shell(const std::string& line) { return testsupport::runShell(dir, line, &output); }
  int playScript(const std::string& env, const std::string& flags) {
    return shell(env + quoted(poker) + " " + flags + " --lang en --size 640x1136 --data-dir " + quoted(data) +
                 " --script " + quoted(script));
  }
  std::string gamesCompleted() {
    shell("echo 'getSc gCompNum' | " + quoted(cli) + " --data-dir " + quoted(data));
    return output;
  }
  static std::pair<int, int> pictureSize(const fs::path& png) {
    SDL_Surface* s = IMG_Load(png.c_str());
    if (!s) return {0, 0};
    const std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
  }
  void expectFinishedGame() {
    EXPECT_NE(gamesCompleted().find("gCompNum:1"), std::string::npos) << output;
    for (const char* shot : SHOTS) {
      EXPECT_EQ(pictureSize(dir / shot), (std::pair<int, int>{640, 1136})) << shot;
    }
  }

  fs::path poker, cli, script, dir, data;
  std::string output;
};

TEST_F(WholeGameScriptTest, HeadlessTapsPlayAWholeGameIntoTheScoreStore) {
  ASSERT_EQ(playScript("", "--headless"), 0) << output;
  expectFinishedGame();
}

// A virtual X server on a display number nobody uses (the server picks a
// free one and tells it through a pipe), ended with the test.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string writeFd = std::to_string(fds[1]);
    const char* argv[] = {program.c_str(), "-displayfd", writeFd.c_str(), "-screen", "0",
                          "800x1280x24",   "-nolisten",  "tcp",           nullptr};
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

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
    if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

// Whether SDL gets an accelerated renderer for a window on the display, as
// the game asks first (checked in a child, which leaves this process as it was).
bool hasAcceleratedRenderer(const std::string& display) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", display.c_str(), 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(2);
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    _exit(renderer ? 0 : 3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(WholeGameScriptTest, TheSameTapsPlayTheGameInARealWindow) {
  const std::string xvfb = findOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it): no window test";
  VirtualDisplay x(xvfb);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  ASSERT_TRUE(hasAcceleratedRenderer(x.display()))
      << "no accelerated renderer on the virtual display (scripts/install-deps installs libgl1-mesa-dri)";
  // The window with SDL's accelerated renderer, fed the script's taps as window events.
  std::string env = "env -u SDL_VIDEODRIVER DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy ";
#if defined(__SANITIZE_ADDRESS__)
  // The system's D-Bus and software GL leave blocks behind in a window; the
  // headless run above keeps leak checking for the program's own code.
  env += "ASAN_OPTIONS=detect_leaks=0 ";
#endif
  ASSERT_EQ(playScript(env, ""), 0) << output;
  expectFinishedGame();
}

}  // namespace
