// The option and score screens driven as a player does, in a whole headless
// process: the stores written there are read back by poker-cli.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Translate.h"
#include "playingcards/gettext/GetText.h"

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

// The speed slider's thumb sits at 100 of 90..300 in the first row at 640x1136.
constexpr const char* FLOW = R"(wait 1
tapText Settings
wait 1
press 171 95
move 200 95
move 240 95
move 280 95
move 310 95
release 310 95
wait 0.2
tapText Rules
wait 1
tapText 1 Joker
wait 0.2
tapText 2 Jokers
wait 0.2
tapText Close
wait 1
tapText Stats
wait 1
press 160 500
move 160 400
move 160 300
move 160 200
move 160 100
release 160 100
wait 0.5
press 160 500
move 160 400
move 160 300
move 160 200
move 160 100
release 160 100
wait 0.5
press 160 500
move 160 400
move 160 300
move 160 200
move 160 100
release 160 100
wait 0.5
press 160 500
move 160 400
move 160 300
move 160 200
move 160 100
release 160 100
wait 0.5
tapText Reset
wait 0.3
tapText "    OK    "
wait 0.3
tapText Close
wait 1
waitText Start 1
quit
)";

// Each run works in a temporary directory of its own, with the stores kept in its data
// subdirectory. Both programs are pointed at that directory, which is how one reads what the other
// wrote.
class OptionScreensScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("POKER_BIN_DIR");
    // Skipping here keeps the test body from running, but TearDown() still runs; dir is then empty
    // and nothing is removed.
    if (!bin || !fs::exists(fs::path(bin) / "poker") || !fs::exists(fs::path(bin) / "poker-cli")) {
      GTEST_SKIP() << "the programs are not built";
    }
    binDir = bin;
    // The process id keeps test processes running at the same time apart. Leftovers under a reused
    // id are deleted before the directory is made.
    dir = fs::temp_directory_path() / ("poker-option-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    // With an error code the removal reports failure without throwing, so a cleanup problem cannot
    // fail the test.
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  // Runs a command line; its exit code, with stdout and stderr in `output`.
  int run(const std::string& command) { return testsupport::runShell(dir, command, &output); }

  fs::path binDir, dir;
  std::string output;
};

TEST_F(OptionScreensScriptTest, SpeedJokersAndResetAreStoredForTheEngine) {
  // The script taps by visible text, so a changed translation shows up here first and not as an
  // unexplained script failure.
  poker::GetText::i().init("en");
  EXPECT_EQ(poker::_("設 定"), "Settings") << "the menu entries the script taps";
  EXPECT_EQ(poker::_("成績"), "Stats");
  poker::GetText::i().init("ja");

  const fs::path script = dir / "flow.script";
  // The temporary stream is closed at the end of this statement, so the script is completely on
  // disk before the program starts.
  std::ofstream(script) << FLOW;
  const std::string data = "'" + (dir / "data").string() + "'";
  ASSERT_EQ(run("'" + (binDir / "poker").string() + "' --headless --lang en --size 640x1136 --data-dir " + data +
                " --script '" + script.string() + "'"),
            0)
      << output;
  // The shell's printf turns each \n into a line break, which feeds poker-cli three commands, one
  // per line.
  ASSERT_EQ(run("printf 'getS gSpeed\\ngetR nJoker\\ngetSc gCompNum\\n' | '" + (binDir / "poker-cli").string() +
                "' --lang en --data-dir " + data),
            0)
      << output;
  // The drag ends at the slider's top value, 300, and the picker at two jokers; the score count is
  // read after the confirmed reset.
  EXPECT_NE(output.find("gSpeed:300"), std::string::npos) << output;
  EXPECT_NE(output.find("nJoker:2"), std::string::npos) << output;
  EXPECT_NE(output.find("gCompNum:0"), std::string::npos) << output;
}

}  // namespace
