// The evaluator refers to the list it is given; these check that the card
// lists it hands out never outlive or misdescribe that list.
#include <gtest/gtest.h>

#include <utility>

#include "playingcards/PokerHand.h"

namespace poker {
namespace {

CardList pairOfKings() {
  return {Card::create(13, 0), Card::create(13, 1), Card::create(9, 2), Card::create(6, 3), Card::create(2, 0)};
}

std::string strings(const std::optional<CardList>& list) {
  if (!list) return "-";
  std::string out;
  for (const CardPtr& c : *list) {
    if (!out.empty()) out += ' ';
    out += c->print();
  }
  return out;
}

TEST(PokerHandListTest, ATemporaryListIsKeptAndTravelsWithCopiesAndMoves) {
  PokerHand hand;
  ASSERT_TRUE(hand.calc(pairOfKings()));
  EXPECT_EQ(strings(hand.getHighlightCards()), "S13 H13");

  PokerHand copy = hand;
  hand.reset();
  EXPECT_EQ(strings(copy.getAICardsKicker()), "D09 C06 S02");
  PokerHand moved = std::move(copy);
  EXPECT_EQ(strings(moved.getOrigCards()), "S13 H13 D09 C06 S02");
  EXPECT_EQ(strings(moved.getSortedCards()), "S13 H13 D09 C06 S02");
}

TEST(PokerHandListTest, AChangedHandGivesNoListsUntilEvaluatedAgain) {
  CardList seat = pairOfKings();
  PokerHand hand;
  ASSERT_TRUE(hand.calc(seat));
  EXPECT_EQ(*hand.getHighlightCards(), (CardList{seat[0], seat[1]}));

  // An exchange replaces a card in the seat's own list.
  const CardPtr handedIn = seat[1];
  seat[1] = Card::create(9, 0);
  EXPECT_EQ(hand.getHighlightCards(), std::nullopt);
  EXPECT_EQ(hand.getCardsByRank(), std::nullopt);
  EXPECT_TRUE(hand.getCardsHist().empty());
  // What needs no card keeps the last evaluation.
  EXPECT_EQ(hand.getHandRank(), PokerHand::HAND_RANK_ONE_PAIR);
  EXPECT_EQ(hand.getMostStrongCardRank(), 0xd4);

  ASSERT_TRUE(hand.calc(seat));
  EXPECT_EQ(strings(hand.getHighlightCards()), "S09 D09");
  EXPECT_EQ(strings(hand.getAICardsKicker()), "S13 C06 S02");
  EXPECT_EQ(handedIn->print(), "H13");
}

}  // namespace
}  // namespace poker
