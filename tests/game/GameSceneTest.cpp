/*
 * Plays the poker table through the real app and checks what the scene shows against what the
 * engine reports. A typical test enters the table, steps frames with runUntil() until the human's
 * betting turn opens, makes a move through the director and then looks at seats, cards, timelines,
 * sounds or the saved record. The layout tests skip the game and hand made-up player records
 * straight to the seat manager. Others leave, hide, close or signal the app and read the saved
 * state back. Time is counted in frames of 1/30 s, so durations are checked to within a frame or
 * so.
 */
#include "game/GameScene.h"

#include <cmath>
#include <csignal>
#include <numbers>

#include "Translate.h"
#include "common/TimeLineCustom.h"
#include "game/GameLayer.h"
#include "game/TableFixture.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/ChangeActionAnimation.h"
#include "game/view/infoView/BettingActionView.h"
#include "game/view/infoView/BotView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "platform/InputEvent.h"
#include "platform/QuitSignals.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"
#include "widgets/Popup.h"

namespace {

using poker::GameScene;
using poker::PokerGameEngine;

// Adds readers for sounds, hands and the saved record to the table fixture; the parameterised
// suites below build on it.
class GameSceneTest : public TableFixture {
 protected:
  // Audible plays of a sound (a muted table plays at volume 0).
  int plays(const std::string& name) const {
    int n = 0;
    // The name may match any part of the path, so it has to be specific enough not to count a
    // second sound whose name contains it.
    for (const auto& p : sound->plays)
      n += p.path.find(name) != std::string::npos && p.volume > 0;
    return n;
  }
  // Returns the card names in hand order as plain strings, so a hand can still be compared after
  // the table has been left and entered again.
  static std::vector<std::string> cardsOf(const poker::PlayerView& seat) {
    std::vector<std::string> out;
    for (const auto& c : seat.getCards())
      out.push_back(c->mCardStr);
    return out;
  }
  // The human's move in a betting turn: check when allowed, else call.
  static void checkOrCall(GameScene& scene) {
    const std::string state = scene.director().getEngineState();
    scene.director().move("check");
    // A refused check changes neither the engine state nor the open turn, and only then is the
    // call made. Once a check is accepted at least one of the two has changed, so the human does
    // not move twice.
    if (scene.director().getEngineState() == state && humanBetting(scene)) scene.director().move("call");
  }
  // Gives "" when there is no record, no game in it or no state in the game, so an empty answer
  // reads as "nothing saved".
  static std::string savedState() {
    const auto record = platform::Records::current().read(PokerGameEngine::SAVE_RECORD);
    if (!record.is_object() || !record.contains(PokerGameEngine::SAVE_FIELD)) return "";
    return record[PokerGameEngine::SAVE_FIELD].value("mState", "");
  }
};

TEST_F(GameSceneTest, ANewGameDealsAroundTheTableAndOpensTheHumansBettingTurn) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  // runUntil() gives up after a time limit and returns false, so a table that never reaches the
  // turn fails here instead of hanging.
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  EXPECT_EQ(scene->director().getEngineState(), PokerGameEngine::STATE_WAIT_BETTING);
  auto& seats = scene->director().getPlayerViewManager();
  ASSERT_EQ(seats.getPlayersNum(), 4);
  EXPECT_EQ(seats.getCurrentPlayerView(), seats.getHumanPlayer());
  EXPECT_TRUE(seats.getHumanPlayer()->isTurn());
  for (const auto& seat : seats.getPlayers()) {
    ASSERT_EQ(seat->getCards().size(), 5u) << seat->getName();
    for (const auto& card : seat->getCards()) {
      // A dealt card is a child of its seat and no longer of the table, so it moves, turns and
      // scales with the seat.
      EXPECT_EQ(card->parent(), seat.get());
      EXPECT_EQ(card->getFaceUp(), seat->isHuman()) << card->mCardStr;
    }
    EXPECT_TRUE(seat->getPlayerInfoView().visible());
  }
  EXPECT_TRUE(seats.getBotView().visible());
  EXPECT_GT(std::stoi(seats.getBotView().text()->text()), 0) << "the antes are in the pot";
  EXPECT_TRUE(seats.getRoundText().visible());
  EXPECT_EQ(seats.getRoundText().text(), poker::_("{0}/{1}ラウンド", 1, 10));
  EXPECT_EQ(plays("small-bell02"), 1) << "the round title";
  EXPECT_EQ(plays("cardFan1"), 1) << "the deal";
  EXPECT_EQ(plays("kachi38"), 2) << "the ante and the betting titles";
}

TEST_F(GameSceneTest, AfterTheHumanFoldsTheComputersPlayTheRoundToItsEnd) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  auto human = scene->director().getPlayerViewManager().getHumanPlayer();
  scene->director().move("fold");
  // Checked without stepping a frame in between: the buttons must close within the move itself, or
  // a second tap could send another one.
  EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::NONE) << "closed at once";
  // The computers still take their normal pauses here, hence the long limit of 120 s.
  ASSERT_TRUE(runUntil([&] { return scene->director().getEngineState() == PokerGameEngine::STATE_ROUND_END; }, 120));
  EXPECT_TRUE(human->isFold());
  EXPECT_TRUE(scene->director().getHumanPlayerComplete());
  for (const auto& card : human->getCards())
    EXPECT_TRUE(card->isGray());
  EXPECT_TRUE(human->getFoldView().visible());
  EXPECT_EQ(human->getFoldView().text()->text(), poker::_("フォールド"));
}

TEST_F(GameSceneTest, WithTheSkipSettingOnAFoldFastForwardsTheRound) {
  for (const int skip : {0, 1}) {
    storeSettings({{"skipG", skip}});
    auto scene = enterTable();
    ASSERT_TRUE(scene);
    // The table resumes the game it was left in, and after the first pass that is one where the
    // human has folded. A new game gives each pass a fresh betting turn.
    scene->onNew(false);
    ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
    scene->director().move("fold");
    const auto timeScale = [&] { return scene->director().getAnimationTimeline()->timeScale(); };
    if (!skip) {
      // Eight frames at 30 a second are about 0.27 s.
      harness->step(8);  // longer than the fold's animation and the delay before a speed-up
      EXPECT_FALSE(scene->director().isSkipping());
      EXPECT_DOUBLE_EQ(timeScale(), 1.0);
      continue;
    }
    // Skipping starts once the fold's animation is over, the speed-up 50 ms later; at that speed
    // the rest of the round may be over (and skipping ended) within the next frame.
    ASSERT_TRUE(runUntil([&] { return scene->director().isSkipping(); }, 0.3));
    // 0.1 s is three frames, enough to cover the 50 ms delay.
    ASSERT_TRUE(runUntil([&] { return timeScale() == poker::TableDirector::SKIP_TIME_SCALE; }, 0.1));
    // A few frames a move instead of half a second and more.
    EXPECT_TRUE(runUntil([&] { return scene->director().getEngineState() == PokerGameEngine::STATE_ROUND_END; }, 3));
  }
}

TEST_F(GameSceneTest, ARefusedMoveChangesNothing) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  scene->director().move("nonsense");
  EXPECT_TRUE(humanBetting(*scene)) << "the buttons stay open";
  // A pending entry here would mean that the table had gone on to the next move in spite of the
  // refusal.
  EXPECT_FALSE(scene->director().getMainTimeline()->hasPending());
}

// A stored speed setting in percent and the time factor the table should make of it.
struct SpeedCase {
  int stored;
  double factor;
};

class ComputerPauseTest : public GameSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ComputerPauseTest, LastsHalfASecondDividedByTheSpeedFactor) {
  storeSettings({{"gSpeed", GetParam().stored}});
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  // Measures the first pause in frames: start is the frame where the main timeline first has
  // something pending, and measured is the distance to the first frame where it has nothing. The
  // loop ends at the first measurement or after 30 * 60 frames, one minute.
  int frame = 0, start = -1, measured = -1;
  for (; frame < 30 * 60 && measured < 0; ++frame) {
    const bool pending = scene->director().getMainTimeline()->hasPending();
    if (pending && start < 0) start = frame;
    if (!pending && start >= 0) measured = frame - start;
    // The human's turns are answered as they come, otherwise the game would stand still before a
    // computer seat gets to move.
    if (humanBetting(*scene)) checkOrCall(*scene);
    harness->step();
  }
  // measured is still -1 if no pause began and ended within the minute.
  ASSERT_GE(measured, 0) << "a computer seat moved";
  // At factor 1 the pause is 0.5 s or 15 frames, at factor 3 it is 5 frames. The frame grid can
  // shift either end, so 1.5 frames of difference are allowed.
  EXPECT_NEAR(measured / 30.0, 0.5 / GetParam().factor, 1.5 / 30);
  EXPECT_DOUBLE_EQ(scene->director().getMainTimeline()->timeScale(), GetParam().factor);
  EXPECT_DOUBLE_EQ(scene->director().getAnimationTimeline()->timeScale(), GetParam().factor);
  EXPECT_DOUBLE_EQ(scene->director().getUITimeline()->timeScale(), GetParam().factor);
}

// A stored 0 counts as normal speed; taken literally it would stop the timelines for good.
INSTANTIATE_TEST_SUITE_P(Speeds, ComputerPauseTest,
                         ::testing::Values(SpeedCase{100, 1}, SpeedCase{300, 3}, SpeedCase{90, 0.9}, SpeedCase{0, 1}));

// An expected position, size and angle. For seats x and y are fractions of the game area, for the
// cards of the fan they are units inside the seat.
struct Place {
  double x, y, scale, degrees;
};

TEST_F(GameSceneTest, SeatsSitAtTheirPlacesForTwoFiveAndEightSeats) {
  // Seat 0 is at the bottom in full size. The others follow up the left side, along the top from
  // left to right and down the right side, each turned to face the middle and drawn smaller.
  const std::map<int, std::vector<Place>> cases = {
      {2, {{0.5, 0.76, 1, 0}, {0.5, 0.03, 0.7, 180}}},
      {5, {{0.5, 0.76, 1, 0}, {0, 0.37, 0.7, 90}, {0.3, 0.03, 0.63, 180}, {0.7, 0.03, 0.63, 180}, {1, 0.37, 0.7, -90}}},
      {8,
       {{0.5, 0.76, 1, 0},
        {0, 0.50333, 0.56, 90},
        {0, 0.23667, 0.56, 90},
        {0.1875, 0.03, 0.546, 180},
        {0.5, 0.03, 0.546, 180},
        {0.8125, 0.03, 0.546, 180},
        {1, 0.23667, 0.56, -90},
        {1, 0.50333, 0.56, -90}}},
  };
  startApp();
  ASSERT_TRUE(runToMenu());
  // The scene is fetched without being entered, so no game starts and the seats can be created
  // again for each count.
  auto scene = std::dynamic_pointer_cast<GameScene>(poker::SceneBase::getScene(GameScene::NAME));
  ASSERT_TRUE(scene);
  const double w = scene->getGameArea().width, h = scene->getGameArea().height;
  for (const auto& [n, places] : cases) {
    std::vector<poker::RecvDataSubPlayerInfo> records(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      records[static_cast<std::size_t>(i)].id = i;
      records[static_cast<std::size_t>(i)].type = i == 0 ? 1 : 2;
      records[static_cast<std::size_t>(i)].name = std::to_string(i);
    }
    auto& seats = scene->director().getPlayerViewManager();
    seats.createPlayers(records);
    ASSERT_EQ(seats.getPlayersNum(), n);
    for (int i = 0; i < n; ++i) {
      const auto& seat = *seats.getPlayers()[static_cast<std::size_t>(i)];
      const Place& p = places[static_cast<std::size_t>(i)];
      const double r = p.degrees * std::numbers::pi / 180;
      EXPECT_NEAR(seat.x(), p.x * w, 0.01) << n << " seats, seat " << i;
      EXPECT_NEAR(seat.y(), p.y * h, 0.01) << n << " seats, seat " << i;
      EXPECT_NEAR(seat.scaleX(), p.scale, 1e-9) << n << " seats, seat " << i;
      // Angles are compared by cosine and sine, so a seat turned by 180 degrees passes whether it
      // is stored as 180 or -180.
      EXPECT_NEAR(std::cos(seat.rotation()), std::cos(r), 1e-9) << n << " seats, seat " << i;
      EXPECT_NEAR(std::sin(seat.rotation()), std::sin(r), 1e-9) << n << " seats, seat " << i;
    }
  }
}

// With seven or eight seats the panel of an outer top seat reaches the panel
// of the side seat below it: that side panel moves to the other end of its seat.
// A long name at a top corner is moved in from the screen's side.
TEST_F(GameSceneTest, NoTwoNamePanelsOverlapAtAnySeatCountOnPhonesAndTablets) {
  startApp();
  ASSERT_TRUE(runToMenu());
  auto scene = std::dynamic_pointer_cast<GameScene>(poker::SceneBase::getScene(GameScene::NAME));
  ASSERT_TRUE(scene);
  auto& seats = scene->director().getPlayerViewManager();
  const auto* layer = scene->getGameLayer().get();
  // Long names and scores with the dealer's mark up at the top, and short ones.
  const std::pair<const char*, bool> namings[] = {{"Tsuyoshi", true}, {"Ren", false}, {"つよしさん", true}};
  for (const auto& [name, dealerOnTop] : namings) {
    for (int n = 2; n <= 8; ++n) {
      // Shown on a phone, then the screen turns into a tablet's and back.
      const char* sizes[] = {"640 1136", "1536 2048", "640 1136"};
      for (const char* size : sizes) {
        ASSERT_TRUE(harness->runScript(std::string("resize ") + size + "\nwait 0.1\n").ok);
        // The menu is still the current scene, so the resize alone does not lay out this table.
        scene->recalcLayout();  // as for the current scene on a resize
        if (size == sizes[0]) {
          std::vector<poker::RecvDataSubPlayerInfo> records(static_cast<std::size_t>(n));
          for (int i = 0; i < n; ++i) {
            auto& r = records[static_cast<std::size_t>(i)];
            r.id = i;
            r.type = i == 0 ? 1 : 2;
            r.name = name;
            r.gameScore = dealerOnTop ? 12950 : 50;
          }
          seats.createPlayers(records);
          // With 8 seats this is seat 5, the one at x = 0.8125 in the table of places above.
          seats.setDealer(dealerOnTop ? n - 3 : 0);  // n - 3: the rightmost top seat of 7 or 8
          seats.showPlayerViewInfo();
        }
        const auto& all = seats.getPlayers();
        for (const auto& seat : all) {
          // Both this check and the one below measure in the layer's coordinates, because a
          // panel's own numbers are relative to a turned and scaled seat.
          const display::Rectangle b = seat->getPlayerInfoView().textArea(layer);
          EXPECT_TRUE(b.x >= 0 && b.right() <= scene->getGameArea().width)
              << name << ", " << size << ", " << n << " seats: the panel of seat " << seat->getId() << " is off screen";
        }
        for (std::size_t a = 0; a < all.size(); ++a) {
          // b starts after a, so each pair is compared once and no panel with itself.
          for (std::size_t b = a + 1; b < all.size(); ++b) {
            EXPECT_FALSE(
                all[a]->getPlayerInfoView().textArea(layer).intersects(all[b]->getPlayerInfoView().textArea(layer)))
                << name << ", " << size << ", " << n << " seats: panels of seats " << a << " and " << b;
          }
        }
      }
    }
  }
}

TEST_F(GameSceneTest, NamePanelsOfFourSeatsAndTheHumansFanPoints) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  const auto& seats = scene->director().getPlayerViewManager().getPlayers();
  // Offsets inside the seat's own coordinates, in seat order, so the same direction on screen has
  // different signs for turned seats.
  const display::Point panels[] = {{-121.5, -57.6}, {-81, -72}, {108, -72}, {81, -82.8}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& info = seats[i]->getPlayerInfoView();
    EXPECT_NEAR(info.x(), panels[i].x, 1e-6) << "seat " << i;
    EXPECT_NEAR(info.y(), panels[i].y, 1e-6) << "seat " << i;
    // The panel undoes its seat's scale: on a seat drawn at 0.7 it has a scale of about 1.43.
    EXPECT_NEAR(info.scaleX() * seats[i]->scaleX(), 1, 1e-9) << "the panel keeps its size on screen";
  }
  // The fan is symmetric about the middle card, which lies at the origin. The outermost cards sit
  // 6.4 lower and lean 15.5 degrees to either side. The numbers are rounded to one decimal, hence
  // the tolerance of 0.05.
  const Place fan[] = {
      {-83.5, 6.4, 1, -15.5}, {-42.9, 1.7, 1, -7.9}, {0, 0, 1, 0}, {42.9, 1.7, 1, 7.9}, {83.5, 6.4, 1, 15.5}};
  const auto& cards = seats[0]->getCards();
  ASSERT_EQ(cards.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(cards[i]->x(), fan[i].x, 0.05) << i;
    EXPECT_NEAR(cards[i]->y(), fan[i].y, 0.05) << i;
    EXPECT_NEAR(cards[i]->rotation() * 180 / std::numbers::pi, fan[i].degrees, 0.05) << i;
    EXPECT_NEAR(cards[i]->scaleX(), cards[i]->getOrigScaleX(), 1e-9) << i;
  }
}

TEST_F(GameSceneTest, AnExchangeSendsTheCardsToTheStockAndLandsTheDrawnOnesInTheirFanPlaces) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  auto& seats = scene->director().getPlayerViewManager();
  auto& cards = scene->director().getCardViewManager();
  // Two cards of the stock that no seat holds.
  std::vector<std::string> stock;
  for (const auto& c : cards.getCards()) {
    // A card that lies directly on the game layer belongs to no seat. Four are enough: two for
    // each of the two exchanges below.
    if (c->parent() == scene->getGameLayer().get() && stock.size() < 4) stock.push_back(c->mCardStr);
  }
  ASSERT_EQ(stock.size(), 4u);
  // Seat 0 is the human, whose drawn cards end face up, and seat 1 a computer, whose cards stay
  // face down.
  for (const int id : {0, 1}) {
    auto seat = seats.getPlayerById(id);
    // A copy of the hand, because the seat's own list loses the given cards at once and they are
    // looked at again at the end.
    const auto before = seat->getCards();
    struct Rest {
      double x, y, rotation;
    };
    // The places are noted before the animation starts. The unselected position is used since a
    // selected card may stand out from its place in the fan.
    const Rest rest0{before[0]->mUnSelectedX, before[0]->mUnSelectedY, before[0]->rotation()};
    const Rest rest2{before[2]->mUnSelectedX, before[2]->mUnSelectedY, before[2]->rotation()};
    // The reply is written by hand and given straight to the animation, so the cards are known in
    // advance and the engine takes no part.
    auto change = std::make_shared<poker::RecvDataChange>();
    change->playerId = id;
    change->changeCards = {before[0]->mCardStr, before[2]->mCardStr};
    // Seat 0 takes stock cards 0 and 1, seat 1 takes 2 and 3, so no card is drawn twice.
    change->changedCards = {stock[static_cast<std::size_t>(2 * id)], stock[static_cast<std::size_t>(2 * id + 1)]};
    poker::JsonCmd reply = poker::JsonCmd::create("change");
    reply.recvData = change;
    reply.result = true;
    bool done = false;
    auto& am = scene->director().getAnimationManager();
    am.execute({am.changeActionAnimation()}, reply, [&](const poker::JsonCmd&) { done = true; });
    EXPECT_EQ(seat->getCards().size(), 3u) << "the given cards leave the hand at once";
    // The waits add up to 0.2, 0.3, 0.85 and 1.05 s, one just before and one just after each of
    // the two moments at 0.24 and 0.96 s.
    harness->wait(0.2);
    EXPECT_EQ(seat->getCards().size(), 3u) << "the hand changes at 0.24 s";
    harness->wait(0.1);
    ASSERT_EQ(seat->getCards().size(), 5u);
    // Drawn cards take over the indices of the given ones, 0 and 2, and are not added at the end
    // of the hand.
    EXPECT_EQ(cardsOf(*seat)[0], change->changedCards[0]);
    EXPECT_EQ(cardsOf(*seat)[2], change->changedCards[1]);
    harness->wait(0.55);
    EXPECT_FALSE(done) << "the last drawn card lands at 0.96 s";
    harness->wait(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(before[0]->parent(), nullptr) << "a given card is taken off the table";
    EXPECT_EQ(before[2]->parent(), nullptr);
    for (const auto& [index, restAt] : {std::pair{0, rest0}, std::pair{2, rest2}}) {
      const auto& drawn = seat->getCards()[static_cast<std::size_t>(index)];
      EXPECT_EQ(drawn->parent(), seat.get());
      EXPECT_NEAR(drawn->x(), restAt.x, 1e-6);
      EXPECT_NEAR(drawn->y(), restAt.y, 1e-6);
      EXPECT_NEAR(drawn->rotation(), restAt.rotation, 1e-6);
      EXPECT_EQ(drawn->getFaceUp(), seat->isHuman());
    }
  }
  // Two seats times two cards given and two drawn make 8.
  EXPECT_EQ(plays("cardSlide5"), 8) << "one slide per card moved";
}

// The parameter is the engine state in which the game was saved.
class ResumeTest : public GameSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ResumeTest, RebuildsTheSavedTable) {
  const std::string state = GetParam();
  ASSERT_TRUE(saveGameAt(state));
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  // Read before a frame is stepped by the test: the table must come back in the saved state and
  // not one move further.
  EXPECT_EQ(scene->director().getEngineState(), state);
  auto& seats = scene->director().getPlayerViewManager();
  ASSERT_EQ(seats.getPlayersNum(), 4);
  // A finished round comes back with its showdown: every hand face up.
  const bool showdown = state == PokerGameEngine::STATE_ROUND_END || state == PokerGameEngine::STATE_GAME_END;
  for (const auto& seat : seats.getPlayers()) {
    EXPECT_EQ(seat->getCards().size(), 5u);
    for (const auto& card : seat->getCards()) {
      // A card still on its way from the deal would not be at its resting place yet.
      EXPECT_EQ(card->x(), card->mUnSelectedX) << "the deal is not seen";
      EXPECT_EQ(card->getFaceUp(), seat->isHuman() || showdown);
    }
    EXPECT_TRUE(seat->getPlayerInfoView().visible());
  }
  EXPECT_TRUE(seats.getBotView().visible()) << "the saved pot shows at once";
  EXPECT_TRUE(seats.getRoundText().visible());
  // A finished round or game waits for the player, so no turn opens by itself and no deal is
  // heard.
  if (state == PokerGameEngine::STATE_ROUND_END || state == PokerGameEngine::STATE_GAME_END) {
    EXPECT_EQ(plays("cardFan1"), 0) << "the finished table comes back silently";
    EXPECT_EQ(scene->director().humanInput(), poker::HumanInput::NONE);
  } else {
    // The loop goes on from the saved turn: the human's buttons open sooner or later.
    ASSERT_TRUE(runUntil([&] { return scene->director().humanInput() != poker::HumanInput::NONE; }));
  }
}

INSTANTIATE_TEST_SUITE_P(States, ResumeTest, ::testing::Values("wait_betting", "wait_change", "round_end", "game_end"));

TEST_F(GameSceneTest, ReEnteringTheTableResumesTheSameGame) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  // Hand and pot are noted as text so that they can be compared with what the table shows after
  // coming back.
  const auto hand = cardsOf(*scene->director().getPlayerViewManager().getHumanPlayer());
  const auto pot = scene->director().getPlayerViewManager().getBotView().text()->text();
  harness->key("back");
  ASSERT_TRUE(runUntil([] { return poker::SceneManager::instance().currentScene()->name() != GameScene::NAME; }, 2));
  EXPECT_EQ(savedState(), PokerGameEngine::STATE_WAIT_BETTING) << "left by the back key, saved";
  scene = enterTable();
  ASSERT_TRUE(scene);
  EXPECT_EQ(cardsOf(*scene->director().getPlayerViewManager().getHumanPlayer()), hand);
  EXPECT_EQ(scene->director().getPlayerViewManager().getBotView().text()->text(), pot);
  // Two seconds are enough since the turn is resumed and not reached by a new deal.
  EXPECT_TRUE(runUntil([&] { return humanBetting(*scene); }, 2));
}

TEST_F(GameSceneTest, ASavedGameThatCannotBeReadStartsANewGame) {
  // A bare number stands where the saved game should be. The table must drop it and open at round
  // 1 of 10.
  platform::Records::current().write(PokerGameEngine::SAVE_RECORD, {{PokerGameEngine::SAVE_FIELD, 42}});
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  EXPECT_EQ(scene->director().getPlayerViewManager().getRoundText().text(), poker::_("{0}/{1}ラウンド", 1, 10));
}

TEST_F(GameSceneTest, HidingPausesAndSavesShowingResumesTheOpenTurn) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  // Hiding has to do three things at once: hold the three timelines, put up the pause popup and
  // save the game.
  poker::SceneManager::instance().onHide();
  EXPECT_TRUE(scene->director().getMainTimeline()->isHeld());
  EXPECT_TRUE(scene->director().getUITimeline()->isHeld());
  EXPECT_TRUE(scene->director().getAnimationTimeline()->isHeld());
  EXPECT_EQ(scene->getPausePopup()->parent(), scene.get());
  EXPECT_EQ(savedState(), PokerGameEngine::STATE_WAIT_BETTING);
  storeSettings({{"gSpeed", 300}});  // changed on the setting screen meanwhile
  poker::SceneManager::instance().onShow();
  // onShow() reads the settings again, so the stored 300 becomes a factor of 3 without leaving the
  // table.
  EXPECT_DOUBLE_EQ(scene->director().getAnimationTimeline()->timeScale(), 3);
  EXPECT_FALSE(scene->director().getMainTimeline()->isHeld());
  EXPECT_FALSE(scene->director().getAnimationTimeline()->isHeld());
  EXPECT_EQ(scene->getPausePopup()->parent(), nullptr);
  EXPECT_TRUE(humanBetting(*scene)) << "the turn is open again after \"rte\"";
  EXPECT_EQ(scene->director().getEngineState(), PokerGameEngine::STATE_WAIT_BETTING);
}

TEST_F(GameSceneTest, ATouchOnThePausedTableResumesIt) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  // Paused directly and without waiting for a turn, so resuming by touch does not depend on whose
  // move it is.
  scene->pause();
  ASSERT_TRUE(scene->director().getAnimationTimeline()->isHeld());
  harness->tap(160, 250);
  EXPECT_FALSE(scene->director().getAnimationTimeline()->isHeld());
}

TEST_F(GameSceneTest, TheNewGameConfirmationPausesAndStartsOnlyOnOk) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  // The seed tells games apart: it must be the same after Cancel and a different one after OK.
  const auto seed = scene->director().getGameEngine().getGameSeed();
  auto popupOnScene = [&]() -> std::shared_ptr<poker::Popup> {
    for (const auto& c : scene->children()) {
      auto p = std::dynamic_pointer_cast<poker::Popup>(c);
      // The mode is checked because the pause popup also hangs on the scene while the table is
      // paused.
      if (p && p->mode() == poker::Popup::MODE_OK_CANCEL) return p;
    }
    return nullptr;
  };
  auto newButton = scene->element("newButtonMC");
  ASSERT_TRUE(newButton);

  harness->tapOn(*newButton);
  auto popup = popupOnScene();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->titleTextField()->text(), poker::_("新しいゲーム"));
  EXPECT_TRUE(scene->director().getAnimationTimeline()->isHeld());
  // Coming back to the app while it is up leaves the table paused.
  poker::SceneManager::instance().onHide();
  poker::SceneManager::instance().onShow();
  EXPECT_TRUE(scene->director().getAnimationTimeline()->isHeld());
  harness->tapOn(*popup->cancelButton());
  // Cancelling takes the popup away and releases the timelines in the same tap, with the old
  // game's turn still open.
  EXPECT_FALSE(popupOnScene());
  EXPECT_FALSE(scene->director().getAnimationTimeline()->isHeld());
  EXPECT_EQ(scene->director().getGameEngine().getGameSeed(), seed);
  EXPECT_TRUE(humanBetting(*scene));

  harness->wait(0.1);
  harness->tapOn(*newButton);
  popup = popupOnScene();
  ASSERT_TRUE(popup);
  harness->tapOn(*popup->okButton());
  EXPECT_FALSE(popupOnScene());
  EXPECT_NE(scene->director().getGameEngine().getGameSeed(), seed);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
}

TEST_F(GameSceneTest, ClosingTheWindowSavesTheGameInProgress) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  EXPECT_EQ(savedState(), "") << "nothing saved while playing";
  platform::InputEvent quit;
  quit.type = platform::InputEvent::Type::QUIT;
  // The event goes straight to the engine, as closing the window would send it. It only asks for
  // the end; the record is read after app->end() has run.
  harness->engine().handle(quit);
  EXPECT_TRUE(harness->engine().quitRequested());
  app->end();
  EXPECT_EQ(savedState(), PokerGameEngine::STATE_WAIT_BETTING);
}

// The parameter is the signal that the process sends to itself.
class SignalTest : public GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, SavesTheGameAndEndsTheHeadlessRun) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  const auto frames = harness->engine().frameCount();
  // Must come before raise(): without a handler the default action of SIGTERM and SIGINT would end
  // the test program.
  platform::QuitSignals::install();
  std::raise(GetParam());
  EXPECT_TRUE(harness->engine().quitRequested());
  // Would be 300 frames at 30 a second; with the quit requested the counter must not move at all.
  harness->wait(10);
  EXPECT_EQ(harness->engine().frameCount(), frames) << "frames stop once the signal is seen";
  app->end();
  // Signal handling belongs to the whole process, so it is cleared before another test runs in it.
  platform::QuitSignals::clear();
  EXPECT_EQ(savedState(), PokerGameEngine::STATE_WAIT_BETTING);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, ::testing::Values(SIGTERM, SIGINT));

TEST_F(GameSceneTest, TheBackKeyActsOnlyWhileTheTableIsTheCurrentScene) {
  auto scene = enterTable();
  ASSERT_TRUE(scene);
  // Pushing keeps the table at the front of the scene list with the menu above it, so the key has
  // a current scene to go to that is not the table.
  poker::SceneManager::instance().pushScene(poker::SceneBase::getScene("MenuScene"));
  harness->step(2);
  harness->key("back");
  harness->wait(1);
  EXPECT_EQ(poker::SceneManager::instance().scenes().front(), scene) << "the table stays under the pushed scene";
  // The table's own answer to the key would be heard as this sound, so silence shows that it did
  // not react.
  EXPECT_EQ(plays("kachi03"), 0);
}

}  // namespace
