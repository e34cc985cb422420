// The scene switches of a whole headless run, read from the dump's tweens:
// the settings and stats slides in and out (closed by the back key and by the
// close button) and the menu-to-table fade, with reduced motion off and on.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FLOW = R"(waitText Start 30
wait 1
tapText Settings
wait 1
key back
wait 1
tapText Stats
wait 1
tapText Close
wait 1
tapText Start
wait 1
dump switches.json
quit
)";

class SceneTransitionScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("POKER_BIN_DIR");
    if (!bin || !fs::exists(fs::path(bin) / "poker") || !fs::exists(fs::path(bin) / "poker-cli"))
      GTEST_SKIP() << "the programs are not built";
    binDir = bin;
    dir = fs::temp_directory_path() / ("poker-switch-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "flow.script") << FLOW;
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }

  // The seconds of every tween of a scene in a run with the option set so.
  std::vector<double> sceneTweens(bool reduceMotion) {
    const fs::path data = dir / (reduceMotion ? "reduced" : "plain");
    fs::create_directories(data);
    std::string output;
    const std::string cli = "printf 'setX reduceMotion " + std::to_string(reduceMotion ? 1 : 0) + "\\n' | " +
                            testsupport::quoted(binDir / "poker-cli") + " --data-dir " + testsupport::quoted(data);
    const std::string game = "cd " + testsupport::quoted(data) + " && " + testsupport::quoted(binDir / "poker") +
                             " --headless --lang en --size 640x1136 --data-dir . --script " +
                             testsupport::quoted(dir / "flow.script");
    if (testsupport::runShell(dir, cli, &output) != 0 || testsupport::runShell(dir, game, &output) != 0) {
      ADD_FAILURE() << output;
      return {};
    }
    const auto tree = nlohmann::json::parse(std::ifstream(data / "switches.json"), nullptr, false);
    std::vector<double> seconds;
    for (const auto& t : tree.value("tweens", nlohmann::json::array())) {
      if (t.value("type", "") == "Scene") seconds.push_back(t.value("seconds", 0.0));
    }
    return seconds;
  }

  fs::path binDir, dir;
};

TEST_F(SceneTransitionScriptTest, ReducedMotionMakesEverySwitchShort) {
  // Two slides in, two out, then the fade to the table.
  const std::vector<double> plain = sceneTweens(false);
  EXPECT_EQ(plain, (std::vector<double>{0.3, 0.3, 0.3, 0.3, 0.5}));
  const std::vector<double> reduced = sceneTweens(true);
  EXPECT_EQ(reduced.size(), plain.size()) << "every switch still runs";
  for (const double s : reduced) {
    EXPECT_GT(s, 0);
    EXPECT_LE(s, 0.1);
  }
}

}  // namespace
