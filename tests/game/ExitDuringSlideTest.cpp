// The whole program ended while the menu fades into the table, at each frame
// of the fade: it exits cleanly every time, and under the sanitizers (the asan
// build's suite runs this on its own program) with no report. The script's
// quit ends the app as closing the window does; SIGINT and SIGTERM take the
// same way out of the frame loop.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The fade lasts 0.5 s, 15 frames at 30 a second; one frame past it too.
constexpr int FADE_FRAMES = 16;
// Runs started at once.
constexpr int BATCH = 4;

std::string readAll(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExitDuringSlideTest, EndingTheAppAtEachFrameOfTheMenuToTableFadeIsClean) {
  const char* bin = std::getenv("POKER_BIN_DIR");
  if (!bin || !fs::exists(fs::path(bin) / "poker")) GTEST_SKIP() << "the poker program is not built";
  const fs::path dir = fs::temp_directory_path() / ("poker-exit-slide-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path poker = fs::path(bin) / "poker";
  for (int first = 0; first <= FADE_FRAMES; first += BATCH) {
    std::string line;
    for (int frame = first; frame < first + BATCH && frame <= FADE_FRAMES; ++frame) {
      const fs::path script = dir / ("exit-" + std::to_string(frame) + ".script");
      std::ofstream(script) << "waitText Start 5\ntapText Start\n"
                            << (frame > 0 ? "wait " + std::to_string(frame / 30.0) + "\n" : "") << "quit\n";
      const std::string name = std::to_string(frame);
      line += "(" + testsupport::quoted(poker) + " --headless --lang en --data-dir " +
              testsupport::quoted(dir / ("data-" + name)) + " --script " + testsupport::quoted(script) + " >" +
              testsupport::quoted(dir / ("out-" + name + ".txt")) + " 2>&1; echo $? >" +
              testsupport::quoted(dir / ("rc-" + name + ".txt")) + ") & ";
    }
    std::string output;
    ASSERT_EQ(testsupport::runShell(dir, "{ " + line + "wait; }", &output), 0) << output;
  }
  for (int frame = 0; frame <= FADE_FRAMES; ++frame) {
    const std::string name = std::to_string(frame);
    const std::string out = readAll(dir / ("out-" + name + ".txt"));
    EXPECT_EQ(readAll(dir / ("rc-" + name + ".txt")), "0\n") << "ended at frame " << frame << ":\n" << out;
    EXPECT_EQ(out.find("Sanitizer"), std::string::npos) << "ended at frame " << frame << ":\n" << out;
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << "ended at frame " << frame << ":\n" << out;
  }
  fs::remove_all(dir);
}

}  // namespace
