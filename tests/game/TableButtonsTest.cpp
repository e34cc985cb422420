// The human's buttons and the exchange selection on the whole app, headless.
#include <algorithm>
#include <set>

#include "Translate.h"
#include "common/TimeLineCustom.h"
#include "game/TableSceneFixture.h"
#include "game/view/ExchangeSelection.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/button/GameSkipButtonManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace {

using display::ButtonCustom;
using poker::BettingButtonManager;
using poker::ButtonManager;
using poker::GameScene;

// The tests act through taps at screen points and read back the buttons, the selection and the
// card views. Moves are animated, so checks of positions follow settle or a wait; without it a
// view could be read halfway.
class TableButtonsTest : public TableSceneFixture {
 protected:
  // The exchange comes first in every round, so the human's exchange turn
  // always comes.
  std::shared_ptr<GameScene> openAtExchange() {
    // The rule has to be set before the table opens. Null stands for either failure, no table or
    // no exchange turn, and the callers assert on it.
    setRule(poker::Rule::BETTING_ROUND_NUM, poker::Rule::BETTING_ROUND_NUM_ONE_AFTER_CHANGE);
    auto scene = openTable();
    if (!scene || !runToHumanInput(poker::HumanInput::CHANGE)) return nullptr;
    return scene;
  }
  void settle() {
    // Waits until the timeline has nothing pending, with a limit of 2 so that a stuck animation
    // can't hang the test.
    runUntil([] { return !table()->director().getAnimationTimeline()->hasPending(); }, 2);
  }
  // The exchange set's buttons on screen, left to right.
  std::vector<std::string> shownExchangeButtons() {
    auto& set = table()->director().getChangeButtonManager();
    // Sorting pairs orders by x first, so the texts come out as they stand on screen, whatever
    // order the buttons are listed in.
    std::vector<std::pair<double, std::string>> out;
    for (const auto* b :
         {set.executeButton().get(), set.passButton().get(), set.cancelButton().get(), set.allButton().get()}) {
      if (shown(b)) out.emplace_back(b->x(), b->text());
    }
    std::sort(out.begin(), out.end());
    std::vector<std::string> texts;
    for (const auto& [x, t] : out)
      texts.push_back(t);
    return texts;
  }
  std::vector<std::string> selectedStrings() {
    std::vector<std::string> out;
    // In the order the selection keeps, which the tests compare as it is, not sorted.
    for (const auto& c : table()->director().getExchangeSelection().selectedCards())
      out.push_back(c->mCardStr);
    return out;
  }
};

TEST_F(TableButtonsTest, BettingSetShowsTheAllowedActionsCentredInARow) {
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
  struct Case {
    const char* name;
    int lastBettedPlayerId;
    bool canCheck;
    bool canRaise;
    std::vector<const char*> shown;
    std::vector<bool> enabled;
  };
  // An id of -1 with a free check stands for a round without a bet and offers check and bet; an id
  // of 2 offers call and raise instead. In the second case raise is not allowed: the button stays
  // in the row but is disabled.
  const Case cases[] = {
      {"first to act", -1, true, false, {"フォールド", "チェック", "ベット"}, {true, true, true}},
      {"after a bet, raise limit reached", 2, false, false, {"フォールド", "コール", "レイズ"}, {true, true, false}},
  };
  auto& set = scene->director().getBettingButtonManager();
  const double w = scene->getGameArea().width;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set.hide();
    auto info = std::make_shared<poker::RecvDataSubGameInfo>();
    info->lastBettedPlayerId = c.lastBettedPlayerId;
    info->canCheckAction = c.canCheck;
    info->canRaiseAction = c.canRaise;
    set.setGameInfo(info);
    harness->wait(0.5);
    set.show();
    harness->wait(0.5);
    std::vector<const display::ButtonCustom*> visible;
    for (int i = 0; i < 5; ++i) {
      const auto* b = set.button(static_cast<BettingButtonManager::Index>(i)).get();
      if (shown(b)) visible.push_back(b);
    }
    // Fatal, because the width of the first visible button is read next and the expected lists are
    // indexed by k.
    ASSERT_EQ(visible.size(), c.shown.size());
    const double bw = visible[0]->width();
    for (std::size_t k = 0; k < visible.size(); ++k) {
      EXPECT_EQ(visible[k]->text(), c.shown[k]);
      EXPECT_EQ(visible[k]->enabled(), c.enabled[k]) << c.shown[k];
      // Three buttons side by side, centred on the game area: half the space left over, then half
      // a button to the first centre, then one width per step. With a width of 320 and buttons of
      // 100 the centres would be 60, 160 and 260.
      EXPECT_NEAR(visible[k]->x(), (w - bw * 3) * 0.5 + bw * 0.5 + bw * static_cast<double>(k), 1e-6);
      EXPECT_NEAR(visible[k]->y(), ButtonManager::calcButtonY(), 1e-6) << "slid in to the row";
      EXPECT_NEAR(visible[k]->scaleX(), 0.63, 1e-9);
    }
  }
  // A tap on the check button is the human's move: the buttons go.
  set.hide();
  harness->wait(0.5);
  auto info = std::make_shared<poker::RecvDataSubGameInfo>();
  info->lastBettedPlayerId = -1;
  info->canCheckAction = true;
  set.setGameInfo(info);
  set.show();
  harness->wait(0.5);
  harness->tapOn(*set.button(BettingButtonManager::CHECK));
  // The input ends with the tap itself, while the buttons need a moment to go, hence the wait
  // before the next check.
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::NONE);
  harness->wait(0.3);
  EXPECT_FALSE(shown(set.button(BettingButtonManager::FOLD).get()));
}

TEST_F(TableButtonsTest, ExchangeSetFollowsTheSelectionAndARaisedCardIsLoweredByATouch) {
  auto scene = openAtExchange();
  ASSERT_TRUE(scene);
  auto& set = scene->director().getChangeButtonManager();
  EXPECT_EQ(shownExchangeButtons(), (std::vector<std::string>{"交換しない", "全て交換"}));
  EXPECT_EQ(set.state(), ButtonManager::STATE_NO_SELECTED);

  tapHumanCard(1);
  settle();
  // Raising and lowering leaves the order of the views alone, so an index means the same card all
  // through.
  const auto& cards = human()->getCards();
  EXPECT_TRUE(isRaised(*cards[1]));
  EXPECT_EQ(shownExchangeButtons(), (std::vector<std::string>{"キャンセル", "交  換"}));
  EXPECT_EQ(set.state(), ButtonManager::STATE_ENABLE_EXECUTE);
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsStr(), cards[1]->mCardStr);

  tapHumanCard(3);
  settle();
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsStr(),
            cards[1]->mCardStr + " " + cards[3]->mCardStr);

  // Touching a raised card and letting go on it lowers it; the last one brings the first buttons back.
  tapHumanCard(1);
  tapHumanCard(3);
  settle();
  EXPECT_TRUE(isLowered(*cards[1]));
  EXPECT_TRUE(isLowered(*cards[3]));
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsStr(), std::optional<std::string>(""));
  EXPECT_EQ(shownExchangeButtons(), (std::vector<std::string>{"交換しない", "全て交換"}));

  // "キャンセル" lowers the whole selection.
  tapHumanCard(0);
  tapHumanCard(4);
  settle();
  harness->tapOn(*set.cancelButton());
  settle();
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 0);
  EXPECT_TRUE(isLowered(*cards[0]) && isLowered(*cards[4]));
  EXPECT_EQ(shownExchangeButtons(), (std::vector<std::string>{"交換しない", "全て交換"}));

  // A button asked back while it still fades out comes back.
  for (const int frames : {0, 2}) {
    tapHumanCard(2);
    settle();
    harness->tapOn(*set.cancelButton());
    // With 0 frames the card is touched before the fade has had a frame to run; with 2 the fade is
    // under way. In both cases the fade-out must not win over the new request to show.
    harness->step(frames);
    tapHumanCard(2);
    settle();
    EXPECT_EQ(shownExchangeButtons(), (std::vector<std::string>{"キャンセル", "交  換"})) << frames << " frames";
    // Empties the selection, so the next pass starts with the first two buttons again.
    harness->tapOn(*set.cancelButton());
    settle();
  }
}

TEST_F(TableButtonsTest, QuickModeTakesWhatTheEngineBringsAlongNormalModeOneCard) {
  for (const int mode : {poker::Setting::CARD_SELECT_MODE_QUICK, poker::Setting::CARD_SELECT_MODE_NORMAL}) {
    SCOPED_TRACE(mode == poker::Setting::CARD_SELECT_MODE_QUICK ? "quick" : "normal");
    freshStart();
    setSetting(poker::Setting::CARD_SELECT_MODE, mode);
    auto scene = openAtExchange();
    ASSERT_TRUE(scene);
    const auto cards = human()->getCards();
    // An engine that offers the touched card together with the human's last card.
    const std::string partner = cards[4]->mCardStr;
    // The reply is made up here, so the test does not depend on the cards dealt: whichever card is
    // touched, it comes back with the fifth one. The partner is captured by value because the
    // handler is run later, from inside the tap.
    scene->director().getGameEngine().setHandler(
        "gSc",
        [partner](poker::JsonCmd& cmd) {
          auto reply = std::make_shared<poker::RecvDataGetSelectableCards>();
          reply->cards = {cmd.paramText(0), partner};
          cmd.recvData = reply;
          return true;
        },
        false);
    tapHumanCard(0);
    settle();
    if (mode == poker::Setting::CARD_SELECT_MODE_QUICK) {
      EXPECT_EQ(selectedStrings(), (std::vector<std::string>{cards[0]->mCardStr, partner}));
      EXPECT_TRUE(isRaised(*cards[4]));
    } else {
      // Same reply from the engine, but only the touched card is taken.
      EXPECT_EQ(selectedStrings(), (std::vector<std::string>{cards[0]->mCardStr}));
      EXPECT_TRUE(isLowered(*cards[4]));
    }
  }
}

TEST_F(TableButtonsTest, ReleaseOverAnotherSelectedCardLowersThatCard) {
  auto scene = openAtExchange();
  ASSERT_TRUE(scene);
  const auto cards = human()->getCards();
  tapHumanCard(0);
  tapHumanCard(2);
  settle();
  ASSERT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 2);
  const auto [x0, y0] = humanCardPoint(0);
  const auto [x2, y2] = humanCardPoint(2);
  // The press is on card 0 and the release on card 2. The card under the release decides, so 2
  // goes down and 0 stays up.
  harness->press(x0, y0);
  harness->move(x2, y2);
  harness->release(x2, y2);
  settle();
  EXPECT_EQ(selectedStrings(), (std::vector<std::string>{cards[0]->mCardStr}));
  EXPECT_TRUE(isRaised(*cards[0]));
  EXPECT_TRUE(isLowered(*cards[2]));

  // Released over an unselected card or over no card: nothing changes.
  harness->press(x0, y0);
  harness->release(humanCardPoint(3).first, humanCardPoint(3).second);
  harness->press(x0, y0);
  harness->release(160, 150);
  settle();
  EXPECT_EQ(selectedStrings(), (std::vector<std::string>{cards[0]->mCardStr}));
}

TEST_F(TableButtonsTest, ATouchBesideAButtonKeepsTheSelectionOneFurtherAwayClearsIt) {
  auto scene = openAtExchange();
  ASSERT_TRUE(scene);
  tapHumanCard(1);
  settle();
  auto& set = scene->director().getChangeButtonManager();
  const auto b = set.executeButton()->getBounds(scene.get());
  // Two points on either side of the 30 % margin around a button. For a button 100 wide that ends
  // at 200, they lie at 225 and 235, with the border at 230.
  const double inside = b.right() + b.width * 0.25, outside = b.right() + b.width * 0.35;
  ASSERT_LT(outside, 320) << "the test point must stay on the table";
  EXPECT_TRUE(set.isButtonArea({inside, b.y + b.height / 2}));
  EXPECT_FALSE(set.isButtonArea({outside, b.y + b.height / 2}));

  // Both taps, right of the button and below it, fall in the margin and must not count as a tap on
  // the empty table.
  harness->tap(inside, b.y + b.height / 2);
  harness->tap(b.x + b.width / 2, b.bottom() + b.height * 0.25);
  settle();
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 1) << "within 30 % of the button";

  harness->tap(outside, b.y + b.height / 2);
  settle();
  EXPECT_EQ(scene->director().getExchangeSelection().getSelectedCardsNum(), 0);
  EXPECT_TRUE(isLowered(*human()->getCards()[1]));
}

TEST_F(TableButtonsTest, DrawAllExchangesTheWholeHand) {
  auto scene = openAtExchange();
  ASSERT_TRUE(scene);
  // The old hand is kept as strings, to be looked up after the views have changed.
  std::set<std::string> before;
  for (const auto& c : human()->getCards())
    before.insert(c->mCardStr);
  harness->tapOn(*scene->director().getChangeButtonManager().allButton());
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::NONE);
  settle();
  const auto& after = human()->getCards();
  ASSERT_EQ(after.size(), 5u);
  for (const auto& c : after) {
    // No old card may be in the new hand, so all five were really replaced.
    EXPECT_EQ(before.count(c->mCardStr), 0u) << c->mCardStr << " stayed";
    EXPECT_TRUE(c->getFaceUp());
  }
}

TEST_F(TableButtonsTest, AfterFoldingTheSkipIsOfferedOrStartsByItself) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "skip setting on" : "skip setting off");
    freshStart();
    setSetting(poker::Setting::GAME_SKIP, automatic ? 1 : 0);
    auto scene = openTable();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
    harness->tapOn(*scene->director().getBettingButtonManager().button(BettingButtonManager::FOLD));
    auto& skip = scene->director().getGameSkipButtonManager();
    if (!automatic) {
      // With the setting off the player must tap the button; with it on no tap is made. Both paths
      // meet at the wait for isSkipping below.
      ASSERT_TRUE(runUntil([&] { return shown(skip.executeButton().get()); }, 5));
      const auto area = scene->getGameArea();
      // Lets the button reach its final place before its position is read.
      harness->wait(0.5);
      EXPECT_NEAR(skip.executeButton()->x(), 0.3 * area.width, 1e-6);
      EXPECT_NEAR(skip.executeButton()->y(), 0.8 * area.height + ButtonManager::DELTA_Y, 1e-6);
      EXPECT_FALSE(scene->director().isSkipping());
      harness->tapOn(*skip.executeButton());
    }
    ASSERT_TRUE(runUntil([&] { return scene->director().isSkipping(); }, 5));
    EXPECT_TRUE(skip.popup()->isShownOnTop());
    EXPECT_EQ(skip.popup()->titleTextField()->text(), "スキップ中");
    // The rest of the round is over at once; the showdown ends the skip.
    ASSERT_TRUE(
        runUntil([&] { return scene->director().getEngineState() == poker::PokerGameEngine::STATE_ROUND_END; }, 3));
    ASSERT_TRUE(runUntil([&] { return !scene->director().isSkipping(); }, 3));
    // One more frame after the flag falls gives the popup time to leave the screen.
    harness->step();
    EXPECT_FALSE(skip.popup()->isShownOnTop());
    EXPECT_FALSE(shown(skip.executeButton().get()));
  }
}

TEST_F(TableButtonsTest, SkipButtonKeepsItsOwnPlaceAfterAResize) {
  auto scene = openTable();
  ASSERT_TRUE(scene);
  harness->runScript("resize 640 960\n");
  harness->step(2);
  auto& skip = scene->director().getGameSkipButtonManager();
  // Shown directly, with no fold before it, since the place is all that matters here. The area is
  // read after the resize, so a position kept from the old height would fail.
  skip.show();
  const auto area = scene->getGameArea();
  EXPECT_NEAR(skip.executeButton()->x(), 0.3 * area.width, 1e-6);
  EXPECT_NEAR(skip.executeButton()->y(), 0.8 * area.height + ButtonManager::DELTA_Y, 1e-6);
}

}  // namespace
