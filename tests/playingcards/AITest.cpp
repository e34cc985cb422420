/*
 * Checks the computer player's betting and card exchange with hands and random draws fixed in
 * advance. prepare brings a table to a chosen turn and gives that seat a known hand; script then
 * queues the numbers the AI will draw, so it has to come before the AI call. A betting draw is
 * laid over the fold share, then the bet or raise share, and what lies beyond is a check or call.
 * used tells how many draws a decision took.
 */
#include "playingcards/AI.h"

#include <gtest/gtest.h>

#include "playingcards/TableFixture.h"

namespace poker {
namespace {

using testing::TableFixture;

class AITest : public TableFixture {
 protected:
  // Six seats, dealer 5: seats act 0, 1, 2, ... The given actions are played
  // first in betting round `round`; the seat whose turn is next holds `hand`.
  Player& prepare(int round, const std::string& hand, const std::vector<std::string>& before = {}) {
    startRound(6, 5);
    for (int r = 0; r < round; ++r)
      mPlayers->startBettingRound();
    // nextTurn moves play on after each action: with a bet and a call from seats 0 and 1, seat 2
    // gets the hand. The check is an EXPECT because ASSERT needs a function that returns void.
    for (const auto& action : before) {
      const int id = mPlayers->getCurrentPlayer()->getId();
      EXPECT_TRUE(act(id, action).result) << action;
      mPlayers->nextTurn();
    }
    Player& p = *mPlayers->getCurrentPlayer();
    giveHand(p.getId(), hand);
    return p;
  }
};

constexpr const char* TRIPS = "S05 H05 D05 C09 S12";
constexpr const char* ONE_PAIR = "S05 H05 D08 C09 S12";
constexpr const char* TWO_PAIR = "S05 H05 D09 C09 S12";
constexpr const char* ACE_HIGH = "S01 H05 D08 C09 S12";
constexpr const char* QUEEN_HIGH = "S12 H05 D08 C03 S02";
// Four hearts and no pair. Its highest card is a queen, so it also serves as a hand below a king.
constexpr const char* FLUSH_DRAW = "H05 H06 H09 H12 S02";

TEST_F(AITest, BettingChoicesByHandRoundAndDraw) {
  struct Case {
    const char* what;
    const char* hand;
    int round;
    std::vector<std::string> before;
    const char* lastAction;
    int draw;
    const char* expected;
  };
  // The draws sit on both sides of the edges between shares. A pair after four payments has a fold
  // share of 10 and a raise share of 48: 9 folds, 10 to 57 raise and 58 calls. Two pair after a
  // bet has no fold share, so 0 to 66 raise and 67 calls.
  const std::vector<Case> cases = {
      {"trips, nobody bet", TRIPS, 2, {}, "", 0, "bet"},
      {"trips, nobody bet", TRIPS, 2, {}, "", 99, "bet"},
      {"trips, nobody bet, r = 100", TRIPS, 2, {}, "", 100, "check"},
      {"round 1: check-or-call bets", TRIPS, 1, {}, "", 100, "bet"},
      {"pair, round 2, nobody bet", ONE_PAIR, 2, {}, "", 4, "fold"},
      {"pair, round 2, nobody bet", ONE_PAIR, 2, {}, "", 5, "bet"},
      {"pair, round 2, nobody bet", ONE_PAIR, 2, {}, "", 14, "bet"},
      {"pair, round 2, nobody bet", ONE_PAIR, 2, {}, "", 15, "check"},
      {"pair after 4 payments: fold 10", ONE_PAIR, 1, {"bet", "call", "call", "call"}, "", 9, "fold"},
      {"pair after 4 payments: raise 48", ONE_PAIR, 1, {"bet", "call", "call", "call"}, "", 10, "raise"},
      {"pair after 4 payments: raise 48", ONE_PAIR, 1, {"bet", "call", "call", "call"}, "", 57, "raise"},
      {"pair after 4 payments", ONE_PAIR, 1, {"bet", "call", "call", "call"}, "", 58, "call"},
      {"two pair after a bet: 67, no fold", TWO_PAIR, 1, {"bet"}, "", 0, "raise"},
      {"two pair after a bet: 67, no fold", TWO_PAIR, 1, {"bet"}, "", 66, "raise"},
      {"two pair after a bet: 67, no fold", TWO_PAIR, 1, {"bet"}, "", 67, "call"},
      {"made hand after its own call", TRIPS, 1, {"bet"}, "call", 0, "call"},
      {"made hand after its own bet never folds", ONE_PAIR, 1, {"bet"}, "bet", 0, "raise"},
      {"made hand after its own bet never folds", ONE_PAIR, 1, {"bet"}, "bet", 57, "call"},
      {"no pair, round 1, nobody bet", ACE_HIGH, 1, {}, "", 9, "fold"},
      {"no pair, round 1, nobody bet", ACE_HIGH, 1, {}, "", 10, "bet"},
      {"no pair, round 1, nobody bet", ACE_HIGH, 1, {}, "", 100, "bet"},
      {"no pair after 2 payments: fold 10", ACE_HIGH, 1, {"bet", "call"}, "", 9, "fold"},
      {"no pair after 2 payments: raise 30", ACE_HIGH, 1, {"bet", "call"}, "", 39, "raise"},
      {"no pair after 2 payments", ACE_HIGH, 1, {"bet", "call"}, "", 40, "call"},
      {"no pair: its own bet does not protect it", ACE_HIGH, 1, {"bet", "call"}, "bet", 9, "fold"},
      {"no pair after its own check", ACE_HIGH, 1, {"bet", "call"}, "check", 10, "call"},
      {"ace high, round 2, facing a bet", ACE_HIGH, 2, {"bet"}, "", 49, "fold"},
      {"ace high, round 2, facing a bet", ACE_HIGH, 2, {"bet"}, "", 50, "call"},
      {"ace high, round 2, nobody bet", ACE_HIGH, 2, {}, "", 50, "check"},
      {"flush draw, round 1, facing a bet", FLUSH_DRAW, 1, {"bet", "call", "call"}, "", 0, "raise"},
      {"flush draw, round 1, facing a bet", FLUSH_DRAW, 1, {"bet", "call", "call"}, "", 29, "raise"},
      {"flush draw, round 1, facing a bet", FLUSH_DRAW, 1, {"bet", "call", "call"}, "", 30, "call"},
      {"flush draw after its own call", FLUSH_DRAW, 1, {"bet"}, "call", 0, "call"},
  };
  for (const auto& c : cases) {
    Player& p = prepare(c.round, c.hand, c.before);
    // Stands in for the seat's earlier move without playing a full circle. With a call as the last
    // action, trips only call, even on a draw of 0.
    if (*c.lastAction) p.setLastAction(c.lastAction, 0);
    const auto draws = script({c.draw});
    const AI::BettingAction a = p.getAI().getBettingAction();
    EXPECT_EQ(a.action, c.expected) << c.what << ", r = " << c.draw;
    EXPECT_EQ(a.playerId, p.getId());
    EXPECT_EQ(a.amount, (a.action == "bet" || a.action == "raise") ? 100 : 0) << c.what;
    EXPECT_EQ(draws->used(), 1u) << c.what;
  }
}

TEST_F(AITest, ANoPairHandBelowAKingGivesUpAfterTheFirstBettingRound) {
  for (const char* hand : {QUEEN_HIGH, FLUSH_DRAW}) {
    Player& p = prepare(2, hand);
    // Queued only to show that it is left unused: with a fold share of 100 the result is settled
    // without it.
    const auto draws = script({99});
    EXPECT_EQ(p.getAI().getBettingAction().action, "fold") << hand;
    EXPECT_EQ(draws->used(), 0u) << "no draw is made";
    EXPECT_EQ(p.getAI().getFoldPer(), 100);
  }
}

TEST_F(AITest, ARaiseBeyondTheLimitBecomesACall) {
  Player& p = prepare(1, TRIPS, {"bet"});
  // Two raises counted at index 1 use up the limit. The draw of 0 lies within the raise share,
  // which is still 97, so it is the limit that turns the raise into a call.
  p.getRaiseCounters()[1] = 2;
  script({0});
  EXPECT_EQ(p.getAI().getBettingAction().action, "call");
  EXPECT_EQ(p.getAI().getBetOrRaisePer(), 97);
}

TEST_F(AITest, MadeHandsExchangeTheirKickers) {
  struct Case {
    const char* hand;
    std::vector<std::string> out;
  };
  // Cards outside the pairs, triple or four of a kind go out; a straight, flush or full house
  // keeps all five. The joker joins the four fives, which leaves no kicker.
  const std::vector<Case> cases = {
      {ONE_PAIR, {"D08", "C09", "S12"}}, {TWO_PAIR, {"S12"}},         {TRIPS, {"C09", "S12"}},
      {"S05 H05 D05 C05 S12", {"S12"}},  {"S05 H05 D05 C12 S12", {}}, {"H02 H05 H08 H10 H13", {}},
      {"S02 H03 D04 C05 S06", {}},       {"J01 S05 H05 D05 C05", {}},
  };
  for (const auto& c : cases) {
    Player& p = prepare(1, c.hand);
    const auto draws = script({0});
    CardList cards = p.getAI().getChangeCards();
    CardManager::sortCards(cards);
    std::vector<std::string> out = Card::getCardStringArray(cards);
    std::vector<std::string> expected = c.out;
    // Both sides are put in text order, so only which cards go out is compared, not their order.
    std::sort(out.begin(), out.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(out, expected) << c.hand;
    EXPECT_EQ(draws->used(), 0u);
  }
}

TEST_F(AITest, ANoPairHandExchangesItsLowestThreeToFive) {
  // The number going out is 5 - draw % 3: 0 gives five, 1 four, 2 three, and 100 leaves 1, so
  // four. The cards come lowest rank first, with the ace last as the highest, and here their order
  // is compared too.
  for (const auto& [draw, out] :
       std::vector<std::pair<int, std::vector<std::string>>>{{0, {"H05", "D08", "C09", "S12", "S01"}},
                                                             {1, {"H05", "D08", "C09", "S12"}},
                                                             {2, {"H05", "D08", "C09"}},
                                                             {100, {"H05", "D08", "C09", "S12"}}}) {
    Player& p = prepare(1, ACE_HIGH);
    script({draw});
    EXPECT_EQ(Card::getCardStringArray(p.getAI().getChangeCards()), out) << draw;
  }
}

TEST_F(AITest, ADrawKeepsItsFourCards) {
  struct Case {
    const char* hand;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"S02 H03 D04 C05 S09", "S09"},  // open-ended straight draw
      {"S05 H06 D08 C09 S13", "S13"},  // inside straight draw
      {"S01 H02 D03 C04 S09", "S09"},  // the ace plays low
      {"S10 H11 D12 C01 S03", "S03"},  // the ace plays high
      {"H05 H06 H07 H09 S13", "S13"},  // straight flush draw
      {"H05 H06 H07 H12 S08", "S08"},  // the flush draw goes before the straight draw
      {"D02 D07 D09 D13 S11", "S11"},  // flush draw
  };
  for (const auto& c : cases) {
    Player& p = prepare(1, c.hand);
    // A pair or better would be exchanged by the kicker rule, so the case tests a draw only while
    // the hand ranks as a high card.
    ASSERT_EQ(p.getHandRank(), PokerHand::HAND_RANK_HIGH_CARD) << c.hand;
    EXPECT_TRUE(p.getAI().isStOrFlushRichi()) << c.hand;
    const auto draws = script({0});
    EXPECT_EQ(Card::getCardStringArray(p.getAI().getChangeCards()), std::vector<std::string>{c.out}) << c.hand;
    EXPECT_EQ(draws->used(), 0u);
  }
  // None has four cards of one suit or four that fit into one straight. Queen, king, ace and two
  // do not count, because a straight does not run on past the ace.
  for (const char* none : {"S12 H13 D01 C02 S07", ACE_HIGH, QUEEN_HIGH}) {
    const auto cards = mCards->findCardsFromString(none);
    EXPECT_FALSE(AI::findDrawOutsideCard(*cards)) << none;
  }
  EXPECT_FALSE(AI::findDrawOutsideCard({}));
}

}  // namespace
}  // namespace poker
