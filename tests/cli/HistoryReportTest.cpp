/*
 * Has poker-cli play a short seeded game into a data folder, then starts it again on the same
 * folder with --history to print what was recorded, as text and as JSON. The folder is all the
 * runs share, so the game has to be played before a report can show rounds. A second test plants a
 * broken history file there instead and checks both the report and the file set aside.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"

namespace {

namespace fs = std::filesystem;

using poker::test::CliRun;
using poker::test::linesOf;
using poker::test::quoted;

class HistoryReportTest : public poker::test::CliFixture {
 protected:
  void SetUp() override {
    // The base class creates mDir and empties it, so it has to run before mData is built from it.
    CliFixture::SetUp();
    mData = mDir / "data";
  }
  std::string dataArgs() const { return "--data-dir " + quoted(mData.string()) + " --lang en"; }

  // A 3-round game at 8 seats, every seat played by its strategy.
  void playGame() {
    std::string input = "setS playerNum 8\nsetX history 1\nsetR nR 3\ninit\nnew_game 41\n";
    for (int round = 1; round <= 3; ++round) {
      input += "new_round " + std::to_string(round) + "\nante\n";
      // The script is written before the program answers, so it can't react to the phase: each
      // round gets a fixed 120 lines of moves.
      for (int i = 0; i < 60; ++i)
        input += "ba\nchange\n";
    }
    const CliRun game = run(dataArgs(), input);
    ASSERT_EQ(game.exitCode, 0) << game.err;
  }

  fs::path mData;
};

TEST_F(HistoryReportTest, PrintsEveryRecordedRoundAsTextAndJson) {
  playGame();
  const CliRun text = run(dataArgs() + " --history");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  const auto lines = linesOf(text.out);
  // Counting exactly one line per header catches a round recorded twice as well as a missing one.
  for (const char* header : {"Game 1, round 1 (", "Game 1, round 2 (", "Game 1, round 3 ("})
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(header); }), 1)
        << header;
  EXPECT_NE(text.out.find("Seat 1: You, human, 3000, dealt ["), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Seat 2: Taro antes 50\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(" wins "), std::string::npos);

  const CliRun json = run(dataArgs() + " --history --json");
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  // The size is asserted first because index 2 on a shorter array would be undefined.
  ASSERT_EQ(parsed["rounds"].size(), 3U);
  EXPECT_EQ(parsed["reset"], false);
  EXPECT_EQ(parsed["rounds"][2]["seats"].size(), 8U);
}

TEST_F(HistoryReportTest, ADamagedHistoryIsReportedAndKeptAside) {
  fs::create_directories(mData);
  // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk before
  // the program starts.
  std::ofstream(mData / "History.json") << "{\"entries\": [";
  const CliRun text = run(dataArgs() + " --history");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_EQ(linesOf(text.out).front(),
            "The hand history could not be read and was started anew. The damaged file is kept under another name");
  EXPECT_NE(text.out.find("No rounds recorded yet"), std::string::npos);
  bool aside = false;
  for (const auto& entry : fs::directory_iterator(mData))
    aside = aside || entry.path().filename().string().starts_with("History.json.corrupt-");
  EXPECT_TRUE(aside);
  EXPECT_NE(run("--history --simulate 1").exitCode, 0);
}

}  // namespace
