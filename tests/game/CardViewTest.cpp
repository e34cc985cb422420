/*
 * Checks the card views of a real table: finding them by card string, graying and turning them,
 * laying out the stock and moving them. The fixture enters the table and takes the manager from
 * its director, and the tests then work on the scene's own views. A view keeps its state between
 * steps, so a card or the whole set is reset before it is placed again.
 */
#include "game/view/CardView.h"

#include "common/TimeLineCustom.h"
#include "game/GameLayer.h"
#include "game/TableFixture.h"
#include "game/view/CardViewManager.h"

namespace {

class CardViewTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    scene = enterTable();
    ASSERT_TRUE(scene);
    cards = &scene->director().getCardViewManager();
  }
  // Keeps the scene alive for the raw pointer below, which points into its director.
  std::shared_ptr<poker::GameScene> scene;
  poker::CardViewManager* cards = nullptr;
};

TEST_F(CardViewTest, LookupsByCardString) {
  ASSERT_EQ(cards->getCards().size(), 54u);
  EXPECT_EQ(cards->getCards()[0]->mCardStr, "S01");
  EXPECT_EQ(cards->getCards()[51]->mCardStr, "C13");
  // Thirteen cards a suit: S fills 0 to 12, H 13 to 25, and C ends at 51, which leaves two places
  // for the jokers.
  EXPECT_EQ(cards->getCardViewFromString("H13"), cards->getCards()[25]);
  EXPECT_EQ(cards->getCardViewFromString("pass"), poker::CardView::getPathCard());
  EXPECT_FALSE(poker::CardView::getPathCard()->visible());
  EXPECT_EQ(cards->getCardViewFromString("X99"), nullptr);
  EXPECT_EQ(cards->getCardViewFromString(""), nullptr);
  EXPECT_FALSE(cards->getCardViewsFromStringArray({})) << "an empty list gives none";

  auto joker = cards->getCardViewFromString("J02(S01)", true);
  ASSERT_TRUE(joker);
  EXPECT_EQ(joker->mCardStr, "J02");
  EXPECT_EQ(joker->mJokerBehaveCardStr, "S01");
  // A plain lookup after the one with brackets must give a joker that stands for no card.
  EXPECT_EQ(cards->getCardViewFromString("J02")->mJokerBehaveCardStr, std::nullopt);
  auto first = cards->getCardViewFromString("J01");
  joker->setFaceUp(true);
  first->setFaceUp(true);
  ASSERT_TRUE(joker->shownImage()->texture());
  EXPECT_EQ(joker->shownImage()->texture(), first->shownImage()->texture()) << "J02 shows J01's picture";
}

TEST_F(CardViewTest, AGrayedCardStaysGrayedWhenTurnedOver) {
  auto card = cards->getCardViewFromString("D07");
  card->reset();
  card->setGlay(true);
  // Face up, down and up again, so both directions of turning are tried on a gray card.
  for (const bool up : {true, false, true}) {
    card->setFaceUp(up);
    EXPECT_TRUE(card->isGray());
    int shown = 0;
    for (const auto& child : card->children())
      shown += child->visible();
    EXPECT_EQ(shown, 1) << "exactly one picture";
    EXPECT_NE(card->shownImage()->name().find("GRAY"), std::string::npos);
  }
  card->setGlay(false);
  // The loop ended face up, so taking the gray away must bring back the face.
  EXPECT_EQ(card->shownImage()->name(), "D07");
}

TEST_F(CardViewTest, TheStockHoldsTheCardsOfTheRoundsJokers) {
  // The counts go down, so a joker left on the layer by the pass before would be counted: 53 would
  // come out as 54.
  for (const auto& [jokers, count] : {std::pair{2, 54}, std::pair{1, 53}, std::pair{0, 52}}) {
    cards->reset();
    cards->layoutCards(jokers);
    int onLayer = 0;
    for (const auto& c : cards->getCards())
      onLayer += c->parent() == scene->getGameLayer().get();
    EXPECT_EQ(onLayer, count) << jokers << " jokers";
    const auto stock = cards->getCardPositionDeal();
    EXPECT_DOUBLE_EQ(cards->getCards()[9]->x(), stock.x + 0.72);
    EXPECT_DOUBLE_EQ(cards->getCards()[9]->y(), stock.y + 0.72);
    EXPECT_DOUBLE_EQ(cards->getCards()[0]->scaleX(), cards->getCardScaleDeal().x);
  }
}

}  // namespace

namespace {

// A fly, a fade through the jump, or a jump, each after its delay.
TEST_F(CardViewTest, EachWayOfMovingEndsAtItsPlaceInItsTime) {
  using poker::CardMove;
  struct Case {
    CardMove how;
    double duration;
    // At 0.075 s after the delay: x (a slide of 0.5 s has gone 0.15 of the way), alpha.
    double midX, midAlpha;
  };
  for (const Case& c :
       {Case{CardMove::SLIDE, 0.5, 15, 1}, Case{CardMove::FADE, 0.1, 100, 0.5}, Case{CardMove::JUMP, 0, 100, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.how));
    auto card = cards->getCardViewFromString("H05");
    card->reset();
    card->setPosition(0, 0);
    card->setAlpha(1);
    card->mNextX = 100;
    card->mNextY = 50;
    card->mNextRotation = 1;
    card->mNextScaleX = card->scaleX();
    card->mNextScaleY = card->scaleY();
    // The 0.5 s applies to the slide alone; with the 0.2 s delay the totals are 0.7, 0.3 and 0.2
    // s.
    auto move = card->getMoveTimeline(0.5, 0.2, tween::Ease::linear, c.how);
    EXPECT_NEAR(move->duration(), 0.2 + c.duration, 1e-9);
    move->advance(0.1);
    EXPECT_EQ(card->x(), 0) << "still waiting";
    EXPECT_EQ(card->alpha(), 1);
    // Now at 0.275 s, 0.075 s past the delay. The slide is at 0.075 / 0.5 = 0.15 of 100, so 15.
    // The fade has already jumped to 100 and is halfway back in.
    move->advance(0.175);
    EXPECT_NEAR(card->x(), c.midX, 1e-9);
    EXPECT_NEAR(card->alpha(), c.midAlpha, 1e-9);
    // Runs well past the end, where the values must be exactly the targets, not just near them.
    move->advance(1);
    EXPECT_EQ(card->x(), 100);
    EXPECT_EQ(card->y(), 50);
    EXPECT_EQ(card->rotation(), 1);
    EXPECT_EQ(card->alpha(), 1);
  }
}

}  // namespace
