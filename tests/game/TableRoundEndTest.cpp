// The showdown, the next-round button and the game result on the whole app, headless.
#include "Translate.h"
#include "ane/FakePlatform.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "game/GameLayer.h"
#include "game/TableSceneFixture.h"
#include "game/view/CardViewManager.h"
#include "game/view/GameCompletePopup.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/infoView/PokerHandView.h"
#include "platform/core/Browser.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/util/Common.h"

namespace {

using poker::GameScene;
using poker::PokerGameEngine;

// The colours expected at a seat: yellow for a winner's hand name and winnings, white for the hand
// name of the others.
constexpr std::uint32_t YELLOW = 0xFFFF00;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Fixture that shows round and game results without playing for them: openQuiet() brings the table
// to a quiet point, reply() wraps a made-up result, and the test hands it to the animation
// manager. The sounds are read back through played().
class TableRoundEndTest : public TableSceneFixture {
 protected:
  // The table at the human's first betting turn, its buttons closed again,
  // so that a made-up reply can be shown.
  std::shared_ptr<GameScene> openQuiet() {
    // Null when the table doesn't open or the human's turn doesn't come, so callers assert on the
    // result first.
    auto scene = openTable();
    if (!scene || !runToHumanInput(poker::HumanInput::BETTING)) return nullptr;
    scene->director().closeHumanInput();
    return scene;
  }
  // Builds the command the engine would have answered, with a state, a success flag and the game
  // info. The engine is not asked, so its own state and scores stay as they were.
  static poker::JsonCmd reply(const std::string& state, std::shared_ptr<poker::RecvDataSubGameInfo> info) {
    auto record = std::make_shared<poker::RecvDataBettingAction>();
    record->gameInfo = std::move(info);
    poker::JsonCmd cmd = poker::JsonCmd::create("ba");
    cmd.engineState = state;
    cmd.result = true;
    cmd.recvData = record;
    return cmd;
  }
  // Matches the name up to its first dot anywhere in a played path, so "conga01.mp3" is found as
  // "conga01" whatever the extension. A name without a dot is matched whole. Plays add up, so a
  // test clears them before the part it listens to.
  bool played(const std::string& name) const {
    for (const auto& p : sound->plays) {
      if (p.path.find(name.substr(0, name.find('.'))) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(TableRoundEndTest, SplitPotShowsTwoYellowHandsAndTwoWinningsAndTurnsOnlyTheOpponents) {
  auto scene = openQuiet();
  ASSERT_TRUE(scene);
  auto& seats = scene->director().getPlayerViewManager();
  ASSERT_EQ(seats.getPlayersNum(), 4);
  // A folded opponent is turned too; the human's cards are never turned.
  seats.getPlayerById(1)->setFold(true);
  // A copy of the list, so the same cards are checked after the animation.
  const auto humanCards = human()->getCards();
  // Turned face down on purpose: if the animation turned the human's cards as well, this one would
  // be face up at the end.
  humanCards[0]->setFaceUp(false);
  const std::string lit = seats.getPlayerById(2)->getCards()[3]->mCardStr;

  auto info = std::make_shared<poker::RecvDataSubGameInfo>();
  // The winner list holds seat ids, while the lists below it have one entry for each seat, indexed
  // by id. Here seats 0 and 2 split the pot, and the second card of seat 0 and the fourth of seat
  // 2 are to be lit.
  info->winnerListIds = std::vector<std::int32_t>{0, 2};
  info->handNameList = std::vector<std::string>{"ツーペア", "フォールド", "ツーペア", "ワンペア"};
  info->hilightCardsList = std::vector<std::vector<std::string>>{{humanCards[1]->mCardStr}, {}, {lit}, {}};
  info->gameScoreList = std::vector<std::int32_t>{3250, 2850, 3250, 2650};
  info->winnerScore = 300;
  sound->plays.clear();
  auto& am = scene->director().getAnimationManager();
  am.execute({am.roundEndAnimation()}, reply(PokerGameEngine::STATE_ROUND_END, info), nullptr);
  // Long enough for the turned cards, the hand names and the winnings to be in place. The sequence
  // itself is still open after it.
  harness->wait(3.5);

  for (int id = 0; id < 4; ++id) {
    SCOPED_TRACE(id);
    auto seat = seats.getPlayerById(id);
    const bool winner = id == 0 || id == 2;
    const auto& hand = *seat->getHandView().text();
    EXPECT_TRUE(shown(&seat->getHandView()));
    EXPECT_EQ(hand.text(), (*info->handNameList)[static_cast<std::size_t>(id)]);
    EXPECT_EQ(hand.color(), winner ? YELLOW : WHITE);
    // Not by colour alone: a winner's name is starred, left of it.
    auto& mark = *seat->getHandView().winnerMark();
    auto& name = *seat->getHandView().text();
    EXPECT_EQ(shown(&mark), winner);
    if (winner) {
      // Being further left is not enough, as the star could still reach into the name. So the
      // glyph rectangles of both texts are brought into one coordinate space, where they must not
      // meet.
      EXPECT_LT(mark.getBounds(&seat->getHandView()).x, name.getBounds(&seat->getHandView()).x);
      EXPECT_FALSE(mark.getTransformationMatrix(nullptr)
                       .transformRect(mark.glyphBounds())
                       .intersects(name.getTransformationMatrix(nullptr).transformRect(name.glyphBounds())));
    }
    EXPECT_EQ(shown(&seat->getBetView()), winner);
    if (winner) {
      // Each winner shows the whole winnerScore; the view doesn't divide it by the number of
      // winners.
      EXPECT_EQ(seat->getBetView().text()->text(), "+300");
      EXPECT_EQ(seat->getBetView().text()->color(), YELLOW);
    }
    EXPECT_EQ(seat->getPlayerInfoView().scoreText()->text(),
              poker::Common::getCommaNumber((*info->gameScoreList)[static_cast<std::size_t>(id)]));
    if (id != 0) {
      for (const auto& c : seat->getCards())
        EXPECT_TRUE(c->getFaceUp()) << c->mCardStr;
    }
  }
  EXPECT_FALSE(humanCards[0]->getFaceUp()) << "the human's own cards are not turned";
  EXPECT_TRUE(humanCards[1]->isHighlight());
  EXPECT_TRUE(scene->director().getCardViewManager().getCardViewFromString(lit)->isHighlight());
  // A card left out of the lists, as proof that lighting isn't applied to the whole hand.
  EXPECT_FALSE(humanCards[2]->isHighlight());
  // The human, seat 0, is one of two winners, and a shared win counts as a win for the sound.
  EXPECT_TRUE(played(poker::RoundEndAnimation::WIN_SOUND));
  EXPECT_FALSE(played(poker::RoundEndAnimation::LOSE_SOUND));

  // The next-round button, at its place on top of the table, starts the next round.
  auto button = am.roundEndAnimation()->nextRoundButton();
  ASSERT_TRUE(shown(button.get()));
  EXPECT_EQ(button->text(), "次のラウンド");
  // The place is a share of the game area, 80% across and 90% down, not a fixed point.
  EXPECT_NEAR(button->x(), 0.8 * scene->getGameArea().width, 1e-9);
  EXPECT_NEAR(button->y(), 0.9 * scene->getGameArea().height, 1e-9);
  EXPECT_EQ(button->parent(), static_cast<display::DisplayObjectContainer*>(scene->getGameLayer().get()));
  EXPECT_TRUE(am.isRunning()) << "the sequence stays open until the button";
}

TEST_F(TableRoundEndTest, NextRoundButtonBringsTheRoundEndAdAndTakesItAway) {
  // Native ads run on iOS only.
  testsupport::Installed<platform::DeviceManufacturer, platform::FixedDeviceManufacturer> ios(
      std::make_shared<platform::FixedDeviceManufacturer>(fakes::IOS));
  auto extension = std::make_shared<fakes::RecordingExtension>();
  // The recording bridge has to be in place before the table opens, so that calls made while it
  // loads are logged too.
  testsupport::Installed<platform::NativeExtension, fakes::RecordingExtension> bridge(extension);
  auto scene = openQuiet();
  ASSERT_TRUE(scene);
  auto info = std::make_shared<poker::RecvDataSubGameInfo>();
  info->winnerListIds = std::vector<std::int32_t>{1};
  info->handNameList = std::vector<std::string>{"ワンペア", "ツーペア", "ワンペア", "ワンペア"};
  auto& am = scene->director().getAnimationManager();
  am.execute({am.roundEndAnimation()}, reply(PokerGameEngine::STATE_ROUND_END, info), nullptr);
  harness->wait(3.5);
  const std::string slot = poker::PokerAdConfig::NATIVE_AD_ROUND_END();
  // Keeps the native ad calls for this one slot, in the order made. The arguments are tested for
  // being empty before the first is read, since other calls may carry none.
  auto slotCalls = [&] {
    std::vector<std::string> out;
    for (const auto& c : extension->log->calls) {
      if (c.operation.find("NativeAd") != std::string::npos && !c.arguments.empty() && c.arguments[0] == slot)
        out.push_back(c.operation);
    }
    return out;
  };
  const auto shownCalls = slotCalls();
  // An assertion and not an expectation, because the next check steps back two entries from the
  // end.
  ASSERT_GE(shownCalls.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(shownCalls.end() - 2, shownCalls.end()),
            (std::vector<std::string>{"AdMobNativeAdLoad", "AdMobNativeAdShow"}));
  // The last entry of the whole log, not just of this slot, so no other call may follow the show.
  const auto& show = extension->log->calls.back();
  EXPECT_EQ(show.arguments, (nlohmann::json::array({slot, 67, 165, 185, 120, 0.7, "000000"})));

  // Cleared so that the calls below are those the tap has caused.
  extension->log->calls.clear();
  harness->tapOn(*am.roundEndAnimation()->nextRoundButton());
  // The touch resumes the table first (its slots resume), then the button leaves.
  const auto goneCalls = slotCalls();
  const auto hide = std::find(goneCalls.begin(), goneCalls.end(), "AdMobNativeAdHide");
  // Both steps are needed before reading hide + 1: the hide must be found, and it must not be the
  // last call.
  ASSERT_TRUE(hide != goneCalls.end() && hide + 1 != goneCalls.end());
  EXPECT_EQ(*(hide + 1), "AdMobNativeAdLoad");
  // The app goes while the recording bridge and the iOS device are still installed, since both are
  // locals that end with this test.
  app.reset();
}

TEST_F(TableRoundEndTest, LosingSeatHearsTheLosingSound) {
  auto scene = openQuiet();
  ASSERT_TRUE(scene);
  auto info = std::make_shared<poker::RecvDataSubGameInfo>();
  // Seat 3 wins alone. The human is seat 0 and so hears the loser's sound. Highlights and scores
  // are left unset, and the sequence has to get as far as the sound without them.
  info->winnerListIds = std::vector<std::int32_t>{3};
  info->handNameList = std::vector<std::string>{"ワンペア", "ワンペア", "ワンペア", "ツーペア"};
  info->winnerScore = 200;
  sound->plays.clear();
  auto& am = scene->director().getAnimationManager();
  am.execute({am.roundEndAnimation()}, reply(PokerGameEngine::STATE_ROUND_END, info), nullptr);
  harness->wait(3.5);
  EXPECT_TRUE(played(poker::RoundEndAnimation::LOSE_SOUND));
  EXPECT_FALSE(played(poker::RoundEndAnimation::WIN_SOUND));
}

TEST_F(TableRoundEndTest, FiveSeatResultPopupRanksEveryoneAndTableTouchesToggleIt) {
  // Installed in place of the real browser, so the share button's address is recorded and nothing
  // is opened.
  auto browser = std::make_shared<testsupport::RecordingBrowser>();
  testsupport::Installed<platform::Browser, testsupport::RecordingBrowser> installed(browser);
  setSetting(poker::Setting::PLAYER_NUM, 5);
  auto scene = openQuiet();
  ASSERT_TRUE(scene);
  auto& seats = scene->director().getPlayerViewManager();
  ASSERT_EQ(seats.getPlayersNum(), 5);
  auto info = std::make_shared<poker::RecvDataSubGameInfo>();
  // Both lists run by place and not by seat: rankIds[0] = 2 puts seat 2 first with 4100, and
  // rankIds[1] = 0 puts the human second with 3300.
  info->rankIds = std::vector<std::int32_t>{2, 0, 4, 1, 3};
  info->gameScoreListByRank = std::vector<std::int32_t>{4100, 3300, 3000, 2500, 1100};
  info->totalScore = 3300;
  info->isTotalScoreUpdating = true;
  info->currentFirstRenzokuNum = 0;
  auto& am = scene->director().getAnimationManager();
  am.execute({am.gameEndAnimation()}, reply(PokerGameEngine::STATE_GAME_END, info), nullptr);

  auto popup = am.gameEndAnimation()->popup();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->getPopupParent(), scene.get());
  EXPECT_FALSE(popup->isModal());
  EXPECT_EQ(popup->alpha(), 0) << "it fades in after a second";
  const char* places[] = {"1位", "2位", "3位", "4位", "5位"};
  ASSERT_EQ(popup->rows().size(), 5u);
  for (std::size_t p = 0; p < 5; ++p) {
    EXPECT_EQ(popup->rows()[p][0]->text(), places[p]);
    EXPECT_EQ(popup->rows()[p][1]->text(), seats.getPlayerById((*info->rankIds)[p])->getName());
  }
  EXPECT_EQ(popup->rows()[1][1]->text(), "You");
  EXPECT_TRUE(popup->recordText()->visible());

  // Before the fade-in the table takes no toggling touches.
  harness->tap(300, 470);
  EXPECT_TRUE(popup->visible());
  harness->wait(1.2);
  EXPECT_EQ(popup->alpha(), 1);
  EXPECT_TRUE(played("conga01.mp3"));

  harness->tap(300, 470);  // the table beside the popup
  EXPECT_FALSE(popup->visible());
  harness->tap(300, 470);
  EXPECT_TRUE(popup->visible());
  // After the tap beside it has brought the popup back, a touch on its body has to hide it just
  // the same.
  harness->tapOn(*popup->titleTextField());  // the popup's own body
  EXPECT_FALSE(popup->visible());
  harness->tap(300, 470);
  ASSERT_TRUE(popup->visible());

  // Its buttons keep their touches.
  ASSERT_EQ(popup->shareButtons().size(), 3u);
  // The tap has to do its own work, one address opened, without also counting as a touch that
  // hides the popup.
  harness->tapOn(*popup->shareButtons()[0]);
  EXPECT_TRUE(popup->visible());
  EXPECT_EQ(browser->urls().size(), 1u);
  harness->tapOn(*popup->okButton());
  EXPECT_TRUE(popup->visible());

  // Back from the score screen (when it is there), "次のゲーム" hides it and starts the next game.
  harness->wait(1);
  // The button may have put another scene on top. That one is popped, and the test goes on once
  // the same table, not a new one, is current again.
  if (table() != scene) {
    poker::SceneManager::instance().currentScene()->popScene();
    ASSERT_TRUE(runUntil([&] { return table() == scene; }, 5));
    harness->wait(1);
  }
  EXPECT_TRUE(popup->visible()) << "still there on return";
  harness->tapOn(*popup->cancelButton());
  // The popup has to be taken off its parent at once, not just made invisible as by the toggling
  // touches.
  EXPECT_FALSE(popup->getPopupParent());
  EXPECT_TRUE(runToHumanInput(poker::HumanInput::BETTING, 30)) << "a new game is played";
}

TEST_F(TableRoundEndTest, ResumedRoundEndShowsTheNextRoundButtonAtOnce) {
  setSetting(poker::Setting::GAME_SKIP, 1);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
  // With the skip setting on, a fold lets the rest of the round run without the human, so the
  // round's end comes soon.
  harness->tapOn(*scene->director().getBettingButtonManager().button(poker::BettingButtonManager::FOLD));
  // A plain pointer into the first table's animation manager; it must not be used once that table
  // is released below.
  auto* roundEnd = scene->director().getAnimationManager().roundEndAnimation();
  ASSERT_TRUE(runUntil([&] { return shown(roundEnd->nextRoundButton().get()); }, 10));
  // The hand names are copied as strings because the seats they come from go with the table.
  std::vector<std::string> hands;
  for (const auto& seat : scene->director().getPlayerViewManager().getPlayers())
    hands.push_back(seat->getHandView().text()->text());

  scene->replaceScene("MenuScene");  // leaving the table saves it
  // The test's own reference has to go too, or it would keep the old table alive after the scene
  // change.
  scene.reset();
  ASSERT_TRUE(runUntil([] { return !table(); }, 5));
  harness->wait(1);
  poker::SceneManager::instance().currentScene()->replaceScene(GameScene::NAME);
  ASSERT_TRUE(runUntil([] { return table() && table()->isLoaded(); }, 10));
  harness->step();
  // A new table object, filled from the save. State, button and hand names are therefore read from
  // it afresh.
  auto resumed = table();
  EXPECT_EQ(resumed->director().getEngineState(), PokerGameEngine::STATE_ROUND_END);
  EXPECT_TRUE(shown(resumed->director().getAnimationManager().roundEndAnimation()->nextRoundButton().get()));
  std::vector<std::string> resumedHands;
  for (const auto& seat : resumed->director().getPlayerViewManager().getPlayers())
    resumedHands.push_back(seat->getHandView().text()->text());
  EXPECT_EQ(resumedHands, hands);

  harness->tapOn(*resumed->director().getAnimationManager().roundEndAnimation()->nextRoundButton());
  // No stage means that the button has left the display list, and not that it is merely hidden.
  EXPECT_FALSE(resumed->director().getAnimationManager().roundEndAnimation()->nextRoundButton()->stage());
  EXPECT_TRUE(runToHumanInput(poker::HumanInput::BETTING, 30)) << "the next round is played";
}

// Seven and eight places on squat screens: the popup is fitted to the screen
// below the header, shown there or carried over by a resize.
TEST_F(TableRoundEndTest, ResultPopupOfSevenAndEightPlacesFitsSquatScreens) {
  // Six combinations, each on a fresh start, so no popup, score or screen size is carried from one
  // to the next.
  for (const int n : {7, 8}) {
    for (const char* size : {"1536 2048", "768 1024", "640 960"}) {
      SCOPED_TRACE(testing::Message() << n << " seats at " << size);
      freshStart();
      setSetting(poker::Setting::PLAYER_NUM, n);
      auto scene = openQuiet();
      ASSERT_TRUE(scene);
      // The resize comes before the result is shown, and the short wait lets the layout follow it.
      ASSERT_TRUE(harness->runScript(std::string("resize ") + size + "\nwait 0.05\n").ok);
      auto info = std::make_shared<poker::RecvDataSubGameInfo>();
      std::vector<std::int32_t> ids, scores;
      // Seat i takes place i with 100 points less for each place: 5000 for the first, down to 4300
      // for the eighth.
      for (int i = 0; i < n; ++i) {
        ids.push_back(i);
        scores.push_back(5000 - 100 * i);
      }
      info->rankIds = ids;
      info->gameScoreListByRank = scores;
      info->totalScore = 5000;
      auto& am = scene->director().getAnimationManager();
      am.execute({am.gameEndAnimation()}, reply(PokerGameEngine::STATE_GAME_END, info), nullptr);
      harness->wait(1.2);
      auto popup = am.gameEndAnimation()->popup();
      ASSERT_TRUE(popup);
      ASSERT_EQ(popup->rows().size(), static_cast<std::size_t>(n));
      // Read after the resize, as these are the limits for every check below.
      const double w = harness->stage().stageWidth(), h = harness->stage().stageHeight();
      // Compares bounds in stage coordinates with all four edges of the screen. Touching an edge
      // is allowed.
      auto inside = [&](const display::DisplayObject& o, const std::string& what) {
        const display::Rectangle b = o.getBounds(nullptr);
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= w && b.bottom() <= h)
            << what << " at " << b.x << ", " << b.y << " to " << b.right() << ", " << b.bottom() << " on " << w << "x"
            << h;
      };
      inside(*popup->background(), "the popup");
      inside(*popup->titleTextField(), "the title");
      // The place label stands for its row: a row that runs off the top or bottom takes its label
      // with it.
      for (const auto& row : popup->rows())
        inside(*row[0], row[0]->text());
      inside(*popup->okButton(), "the score button");
      inside(*popup->cancelButton(), "the next-game button");
      // The header's items draw over anything that reaches up into their strip.
      const double top = popup->background()->getBounds(nullptr).y;
      for (const char* item : {"menuButtonMC", "newButtonMC", "settingButton2MC", "helpButton2MC"}) {
        const auto header = scene->element(item);
        ASSERT_TRUE(header) << item;
        EXPECT_LE(header->getBounds(nullptr).bottom(), top) << item << " reaches the popup's top";
      }
    }
  }
}

// A resize at the round's end and the game's end: the next-round button, the
// stock and the result popup's buttons follow the new screen.
TEST_F(TableRoundEndTest, RoundEndAndGameEndFollowAResize) {
  // Two rounds are the fewest that show both ends apart: the first ends with the next-round
  // button, the second with the game result.
  setRule(poker::Rule::ROUND_NUM, 2);
  setSetting(poker::Setting::PLAYER_NUM, 8);
  setSetting(poker::Setting::GAME_SPEED, 300);
  auto scene = openTable();
  ASSERT_TRUE(scene);
  auto& director = scene->director();
  auto& am = director.getAnimationManager();
  // Taps a button only when it is shown, touchable and the UI timeline has nothing pending. The
  // conditions are asked again for each button, because the tap before may have changed them.
  auto tapOffer = [&] {
    for (const auto i : {poker::BettingButtonManager::CHECK, poker::BettingButtonManager::CALL}) {
      const auto* b = director.getBettingButtonManager().button(i).get();
      if (shown(b) && b->touchable() && !director.getUITimeline()->hasPending()) harness->tapOn(*b);
    }
    const auto* keep = director.getChangeButtonManager().passButton().get();
    if (shown(keep) && keep->touchable() && !director.getUITimeline()->hasPending()) harness->tapOn(*keep);
  };
  // The condition itself plays the game: runUntil calls it again and again, and each call taps
  // what is offered before it looks for the button.
  ASSERT_TRUE(runUntil(
      [&] {
        tapOffer();
        return shown(am.roundEndAnimation()->nextRoundButton().get());
      },
      120));
  // The stock: the cards left on the game layer.
  auto stockTop = [&]() -> const display::DisplayObject* {
    for (const auto& card : director.getCardViewManager().getCards()) {
      if (card->parent() == scene->getGameLayer().get()) return card.get();
    }
    return nullptr;
  };
  ASSERT_TRUE(stockTop());
  // The position is kept as a number, since the card itself is moved by the resize.
  const double stockBefore = stockTop()->y();
  ASSERT_TRUE(harness->runScript("resize 640 960\nwait 0.05\n").ok);
  const double h = harness->stage().stageHeight();
  const auto next = am.roundEndAnimation()->nextRoundButton()->getBounds(nullptr);
  EXPECT_LE(next.bottom(), h) << "the next-round button stays on the screen";
  EXPECT_LT(stockTop()->y(), stockBefore) << "the stock moves up with the shorter game area";
  // Starts the second and last round, so the next stop is the game result.
  harness->tapOn(*am.roundEndAnimation()->nextRoundButton());

  ASSERT_TRUE(harness->runScript("resize 640 1136\nwait 0.05\n").ok);
  ASSERT_TRUE(runUntil(
      [&] {
        tapOffer();
        // The popup may be null or without a parent before the game ends, so both are tested
        // first. An alpha of 1 means that its fade-in is over.
        const auto popup = am.gameEndAnimation()->popup();
        return popup && popup->getPopupParent() && popup->alpha() == 1;
      },
      120));
  // This time the popup is already open, so it has to be laid out again and not just built for the
  // right size.
  ASSERT_TRUE(harness->runScript("resize 1536 2048\nwait 0.05\n").ok);
  const auto popup = am.gameEndAnimation()->popup();
  for (const auto* b : {popup->okButton().get(), popup->cancelButton().get()}) {
    const auto at = b->getBounds(nullptr);
    EXPECT_LE(at.bottom(), harness->stage().stageHeight()) << b->text() << " is cut off";
    EXPECT_GE(at.y, 0) << b->text();
  }
}

}  // namespace

namespace {

// Plays whole games by taps only, as a player with the mouse would: check or
// call, keep the hand, the next-round button, "次のゲーム".
class WholeGameByTapsTest : public TableSceneFixture {
 protected:
  // Taps whatever the table offers; false when nothing is offered.
  bool tapTheOffer(GameScene& scene) {
    // At most one tap for each call: every branch returns after its tap, because the tap can
    // change what is offered next. Check and call come first, then keeping the hand, the
    // next-round button and the result popup.
    auto& betting = scene.director().getBettingButtonManager();
    for (const auto i : {poker::BettingButtonManager::CHECK, poker::BettingButtonManager::CALL}) {
      const auto* b = betting.button(i).get();
      // Besides being shown and touchable, the button has to wait until the UI timeline has
      // nothing pending, so no tap lands in the middle of a scheduled change.
      if (shown(b) && b->touchable() && !scene.director().getUITimeline()->hasPending()) {
        harness->tapOn(*b);
        return true;
      }
    }
    const auto* keep = scene.director().getChangeButtonManager().passButton().get();
    if (shown(keep) && keep->touchable() && !scene.director().getUITimeline()->hasPending()) {
      harness->tapOn(*keep);
      return true;
    }
    const auto* next = scene.director().getAnimationManager().roundEndAnimation()->nextRoundButton().get();
    // The next-round button needs no more than to be shown; touchability and the timeline are not
    // asked here.
    if (shown(next)) {
      harness->tapOn(*next);
      return true;
    }
    const auto popup = scene.director().getAnimationManager().gameEndAnimation()->popup();
    // The popup is left alone until it has a parent and its fade-in has reached alpha 1. Its
    // cancel button then starts the next game.
    if (popup && popup->getPopupParent() && popup->alpha() == 1) {
      harness->tapOn(*popup->cancelButton());
      return true;
    }
    return false;
  }
};

TEST_F(WholeGameByTapsTest, EveryRuleShapeIsPlayableToTheNextGame) {
  struct Case {
    int jokers;
    int bettingRounds;
    int seats;
  };
  // Each entry is jokers, nBr and seats. Together they cover no joker, one and two, tables from 2
  // to 8 seats, and the nBr of -1 that puts the exchange first.
  const Case cases[] = {{0, 1, 2}, {2, 3, 8}, {1, -1, 5}, {2, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jokers << " jokers, nBr " << c.bettingRounds << ", " << c.seats << " seats");
    // Needed for each case, because the wait below expects the count of complete games to be
    // exactly 1.
    freshStart();
    setRule(poker::Rule::ROUND_NUM, 2);
    setRule(poker::Rule::JOKER_NUM, c.jokers);
    setRule(poker::Rule::BETTING_ROUND_NUM, c.bettingRounds);
    setSetting(poker::Setting::PLAYER_NUM, c.seats);
    setSetting(poker::Setting::GAME_SPEED, 300);
    auto scene = openTable();
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->director().getPlayerViewManager().getPlayersNum(), c.seats);
    // Until the first game is complete and the next one has begun.
    const bool done = runUntil(
        [&] {
          tapTheOffer(*scene);
          // The count alone is not enough: it may reach 1 while the result is still on show. The
          // engine must also have left STATE_GAME_END, which takes the tap on the popup's button.
          return poker::Score::i().get(poker::Score::GAME_COMPLETE_NUM) == 1 &&
                 scene->director().getEngineState() != PokerGameEngine::STATE_GAME_END;
        },
        600);
    ASSERT_TRUE(done) << "state " << scene->director().getEngineState();
    // Asked once more after the change of games, so the next game has to keep the same number of
    // seats.
    EXPECT_EQ(scene->director().getPlayerViewManager().getPlayersNum(), c.seats);
  }
}

}  // namespace
