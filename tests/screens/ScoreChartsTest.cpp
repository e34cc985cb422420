/*
 * Opens the score screen after whole games, on an empty or damaged game log, or with the history
 * option off, and checks the charts through the JSON dump of the scene instead of the widgets.
 * named() walks the dump with nodes() and keeps the visible nodes of one name, whose count, text
 * and bounds the tests compare. Both tests loop over cases in one body and call TearDown and SetUp
 * by hand after each, so every case starts on reloaded stores.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Translate.h"
#include "game/ui/screens/ScoreScreen.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/history/HandHistory.h"
#include "screens/ScreenFixture.h"
#include "screens/StrategyGames.h"

namespace {

using nlohmann::json;
using poker::ScoreScreen;

// The score screen's chart group, read from the dump as a player would see it.
class ScoreChartsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Has to follow the base SetUp, which reloads Extra; a value set earlier would be lost.
    poker::Extra::i().set(poker::Extra::HISTORY, poker::Extra::ON);
  }

  // Every dumped node below the node named `root`, depth first.
  static void nodes(const json& node, const std::function<void(const json&)>& visit) {
    visit(node);
    for (const json& child : node.value("children", json::array()))
      nodes(child, visit);
  }
  // A node without a visible field counts as visible, and only its own flag is looked at, not
  // those of its ancestors.
  static std::vector<json> named(const json& dump, const std::string& name) {
    std::vector<json> out;
    nodes(dump, [&](const json& n) {
      if (n.value("name", "") == name && n.value("visible", true)) out.push_back(n);
    });
    return out;
  }

  std::shared_ptr<ScoreScreen> openScores() { return open<ScoreScreen>("ScoreScene", "Score", "Score"); }
};

TEST_F(ScoreChartsTest, ThreeGamesDrawThreePointsAndBarsSummingToThree) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    poker::test::playStrategyGames(3, 8, 1);
    ASSERT_EQ(poker::HandHistory::games().read().entries.size(), 3U);
    ASSERT_TRUE(openScores());
    const json dump = harness->dump();
    EXPECT_EQ(named(dump, "moneyPoint").size(), 3U);
    // Three points in a row are joined by two lines.
    EXPECT_EQ(named(dump, "moneyLine").size(), 2U);
    EXPECT_EQ(named(dump, "sharePoint").size(), 3U);
    EXPECT_FALSE(named(dump, "moneyStartLine").empty());
    EXPECT_FALSE(named(dump, "shareChanceLine").empty());
    int sum = 0;
    const auto counts = named(dump, "placeCount");
    // One count label for each of the eight places, also for places nobody finished in. Each game
    // adds one finish, so the eight numbers sum to 3.
    ASSERT_EQ(counts.size(), 8U);
    for (const json& count : counts)
      sum += std::stoi(count.value("text", "0"));
    EXPECT_EQ(sum, 3);
    // Games that end in the same place share a bar, so there may be fewer than three.
    EXPECT_LE(named(dump, "placeBar").size(), 3U);
    EXPECT_EQ(named(dump, "moneyChartTitle").at(0).value("text", ""), poker::_n("所持金の推移（直近{0}ゲーム）", 3, 3));
    EXPECT_EQ(named(dump, "placeChartTitle").at(0).value("text", ""), poker::_n("順位の回数（{0}ゲーム）", 3, 3));
    // Each chart stays inside the list's width.
    for (const char* chart : {"moneyChart", "shareChart", "placeChart"}) {
      // The bounds start with x and hold the width at index 2, so index 0 plus index 2 is the
      // right edge.
      const json bounds = named(dump, chart).at(0)["bounds"];
      EXPECT_GE(bounds[0].get<double>(), 0) << chart;
      EXPECT_LE(bounds[0].get<double>() + bounds[2].get<double>(), 320) << chart;
    }
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty());
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreChartsTest, EmptyOrDamagedLogSaysSoAndTheOptionOffShowsNoCharts) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool history;
    bool reset;
  };
  const std::vector<Case> cases = {
      {"empty", [] {}, true, false},
      {"damaged",
       [] {
         // A number stands where the log keeps its list of entries, so the read has to start the
         // log over and report a reset.
         platform::Records::current().write("GameLog", {{"entries", 5}});
       },
       true, true},
      {"off", [] { poker::Extra::i().set(poker::Extra::HISTORY, poker::Extra::OFF); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs after SetUp has turned the history on, which lets the "off" case switch it off again.
    c.prepare();
    ASSERT_TRUE(openScores());
    const json dump = harness->dump();
    EXPECT_EQ(named(dump, "moneyChart").size(), c.history ? 1U : 0U);
    EXPECT_EQ(named(dump, "historyButton").size(), c.history ? 1U : 0U);
    EXPECT_EQ(named(dump, "moneyChartEmpty").size() + named(dump, "shareChartEmpty").size() +
                  named(dump, "placeChartEmpty").size(),
              c.history ? 3U : 0U);
    EXPECT_EQ(named(dump, "gameLogReset").size(), c.reset ? 1U : 0U);
    // Said once.
    EXPECT_FALSE(poker::HandHistory::games().read().reset);
    TearDown();
    SetUp();
  }
}

}  // namespace
