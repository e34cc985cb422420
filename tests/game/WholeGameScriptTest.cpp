// A whole game of three rounds played by the script driver's taps, headless
// and in a real window on a virtual X server; its result reaches the score store.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* RULES = "setR nR 3\nsetR nBr -1\nsetR nRaise 0\nsetS cSmode 1\n";
// Headless, the fastest game a player can choose; the window plays in real
// time, where the script waits only for what it taps next, at a speed the
// engine takes and the settings screen does not offer.
constexpr int HEADLESS_SPEED = 300;
constexpr int WINDOW_SPEED = 1000;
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
  }
  void setRules(int speed) {
    std::ofstream(dir / "rules.txt") << RULES << "setS gSpeed " << speed << "\n";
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
  ASSERT_NO_FATAL_FAILURE(setRules(HEADLESS_SPEED));
  ASSERT_EQ(playScript("", "--headless"), 0) << output;
  expectFinishedGame();
}

TEST_F(WholeGameScriptTest, TheSameTapsPlayTheGameInARealWindow) {
  using testsupport::VirtualDisplay;
  const std::string xvfb = testsupport::findOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it): no window test";
  VirtualDisplay x(xvfb);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  ASSERT_NO_FATAL_FAILURE(setRules(WINDOW_SPEED));
  // The window with the renderer chosen as by default, fed the script's taps as window events.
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
