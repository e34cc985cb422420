/*
 * Drives a real table to the human's betting turn, then sets seat labels directly or through the
 * betting animation and reads back their text, colour, visibility and place on the stage. The
 * tests share the scene that set-up opened and reach the seats through its director. Labels keep
 * their state between steps, so the tests hide or show them first where an earlier value could
 * pass for a new one. Positions and angles are compared after conversion to stage coordinates,
 * because a label inherits the turn of the seat it belongs to.
 */
#include <cmath>

#include "game/GameLayer.h"
#include "game/TableFixture.h"
#include "game/view/CardView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/BettingActionAnimation.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/BettingActionView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/setting/Extra.h"

namespace {

class SeatLabelsTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    scene = enterTable();
    ASSERT_TRUE(scene);
    // Waits for the human's turn to bet, so that each test starts from the same point of a round
    // with the seats in place.
    ASSERT_TRUE(runUntil([&] { return humanBetting(*scene); }));
  }
  // Held for the whole test: the seats, views and managers the tests take by reference are reached
  // through it.
  std::shared_ptr<poker::GameScene> scene;
};

TEST_F(SeatLabelsTest, BetAndScoreTextsAndColours) {
  struct Case {
    std::int64_t amount;
    bool winner;
    const char* text;
    std::uint32_t colour;
  };
  // The decimal colours are 0xFF0000 (red) for a loss and 0xFFFF00 (yellow) for a winner. A
  // winner's amount gets a plus sign, except zero, which stays "0" but is still yellow.
  const Case cases[] = {
      {1500, false, "1,500", 0xFFFFFF},
      {-200, false, "-200", 16711680},
      {1500, true, "+1,500", 16776960},
      {0, true, "0", 16776960},
  };
  auto seat = scene->director().getPlayerViewManager().getPlayerById(1);
  for (const auto& c : cases) {
    seat->setBet(c.amount, c.winner);
    EXPECT_EQ(seat->getBetView().text()->text(), c.text);
    EXPECT_EQ(seat->getBetView().text()->color(), c.colour) << c.text;
  }
  seat->setGameScore(-1234);
  EXPECT_EQ(seat->getPlayerInfoView().scoreText()->text(), "-1,234");
  EXPECT_EQ(seat->getPlayerInfoView().scoreText()->color(), 16711680u);
  seat->setDealer(true);
  // The dealer mark is added to the displayed text alone; getName() still returns the bare name.
  EXPECT_EQ(seat->getPlayerInfoView().nameText()->text(), seat->getName() + " (D)");
}

TEST_F(SeatLabelsTest, TurnMarksComeAndGo) {
  auto& seats = scene->director().getPlayerViewManager();
  auto seat = seats.getPlayerById(2);
  // Both labels are shown before the turn is set, so finding them hidden afterwards proves that
  // setTurn hid them.
  seat->setBettingActionText("bet");
  seat->showBettingActionView();
  seat->showBetView();
  seats.setTurn(2);
  EXPECT_TRUE(seat->isTurn());
  EXPECT_FALSE(seat->getBettingActionView().visible()) << "the turn mark hides the action label";
  EXPECT_FALSE(seat->getBetView().visible());
  EXPECT_EQ(seat->getPlayerInfoView().nameText()->color(), 16776960u);
  // Not by colour alone: a mark before the name, clear of it, on its line.
  auto& mark = *seat->getPlayerInfoView().turnMark();
  auto& name = *seat->getPlayerInfoView().nameText();
  EXPECT_TRUE(mark.visible());
  EXPECT_EQ(mark.text(), poker::PlayerInfoView::TURN_MARK);
  // The mark and the name each have their own coordinates; with a null target the matrix leads to
  // the stage, where the two boxes can be compared.
  const auto markAt = mark.getTransformationMatrix(nullptr).transformRect(mark.glyphBounds());
  const auto nameAt = name.getTransformationMatrix(nullptr).transformRect(name.glyphBounds());
  EXPECT_LT(markAt.right(), nameAt.x);
  // Together with the next check this says the two boxes overlap in height, which is what being on
  // one line means here.
  EXPECT_GT(markAt.bottom(), nameAt.y);
  EXPECT_LT(markAt.y, nameAt.bottom());
  // No seat has the id -1, so this ends the turn everywhere without giving it to another seat.
  seats.setTurn(-1);
  EXPECT_FALSE(mark.visible());
  for (const auto& p : seats.getPlayers())
    EXPECT_FALSE(p->isTurn());
  EXPECT_EQ(seats.getCurrentPlayerView(), seat) << "the current seat stays known";
}

TEST_F(SeatLabelsTest, EachBettingActionShowsItsLabelsAndSound) {
  struct Case {
    const char* action;
    bool betShown;
    const char* sound;
  };
  // Fold stands last because the checks after the loop need the seat to be folded.
  const Case cases[] = {{"check", false, "chipLay2"},
                        {"call", true, "chipLay2"},
                        {"raise", true, "chipsHandle1"},
                        {"fold", false, "chipLay2"}};
  auto& am = scene->director().getAnimationManager();
  auto seat = scene->director().getPlayerViewManager().getPlayerById(1);
  for (const auto& c : cases) {
    // Clears the label a previous case left showing; otherwise the fold case could find the bet of
    // the raise before it.
    seat->hideBetView();
    auto data = std::make_shared<poker::RecvDataBettingAction>();
    data->playerId = 1;
    data->action = c.action;
    data->total = 300;
    data->score = 2700;
    poker::JsonCmd reply = poker::JsonCmd::create("ba");
    reply.recvData = data;
    // The sound list grows over the whole test, so a case must add to it before its last entry can
    // be taken as this action's sound.
    const auto before = sound->plays.size();
    am.execute({am.bettingActionAnimation()}, reply, nullptr);
    // Gives the animation time to show its labels and start its sound before they are read.
    harness->wait(0.2);
    EXPECT_EQ(seat->getBetView().visible(), c.betShown) << c.action;
    if (c.betShown) {
      EXPECT_EQ(seat->getBetView().text()->text(), "300");
    }
    EXPECT_EQ(seat->getPlayerInfoView().scoreText()->text(), "2,700");
    ASSERT_GT(sound->plays.size(), before) << c.action;
    EXPECT_NE(sound->plays.back().path.find(c.sound), std::string::npos) << c.action;
  }
  EXPECT_TRUE(seat->isFold());
  EXPECT_TRUE(seat->getFoldView().visible());
  for (const auto& card : seat->getCards())
    EXPECT_TRUE(card->isGray()) << "a folded seat's cards are grayed";
  // Folding outranks the selection: this call would ungray the cards of a seat still in play, but
  // here it must change nothing.
  seat->setGlayCard(false);
  for (const auto& card : seat->getCards())
    EXPECT_TRUE(card->isGray()) << "and stay grayed whatever the selection says";
}

}  // namespace

namespace {

// The object's angle on the stage in radians, with the turns of all its parents included. A pure
// rotation has a = cos and b = sin of the angle, so a quarter turn (a 0, b 1) gives pi/2, and a
// uniform scale cancels out.
double turnOnStage(const display::DisplayObject& o) {
  const auto m = o.getTransformationMatrix(nullptr);
  return std::atan2(m.b, m.a);
}

// Upright: level labels, a side seat's action before its amount on one line;
// switched off again, they turn with their seats.
TEST_F(SeatLabelsTest, UprightLabelsReadLevelAndASideSeatsActionComesFirst) {
  auto& director = scene->director();
  auto& seats = director.getPlayerViewManager();
  // Brings up both labels on the other players' seats. The turn is taken off first, since a seat
  // on turn hides them. It runs again after each change of the setting, so the labels are laid out
  // under the new one.
  auto show = [&] {
    for (const auto& seat : seats.getPlayers()) {
      if (seat->isHuman()) continue;
      seat->setTurn(false);
      seat->setBettingActionText("raise");
      seat->showBettingActionView();
      seat->setBet(400);
      seat->showBetView();
    }
  };
  poker::Extra::i().set(poker::Extra::UPRIGHT, poker::Extra::ON);
  director.updateSetting();
  show();
  // Counts the side seats that were checked, so the test cannot pass by skipping them all.
  int sides = 0;
  for (const auto& seat : seats.getPlayers()) {
    if (seat->isHuman()) continue;
    SCOPED_TRACE(seat->getName());
    auto& action = *seat->getBettingActionView().text();
    auto& bet = *seat->getBetView().text();
    for (const display::DisplayObject* o :
         {static_cast<const display::DisplayObject*>(&action), static_cast<const display::DisplayObject*>(&bet),
          static_cast<const display::DisplayObject*>(&seat->getPlayerInfoView())})
      EXPECT_NEAR(turnOnStage(*o), 0, 1e-9) << o->name();
    const int line = seat->getLinePosition();
    if (line != poker::seat_geometry::LEFT && line != poker::seat_geometry::RIGHT) continue;
    ++sides;
    const auto a = action.getTransformationMatrix(nullptr).transformRect(action.glyphBounds());
    const auto b = bet.getTransformationMatrix(nullptr).transformRect(bet.glyphBounds());
    EXPECT_LT(a.right(), b.x) << "the action first";
    // Compares the middles of the boxes, not their tops, since the glyphs of a word and of a
    // number can differ in height; one unit of difference is allowed.
    EXPECT_NEAR(a.y + a.height / 2, b.y + b.height / 2, 1) << "on one line";
  }
  EXPECT_EQ(sides, 2);

  poker::Extra::i().set(poker::Extra::UPRIGHT, poker::Extra::OFF);
  director.updateSetting();
  show();
  // With the setting off a label has no turn of its own, so its angle equals its seat's. The
  // human's seat is included here, though show() leaves it out.
  for (const auto& seat : seats.getPlayers())
    EXPECT_NEAR(turnOnStage(*seat->getBetView().text()), turnOnStage(*seat), 1e-9) << seat->getName();
}

}  // namespace
