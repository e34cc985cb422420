/*
 * Checks the history screen against the round records it shows: the list of rounds, the
 * step-by-step replay of one round and the notice for a damaged record. The replay test first
 * plays whole games by strategy, then works out the expected labels, money and step lines from the
 * stored entries, so no particular hand or result is fixed here. Each test fills the records
 * before it calls openHistory().
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Translate.h"
#include "display/TextField.h"
#include "game/ui/screens/HistoryScreen.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/history/HandHistory.h"
#include "playingcards/history/HandReplay.h"
#include "screens/ScreenFixture.h"
#include "screens/StrategyGames.h"
#include "uikit/Slider.h"

namespace {

using nlohmann::json;
using poker::HistoryScreen;

class HistoryScreenTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Runs on every SetUp(), including the one the language loop calls by hand, so the history
    // extra is on in each pass.
    poker::Extra::i().set(poker::Extra::HISTORY, poker::Extra::ON);
  }

  // One game of three rounds at eight seats, every seat played by its strategy.
  std::shared_ptr<HistoryScreen> openHistory() { return open<HistoryScreen>("ScoreScene", "History", "History"); }

  std::vector<display::DisplayObject*> all(const std::string& name, display::DisplayObject& root) {
    std::vector<display::DisplayObject*> out;
    collect(name, root, out);
    return out;
  }
  // Walks the tree depth first and leaves out an invisible node with everything below it, so the
  // counts cover what the screen has switched on and not hidden leftovers. A matching node is
  // still searched for further matches inside it.
  static void collect(const std::string& name, display::DisplayObject& node,
                      std::vector<display::DisplayObject*>& out) {
    if (!node.visible()) return;
    if (node.name() == name) out.push_back(&node);
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&node)) {
      for (std::size_t i = 0; i < c->numChildren(); ++i)
        collect(name, *c->getChildAt(i), out);
    }
  }
  static std::string text(display::DisplayObject* node) {
    auto* field = dynamic_cast<display::TextField*>(node);
    return field ? field->text() : "<none>";
  }
};

TEST_F(HistoryScreenTest, RoundsNewestFirstAndTheReplayerStepsThroughOne) {
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    poker::test::playStrategyGames(1, 8, 3);
    const json rounds = poker::HandHistory::rounds().read().entries;
    ASSERT_EQ(rounds.size(), 3U);
    auto screen = openHistory();
    ASSERT_TRUE(screen);
    auto& list = *screen->list();
    ASSERT_EQ(list.numRows(0), 3U);
    for (std::size_t row = 0; row < 3; ++row) {
      // Records are stored oldest first and listed newest first: row 0 shows rounds[2], which is
      // round 3.
      const json& round = rounds[2 - row];
      EXPECT_EQ(list.rowLabel(0, row)->text().substr(0, list.rowLabel(0, row)->text().find('\n')),
                poker::_("ゲーム{0} ラウンド{1}", 1, 3 - row));
      const int human = round["human"];
      // The human's seat number indexes both arrays. Going from 1000 to 1200 gives +200 and the
      // won colour; an unchanged amount gives black.
      const std::int64_t delta =
          round["end"][human].get<std::int64_t>() - round["seats"][human]["money"].get<std::int64_t>();
      auto* money = dynamic_cast<display::TextField*>(harness->find("roundMoney", list.rowAt(0, row).get()));
      ASSERT_TRUE(money);
      EXPECT_EQ(money->text(), HistoryScreen::signedMoney(delta));
      EXPECT_EQ(money->color(), delta > 0   ? HistoryScreen::WON_COLOR
                                : delta < 0 ? HistoryScreen::LOST_COLOR
                                            : 0x000000u);
    }

    // The newest round's replay: the player's own cards only at the deal, then step by step.
    tapInList(*screen, "replayButton");
    ASSERT_TRUE(screen->replaying());
    const auto steps = poker::HandReplay::steps(rounds[2]);
    ASSERT_EQ(screen->stepCount(), steps.size());
    EXPECT_EQ(text(harness->find("replayLine", screen.get())), steps[0].line);
    EXPECT_EQ(all("replaySeat", *screen).size(), 8U);
    EXPECT_EQ(all("replayCard", *screen).size(), 5U);
    // Seven opponents with five hidden cards each make 35 backs, beside the player's five open
    // cards.
    EXPECT_EQ(all("replayCardBack", *screen).size(), 35U);
    harness->tapOn(*harness->find("nextButton", screen.get()));
    harness->step();
    EXPECT_EQ(screen->currentStep(), 1U);
    EXPECT_EQ(text(harness->find("replayLine", screen.get())), steps[1].line);
    EXPECT_EQ(text(harness->find("replayPot", screen.get())), poker::_("ポット {0}", steps[1].pot));
    auto* slider = dynamic_cast<uikit::Slider*>(harness->find("stepSlider", screen.get()));
    ASSERT_TRUE(slider);
    // Jumps straight to the last step, which is index steps.size() - 1 because steps count from 0.
    slider->setValue(slider->maximum());
    harness->step();
    EXPECT_EQ(screen->currentStep(), steps.size() - 1);
    EXPECT_EQ(text(harness->find("replayLine", screen.get())), steps.back().line);
    // A set, because the human may also be in the showdown list: human 0 with showdown seats 0 and
    // 3 gives two hands, so ten open cards.
    std::set<int> shown{rounds[2]["human"].get<int>()};
    for (const json& hand : rounds[2]["showdown"])
      shown.insert(hand["seat"].get<int>());
    EXPECT_EQ(all("replayCard", *screen).size(), 5 * shown.size());
    EXPECT_EQ(text(all("stepCounter", *screen).at(0)), poker::_("手順 {0} / {1}", steps.size(), steps.size()));
    harness->tapOn(*harness->find("backButton", screen.get()));
    harness->step();
    EXPECT_FALSE(screen->replaying());
    EXPECT_EQ(screen->list()->numRows(0), 3U);
    if (std::string(lang) == "en") {
      EXPECT_TRUE(untranslated(*scene).empty()) << ::testing::PrintToString(untranslated(*scene));
    }
    // Starts the next language on a fresh fixture. The SetUp() after the last pass leaves
    // something for the TearDown() that the framework still runs.
    TearDown();
    SetUp();
  }
}

TEST_F(HistoryScreenTest, ADamagedHistorySaysItWasReset) {
  // The entries are a string where a list belongs. Opening the screen uses up the reset notice, so
  // the read at the end no longer reports it.
  platform::Records::current().write(poker::HandHistory::RECORD, {{"entries", "not a list"}});
  auto screen = openHistory();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(harness->find("historyReset", screen.get()));
  EXPECT_TRUE(harness->find("historyEmpty", screen.get()));
  EXPECT_FALSE(poker::HandHistory::rounds().read().reset) << "said once";
}

}  // namespace
