/*
 * Checks the score screen's labels against the values in the stores. Tests write Score and Extra
 * first, then call openScores(), and read each label back by the key of its statistic with
 * shown(). shownKeys() takes the list of keys from ScoreRows, so the checks over every statistic
 * follow the rows the app defines. Tests that need a second screen call TearDown and SetUp in
 * between, which also empties the stores.
 */
#include "game/ui/screens/ScoreScreen.h"

#include "Translate.h"
#include "common/GameCenterService.h"
#include "game/ui/screens/ScoreRows.h"
#include "platform/core/GameCenter.h"
#include "playingcards/setting/Extra.h"
#include "screens/ScreenFixture.h"
#include "support/TestDoubles.h"
#include "uikit/GroupedList.h"
#include "uikit/Header.h"

namespace {

using poker::ScoreScreen;

// A signed-in service that keeps the id of each leaderboard it is asked to show, so a test can
// tell which one the row opened.
struct SignedInGameCenter final : platform::GameCenter {
  [[nodiscard]] bool isSupported() const override { return true; }
  void authenticateLocalPlayer() override {}
  [[nodiscard]] bool isAuthenticated() const override { return true; }
  void reportScore(const std::string&, std::int64_t) override {}
  void showStandardLeaderboard(const std::string& id) override { shown.push_back(id); }
  std::vector<std::string> shown;
};

class ScoreScreenTest : public ScreenFixture {
 protected:
  std::shared_ptr<ScoreScreen> openScores() { return open<ScoreScreen>("ScoreScene", "Score", "Score"); }

  // The text shown for a statistic (the first label named after it).
  std::string shown(ScoreScreen& screen, const std::string& key) {
    auto* label = dynamic_cast<display::TextField*>(harness->find(key, screen.list().get()));
    return label ? label->text() : "<none>";
  }
  // Every statistic the screen shows.
  static std::vector<std::string> shownKeys() {
    std::vector<std::string> keys;
    // A row can hold several keys, so the total counts statistics and not rows.
    for (const auto& group : poker::ScoreRows::groups(false)) {
      for (const auto& row : group.rows)
        keys.insert(keys.end(), row.keys.begin(), row.keys.end());
    }
    return keys;
  }
};

TEST_F(ScoreScreenTest, FirstRunShowsZeroEverywhereInBothLanguages) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    auto screen = openScores();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->header()->titleField()->text(), poker::_("成績"));
    EXPECT_FALSE(screen->header()->leftItem()) << "no left button";
    EXPECT_EQ(shownKeys().size(), 39u);
    for (const auto& key : shownKeys()) {
      EXPECT_EQ(shown(*screen, key), "0") << key;
    }
    EXPECT_EQ(screen->list()->rowLabel(4, 0)->text(), poker::_("フォールド数"));
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty()) << ::testing::PrintToString(untranslated(*scene));
    }
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreScreenTest, OneWonGameOfThreeShowsAWinRateOf3333) {
  auto& score = poker::Score::i();
  score.set("gCompNum", 3);
  score.set("fstNum", 1);
  // Rates are stored in hundredths of a percent: 3333 shows as 33.33, and 2500 as 25 with no
  // trailing zeros. They are set here directly, not worked out from the game counts above.
  score.set("gWinRate", 3333);
  score.set("rWinRate", 2500);
  score.set("hFlY", 2);
  score.set("hFl", 7);
  auto screen = openScores();
  ASSERT_TRUE(screen);
  EXPECT_EQ(shown(*screen, "gWinRate"), "33.33");
  EXPECT_EQ(shown(*screen, "rWinRate"), "25");
  EXPECT_EQ(shown(*screen, "gCompNum"), "3");
  EXPECT_EQ(shown(*screen, "hFlY"), "2");
  EXPECT_EQ(shown(*screen, "hFl"), "7");
}

TEST_F(ScoreScreenTest, GameCenterRowOnlyWhileSignedIn) {
  {
    auto screen = openScores();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->list()->numRows(0), 1u);
    EXPECT_FALSE(harness->find("gameCenterButton", screen.get()));
  }
  // The first screen was built while signed out, so the app is rebuilt before the signed-in
  // service is tried.
  TearDown();
  SetUp();
  testsupport::Installed<platform::GameCenter, SignedInGameCenter> gameCenter(std::make_shared<SignedInGameCenter>());
  auto screen = openScores();
  ASSERT_TRUE(screen);
  // Stops the test here if the row is absent, because row 1 is read next.
  ASSERT_EQ(screen->list()->numRows(0), 2u);
  EXPECT_EQ(screen->list()->rowLabel(0, 1)->text(), "Game Center");
  auto* open = harness->find("gameCenterButton", screen.get());
  ASSERT_TRUE(open);
  harness->tapOn(*open);
  // A single entry shows that one tap asks for the leaderboard once.
  EXPECT_EQ(gameCenter->shown, std::vector<std::string>{poker::GameCenterService::BEST_GAME_SCORE_LEADERBOARD});
}

TEST_F(ScoreScreenTest, ConfirmedResetZeroesTheStatisticsAndLeavesRulesAndSettings) {
  poker::Score::i().set("tScore", 1200);
  poker::Score::i().set("gWinRate", 5000);
  poker::Rule::i().set("ante", 500);
  poker::Setting::i().set("gSpeed", 250);
  auto screen = openScores();
  ASSERT_TRUE(screen);
  EXPECT_EQ(shown(*screen, "tScore"), "1200");
  tapInList(*screen, "resetButton");
  // Button 1 of the alert is Cancel and button 0 confirms.
  answer(*screen, 1);
  EXPECT_EQ(shown(*screen, "tScore"), "1200") << "Cancel changes nothing";
  tapInList(*screen, "resetButton");
  answer(*screen, 0);
  // Read from the same screen without opening it again, so the reset must also refresh the labels.
  for (const auto& key : shownKeys()) {
    EXPECT_EQ(shown(*screen, key), "0") << key;
  }
  EXPECT_EQ(poker::Rule::i().get("ante"), 500);
  EXPECT_EQ(poker::Setting::i().get("gSpeed"), 250);
}

TEST_F(ScoreScreenTest, TheCoachRowShowsItsCountsOnlyWithTheCoachOn) {
  auto& extra = poker::Extra::i();
  // The counts are stored although the coach is off, so a missing row can only come from the
  // option and not from a lack of data.
  extra.set(poker::Extra::COACH_RATED, 5);
  extra.set(poker::Extra::COACH_BEST, 3);
  {
    auto screen = openScores();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(harness->find("coachRow", screen.get()));
    EXPECT_EQ(shown(*screen, "coachBest"), "<none>");
  }
  TearDown();
  SetUp();
  poker::Extra::i().set(poker::Extra::COACH, 1);
  // SetUp brought in fresh stores, so the counts have to be written again.
  poker::Extra::i().set(poker::Extra::COACH_RATED, 5);
  poker::Extra::i().set(poker::Extra::COACH_BEST, 3);
  auto screen = openScores();
  ASSERT_TRUE(screen);
  EXPECT_EQ(shown(*screen, "coachBest"), "3");
  EXPECT_EQ(shown(*screen, "coachRated"), "5");
  // Its own group, before the last one that the common rows end.
  const auto& list = *screen->list();
  const std::size_t groups = list.numGroups();
  // Keeps groups - 2 below from wrapping around, since the count is unsigned.
  ASSERT_GE(groups, 2u);
  EXPECT_EQ(list.rowLabel(groups - 2, 0)->text(), poker::_("ベストと同じ残し方"));
}

}  // namespace
