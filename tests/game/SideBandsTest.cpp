// The felt beside a wide screen's app area: the round's log and the hand rankings.
#include <set>
#include <string>
#include <vector>

#include "common/MultipleScreenSizeHelper.h"
#include "game/TableSceneFixture.h"
#include "game/view/HandRankingList.h"
#include "game/view/SideBands.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "playingcards/history/HandReplay.h"
#include "playingcards/util/Common.h"

namespace {

using poker::Extra;
using poker::SideBands;

// Plays a round on a real table and reads the bands' text fields by their child names, so the
// tests see what is on the display list and not a separate model of it.
class SideBandsTest : public TableSceneFixture {
 protected:
  // Resizes through the harness script and waits a moment for the new layout. A failed assertion
  // here returns from this helper alone; the calling test goes on, marked as failed.
  void resize(int w, int h) {
    ASSERT_TRUE(harness->runScript("resize " + std::to_string(w) + " " + std::to_string(h) + "\nwait 0.05\n").ok);
  }
  // Checks or calls and keeps every card until the round has ended.
  bool playRound() {
    // The taps happen inside the polled condition: each poll presses whatever button the human can
    // use at that moment, then reports whether the next-round button is up. Returns false if that
    // does not happen within the limit of 120.
    auto& director = table()->director();
    return runUntil(
        [&] {
          for (const auto i : {poker::BettingButtonManager::CHECK, poker::BettingButtonManager::CALL}) {
            // A button is tapped only when it is shown, touchable and no UI step is pending, so a
            // tap does not land in the middle of an animation.
            const auto* b = director.getBettingButtonManager().button(i).get();
            if (shown(b) && b->touchable() && !director.getUITimeline()->hasPending()) harness->tapOn(*b);
          }
          const auto* keep = director.getChangeButtonManager().passButton().get();
          // Keeping all cards goes through the pass button, under the same conditions as the
          // betting buttons.
          if (shown(keep) && keep->touchable() && !director.getUITimeline()->hasPending()) harness->tapOn(*keep);
          return shown(director.getAnimationManager().roundEndAnimation()->nextRoundButton().get());
        },
        120);
  }
  // The texts of the log lines now visible, in child order, which the tests rely on to be oldest
  // first. The cast holds as long as the container has nothing but text fields in it.
  [[nodiscard]] static std::vector<std::string> shownLines(const SideBands& bands) {
    std::vector<std::string> out;
    for (const auto& child :
         std::static_pointer_cast<display::DisplayObjectContainer>(bands.log()->getChildByName("roundLogLines"))
             ->children()) {
      if (child->visible()) out.push_back(static_cast<const display::TextField&>(*child).text());
    }
    return out;
  }
  // Like shownLines, but with the lines that are hidden for lack of room, so it gives the whole
  // log whatever the scroll position.
  [[nodiscard]] static std::vector<std::string> allLines(const SideBands& bands) {
    std::vector<std::string> out;
    for (const auto& child :
         std::static_pointer_cast<display::DisplayObjectContainer>(bands.log()->getChildByName("roundLogLines"))
             ->children())
      out.push_back(static_cast<const display::TextField&>(*child).text());
    return out;
  }
};

TEST_F(SideBandsTest, TheLogTellsTheRoundAsTheEngineRecordedItAndTheRankingsStandBesideIt) {
  useLanguage("en");
  Extra::i().set(Extra::SIDE_BANDS, 1);
  // The engine's own record of the round, read by a path of its own.
  Extra::i().set(Extra::HISTORY, 1);
  setSetting(poker::Setting::PLAYER_NUM, 8);
  setSetting(poker::Setting::GAME_SPEED, 300);
  // With two rounds another one follows the round played, and the button leading to it is what
  // playRound waits for.
  setRule(poker::Rule::ROUND_NUM, 2);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  resize(1280, 800);
  auto& director = scene->director();
  ASSERT_TRUE(playRound());
  harness->wait(1);

  const auto& round = director.getGameEngine().getHandHistory().lastRound();
  ASSERT_TRUE(round.is_object());
  const auto steps = poker::HandReplay::steps(round);
  const std::size_t seats = round["seats"].size();
  // The first step and one ante for each seat come before the moves: with 8 seats they are steps 0
  // to 8, and the first move is step 9. At least one move must follow, or the comparison below
  // would cover the ante line alone.
  ASSERT_GT(steps.size(), 1 + seats);
  // The log says the ante once for every seat; after it, one line a move as the record has it.
  std::vector<std::string> expected{"Everyone antes " + poker::Common::getCommaNumber(round["ante"].get<double>())};
  for (std::size_t i = 1 + seats; i < steps.size(); ++i)
    expected.push_back(steps[i].line);
  const SideBands& bands = director.getSideBands();
  ASSERT_TRUE(bands.shown());
  const auto lines = allLines(bands);
  EXPECT_EQ(lines, expected);
  static const std::set<std::string> VERBS{"ante", "check",    "call",  "bet",  "raise",
                                           "fold", "exchange", "stand", "show", "win"};
  for (const auto& line : lines) {
    if (line.rfind("You ", 0) != 0) continue;
    // Takes the word after "You ": in "You call 200" the next space is at 8, so 8 - 4 = 4 letters
    // give "call". In "You fold" no space is found, the count becomes huge, and substr stops at
    // the end of the line.
    EXPECT_TRUE(VERBS.count(line.substr(4, line.find(' ', 4) - 4))) << "the human in the second person: " << line;
  }

  // Newest at the bottom; the earliest lines give way when they do not all fit, and a scroll brings them back.
  const auto visible = shownLines(bands);
  ASSERT_FALSE(visible.empty());
  EXPECT_EQ(visible.back(), lines.back());
  // Scrolling can be checked only when some lines are hidden; a short round that fits skips this
  // part.
  if (visible.size() < lines.size()) {
    EXPECT_NE(visible.front(), lines.front());
    // Far more than the log's length, so the scroll must stop at the earliest line; the opposite
    // call below returns to the newest.
    director.getSideBands().scrollBy(1e6);
    EXPECT_EQ(shownLines(bands).front(), lines.front());
    EXPECT_NE(shownLines(bands).back(), lines.back());
    director.getSideBands().scrollBy(-1e6);
  }

  // Both bands beside the app area, on the screen and clear of the side seats' cards.
  const double band = poker::MultipleScreenSizeHelper::sideBand();
  ASSERT_GE(band, SideBands::MIN_WIDTH);
  const double height = poker::MultipleScreenSizeHelper::appRect().height;
  const auto log = bands.log()->getBounds(scene.get());
  const auto rankings = bands.rankings()->getBounds(scene.get());
  // The app area starts at x 0 in the scene's coordinates, so the left band lies between -band and
  // 0 and the right one between the design width and the design width plus band.
  EXPECT_GE(log.x, -band);
  EXPECT_LE(log.right(), 0);
  EXPECT_GE(rankings.x, poker::MultipleScreenSizeHelper::DESIGN_WIDTH);
  EXPECT_LE(rankings.right(), poker::MultipleScreenSizeHelper::DESIGN_WIDTH + band);
  EXPECT_LE(std::max(log.bottom(), rankings.bottom()), height + 1e-6);
  for (const auto& seat : director.getPlayerViewManager().getPlayers()) {
    for (const auto& card : seat->getCards()) {
      const auto at = card->getBounds(scene.get());
      EXPECT_FALSE(at.intersects(log) || at.intersects(rankings)) << card->mCardStr << " under a band";
    }
  }
  const auto list =
      std::static_pointer_cast<display::DisplayObjectContainer>(bands.rankings()->getChildByName("rankingsList"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->numChildren(), poker::HandRankingList::examples().size());
  // A row's name carries its hand category, which ties the top row to the first example and so
  // checks the order as well as the number.
  EXPECT_EQ(list->getChildAt(0)->name(), "bandRank" + std::to_string(poker::HandRankingList::examples()[0].category));
  EXPECT_LE(list->getBounds(scene.get()).bottom(), height) << "the whole list on the screen";

  // The screen's shape decides: a phone or a tablet upright has no bands, the wide window has them again.
  for (const auto& [w, h, on] : {std::tuple{640, 1136, false}, {1536, 2048, false}, {2048, 1536, true}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    resize(w, h);
    EXPECT_EQ(bands.shown(), on);
    if (on) {
      EXPECT_EQ(allLines(bands), lines);
    }
  }
}

// Leaves the side band setting untouched and uses the same window size as the test above, which
// shows that a wide screen alone does not bring up the bands.
TEST_F(SideBandsTest, OffTheWideTableShowsOnlyFelt) {
  setSetting(poker::Setting::GAME_SPEED, 300);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  resize(1280, 800);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
  EXPECT_FALSE(scene->director().getSideBands().shown());
  // The bands must be absent from the scene, not merely invisible, so the lookup by name has to
  // find nothing.
  EXPECT_FALSE(scene->getChildByName("sideBandLog"));
  EXPECT_FALSE(scene->getChildByName("sideBandRankings"));
}

}  // namespace
