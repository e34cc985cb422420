/*
 * Checks CardManager through a whole round: building the deck, shuffling, dealing, exchanging,
 * looking cards up by text, sorting, printing and saving. Most tests compare cards by pointer,
 * because stock, used pile and hands share the deck's own card objects. Those that compare order
 * or content across rounds or managers use the printed text instead. Tests that depend on the
 * shuffle seed Rand first, and those that need hands already dealt begin with startRound().
 */
#include "playingcards/CardManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "playingcards/TableFixture.h"
#include "playingcards/util/Rand.h"

namespace poker {
namespace {

using testing::TableFixture;

// Printed names let lists from different managers be compared, where the pointers would differ.
std::vector<std::string> strings(const CardList& cards) {
  return Card::getCardStringArray(cards);
}

class CardManagerTest : public TableFixture {
 protected:
  // Every card of the round's deck exactly once across stock, used pile and hands.
  void expectEveryCardOnce(std::size_t deckSize) {
    // A multiset keeps duplicates: a card held in two places counts 2 and a lost one counts 0. The
    // size check alone would miss one card lost while another is doubled.
    std::multiset<const Card*> seen;
    for (const auto& c : mCards->getStockCards())
      seen.insert(c.get());
    for (const auto& c : mCards->getUsedCards())
      seen.insert(c.get());
    for (const auto& p : mPlayers->getPlayers())
      for (const auto& c : p->getCards())
        seen.insert(c.get());
    EXPECT_EQ(seen.size(), deckSize);
    // The jokers stand last in the full list, so its first deckSize cards are the round's deck: 53
    // means the 52 natural cards and J01.
    for (std::size_t i = 0; i < deckSize; ++i)
      EXPECT_EQ(seen.count(mCards->getAllCards()[i].get()), 1u) << i;
  }
};

TEST_F(CardManagerTest, AllCardsAreBuiltInSuitOrderWithTheJokersLast) {
  const auto& all = mCards->getAllCards();
  ASSERT_EQ(all.size(), 54u);
  // The index gives both values: 12 is suit 0 number 13 (S13), and 13 is suit 1 number 1 (H01).
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(all[i]->getNumber(), i % 13 + 1);
    EXPECT_EQ(all[i]->getSuit(), i / 13);
    EXPECT_EQ(all[i]->getIdx(), i);
  }
  EXPECT_EQ(all[12]->print(), "S13");
  EXPECT_EQ(all[13]->print(), "H01");
  EXPECT_EQ(all[52]->print(), "J01");
  EXPECT_EQ(all[53]->print(), "J02");
  EXPECT_EQ(all[53]->getIdx(), 53);
}

TEST_F(CardManagerTest, TheStockHoldsTheNaturalCardsAndTheRulesJokers) {
  struct Case {
    int jokers;
    std::size_t size;
    bool j1, j2;
  };
  // Counts outside 0 to 2 are clamped: 5 gives the same stock as 2, and -1 the same as 0.
  for (const Case c : {Case{0, 52, false, false}, Case{1, 53, true, false}, Case{2, 54, true, true},
                       Case{5, 54, true, true}, Case{-1, 52, false, false}}) {
    mCards->resetRound();
    mCards->initStockCards(c.jokers);
    const auto& stock = mCards->getStockCards();
    EXPECT_EQ(stock.size(), c.size) << c.jokers;
    EXPECT_EQ(CardManager::findCard(1, Card::CARD_SUIT_JOKER, stock) != nullptr, c.j1) << c.jokers;
    EXPECT_EQ(CardManager::findCard(2, Card::CARD_SUIT_JOKER, stock) != nullptr, c.j2) << c.jokers;
    // A set of pointers drops repeats, so an equal size proves that no card is in the stock twice.
    EXPECT_EQ(std::set<CardPtr>(stock.begin(), stock.end()).size(), c.size);
  }
}

TEST_F(CardManagerTest, ShuffleDrawsOncePerCardAndRepeatsForTheSameSeed) {
  Rand::srand(4242);
  mCards->initStockCards(1);
  const auto first = strings(mCards->getStockCards());
  // The next number after the shuffle marks how far the generator has moved. The loop below
  // discards 53 numbers from the same seed and must arrive at the same one.
  const std::int32_t after = Rand::rand();

  Rand::srand(4242);
  for (int i = 0; i < 53; ++i)
    (void)Rand::rand();
  EXPECT_EQ(Rand::rand(), after) << "the shuffle of 53 cards makes exactly 53 draws";

  mCards->resetRound();
  Rand::srand(4242);
  mCards->initStockCards(1);
  EXPECT_EQ(strings(mCards->getStockCards()), first);
  Rand::srand(4243);
  mCards->resetRound();
  mCards->initStockCards(1);
  EXPECT_NE(strings(mCards->getStockCards()), first);
}

TEST_F(CardManagerTest, ShuffleSwapsEachPositionWithTheDrawnOne) {
  // Three cards, draws taken from the same stream: position i swaps with |r rem 3|.
  Rand::srand(99);
  std::vector<int> order = {0, 1, 2};
  // The remainder is taken before the absolute value, which keeps it within -2 to 2, so a negative
  // draw still gives a valid index: -5 % 3 is -2, and position 2 is swapped.
  for (int i = 0; i < 3; ++i) {
    const int r = Rand::rand();
    std::swap(order[i], order[std::abs(r % 3)]);
  }
  CardList cards = {mCards->getAllCards()[0], mCards->getAllCards()[1], mCards->getAllCards()[2]};
  // Seeding again makes shuffle() see the very draws used for the expected order above.
  Rand::srand(99);
  CardManager::shuffle(cards);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(cards[i]->getIdx(), order[i]);
}

TEST_F(CardManagerTest, TheDealStartsAfterTheDealerFromTheTopOfTheStock) {
  mPlayers->createPlayers(4);
  mPlayers->resetRound();
  mPlayers->setDealerPlayerId(2);
  Rand::srand(7);
  mCards->initStockCards(1);
  // A copy, because the deal takes cards off the live stock; 20 of the 53 leave it and 33 remain.
  const CardList before = mCards->getStockCards();
  mCards->dealToPlayerAll();
  EXPECT_EQ(mCards->getStockCards().size(), 33u);
  // Deal order: seat 3, 0, 1, 2, 3, 0, ...; the first card dealt is the last of the stock.
  const int place[4] = {1, 2, 3, 0};
  for (int id = 0; id < 4; ++id) {
    const auto& hand = seat(id).getCards();
    ASSERT_EQ(hand.size(), 5u);
    // Card j of a seat is number 4 * j + place[id] in the deal, counted from the end of the stock.
    // Seat 0's second card is number 4 + 1 = 5, so it was at index 53 - 1 - 5 = 47.
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(hand[j], before[before.size() - 1 - (4 * j + place[id])]) << id << "/" << j;
  }
}

TEST_F(CardManagerTest, AnExchangeKeepsTheOtherCardsInPlace) {
  startRound(4, 0);
  Player& p = seat(1);
  // Hand and stock are copied because the exchange changes both, and the checks below need them as
  // they were.
  const CardList hand = p.getCards();
  const CardList stock = mCards->getStockCards();
  const CardList drawn = mCards->doChange({hand[1], hand[4]}, p);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], stock[stock.size() - 1]);
  EXPECT_EQ(drawn[1], stock[stock.size() - 2]);
  const auto& now = p.getCards();
  EXPECT_EQ(now[0], hand[0]);
  // The drawn cards fill the gaps in the order the cards were handed in, so the top of the stock
  // lands at position 1 and the next one at position 4.
  EXPECT_EQ(now[1], drawn[0]);
  EXPECT_EQ(now[2], hand[2]);
  EXPECT_EQ(now[3], hand[3]);
  EXPECT_EQ(now[4], drawn[1]);
  EXPECT_EQ(strings(mCards->getUsedCards()), strings({hand[1], hand[4]}));
  // An empty list and the pass list both mean no exchange, so nothing is drawn.
  EXPECT_TRUE(mCards->doChange({}, p).empty());
  EXPECT_TRUE(mCards->doChange(Card::getPathCards(), p).empty());
}

TEST_F(CardManagerTest, AnExchangeStopsBeforeACardTheHandDoesNotHold) {
  startRound(4, 0);
  Player& p = seat(1);
  const CardList hand = p.getCards();
  const auto stockBefore = mCards->getStockCards().size();
  // The foreign card stands second in the request: the first card is exchanged before the stop,
  // and hand[2], though held, is never reached.
  const CardPtr foreign = seat(2).getCards()[0];
  const CardList drawn = mCards->doChange({hand[0], foreign, hand[2]}, p);
  EXPECT_EQ(drawn.size(), 1u);
  // Exactly one card leaves the stock, matching the one drawn; a card taken before the foreign one
  // was noticed would show up here and in the full count below.
  EXPECT_EQ(mCards->getStockCards().size(), stockBefore - 1) << "no stock card is lost";
  expectEveryCardOnce(53);
}

TEST_F(CardManagerTest, AShortStockTakesTheUsedPileAndThenCutsTheExchangeShort) {
  Setting::i().set(Setting::PLAYER_NUM, 8);
  startRound(8, 0);
  // Eight hands of five take 40 of the 53 cards, which leaves 13.
  EXPECT_EQ(mCards->getStockCards().size(), 13u);
  // Seats 1 and 2 hand in all five twice: 20 cards from 13 in the stock.
  for (int round = 0; round < 2; ++round) {
    for (int id = 1; id <= 2; ++id) {
      const CardList hand = seat(id).getCards();
      // Must be read before the exchange, since handing in and drawing changes what can be drawn.
      const auto drawable = mCards->getDrawableNum();
      const CardList drawn = mCards->doChange(hand, seat(id));
      EXPECT_EQ(drawn.size(), std::min<std::size_t>(5, drawable));
      // The cards just handed in must stay out of the same exchange, even when the used pile has
      // to refill the stock.
      for (const auto& c : drawn)
        EXPECT_FALSE(std::count(hand.begin(), hand.end(), c)) << "never its own card back";
      expectEveryCardOnce(53);
    }
  }
  // The stock and pile are exhausted only when every card is in the hands.
  const CardList hand = seat(3).getCards();
  const CardList drawn = mCards->doChange(hand, seat(3));
  EXPECT_EQ(drawn.size(), std::min<std::size_t>(5, 53 - 40));
  expectEveryCardOnce(53);
}

TEST_F(CardManagerTest, CardLookups) {
  const auto& all = mCards->getAllCards();
  // No expected value means that the lookup as a whole finds nothing, rather than an empty list.
  struct Case {
    std::string text;
    std::optional<std::vector<std::string>> expected;
  };
  // Letters may be lower case and a part in brackets after a card is ignored. The number needs
  // exactly two digits and a single space separates cards. One unknown card makes the whole text
  // fail, as "S01 X99" shows.
  const std::vector<Case> cases = {
      {"pass", std::vector<std::string>{"pass"}},
      {"S01", std::vector<std::string>{"S01"}},
      {"s01 h13", std::vector<std::string>{"S01", "H13"}},
      {"J01(S05)", std::vector<std::string>{"J01"}},
      {"S01 X99", std::nullopt},
      {"S1", std::nullopt},
      {"S011", std::nullopt},
      {"", std::nullopt},
      {"S01  H13", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = mCards->findCardsFromString(c.text);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.text;
    if (found) {
      EXPECT_EQ(strings(*found), *c.expected) << c.text;
    }
  }
  // Compared by pointer: the word gives the shared pass card itself, not a new one.
  EXPECT_EQ(mCards->findCardsFromString("pass")->front(), Card::getPathCard());
  // Diamonds are suit 2, so D10 is at 2 * 13 + 10 - 1 = 35.
  EXPECT_EQ(CardManager::findCardFromString("D10", all), all[35]);

  // By default one unknown card spoils the array; with the flag set it is skipped. If nothing is
  // left after skipping, the result is still none.
  const std::vector<std::string_view> mixed = {"S01", "C99"};
  EXPECT_FALSE(mCards->findCardsFromStringArray(mixed));
  const auto lenient = mCards->findCardsFromStringArray(mixed, true);
  ASSERT_TRUE(lenient);
  EXPECT_EQ(strings(*lenient), std::vector<std::string>{"S01"});
  EXPECT_FALSE(mCards->findCardsFromStringArray({"C99"}, true)) << "an empty collection is none";
  EXPECT_FALSE(mCards->findCardsFromStringArray({}));
  // A list that does not hold the card finds nothing.
  const CardList hearts(all.begin() + 13, all.begin() + 26);
  EXPECT_FALSE(CardManager::findCardsFromString("S01", hearts));
}

// The same pass list is accepted by the discardable check and refused by the selectable one. A
// null pointer is refused, not followed.
TEST_F(CardManagerTest, DiscardableMatchAcceptsOnlyThePassList) {
  const CardList one = {mCards->getAllCards()[0]};
  EXPECT_TRUE(CardManager::matchCardsFromDiscardableCardsLists(&Card::getPathCards()));
  EXPECT_FALSE(CardManager::matchCardsFromDiscardableCardsLists(&one));
  EXPECT_FALSE(CardManager::matchCardsFromDiscardableCardsLists(nullptr));
  EXPECT_FALSE(CardManager::matchCardsFromSelectableCardsLists(&Card::getPathCards()));
}

TEST_F(CardManagerTest, PrintCards) {
  EXPECT_EQ(CardManager::printCards({}), "なし");
  EXPECT_EQ(CardManager::printCards(*mCards->findCardsFromString("S01 H13")), "S01 H13");
}

TEST_F(CardManagerTest, SortByRankThenSuit) {
  CardList cards = *mCards->findCardsFromString("H01 S01 C02 J01 D13");
  CardManager::sortCards(cards);
  // An unassigned joker sorts lowest and the ace highest, above the king. Equal ranks fall back to
  // suit order, so S01 precedes H01; the descending sort below reverses that too.
  EXPECT_EQ(strings(cards), (std::vector<std::string>{"J01", "C02", "D13", "S01", "H01"}));
  CardManager::sortCards(cards, false);
  EXPECT_EQ(strings(cards), (std::vector<std::string>{"H01", "S01", "D13", "C02", "J01"}));
  // A joker that plays a card sorts with that card's rank.
  CardList behaving = {Card::createJokerBehaveCard(1, 12, 0), mCards->getAllCards()[12], mCards->getAllCards()[10]};
  // The joker stands in for a 12, so it must land between the two natural cards, number 11 and
  // number 13.
  CardManager::sortCards(behaving);
  EXPECT_EQ(behaving[0]->getNumber(), 11);
  EXPECT_TRUE(behaving[1]->isJoker());
}

TEST_F(CardManagerTest, PrintListsEverySeat) {
  startRound(2, 0);
  // The output is searched for fragments, so the text around them may vary with the cards dealt.
  const std::string out = mCards->print();
  EXPECT_NE(out.find("\nid:00 You fold:false score: -50/2950 # \nrank:ふつう\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nid:01 たろう fold:false score: -50/2950 "), std::string::npos) << out;
  EXPECT_EQ(mCards->printTe(), "");
}

TEST_F(CardManagerTest, SaveAndLoadKeepTheStockOrderWithTheDecksOwnCards) {
  startRound(4, 1);
  // One exchanged card gives the used pile something to save; otherwise its round trip would be
  // tested only when empty.
  mCards->doChange({seat(2).getCards()[0]}, seat(2));
  const nlohmann::json saved = mCards->save();
  EXPECT_EQ(saved["mJokerNum"], 1);
  EXPECT_EQ(saved["mUsedCards"].size(), 1u);

  // A second manager has card objects of its own. The loop therefore compares stock order by
  // printed text, and then checks by pointer that each loaded card is the one in this manager's
  // own deck.
  CardManager other;
  ASSERT_TRUE(other.load(saved));
  ASSERT_EQ(other.getStockCards().size(), mCards->getStockCards().size());
  for (std::size_t i = 0; i < other.getStockCards().size(); ++i) {
    EXPECT_EQ(other.getStockCards()[i]->print(), mCards->getStockCards()[i]->print());
    EXPECT_EQ(other.getStockCards()[i], other.getAllCards()[other.getStockCards()[i]->getIdx()]);
  }
  EXPECT_EQ(strings(other.getUsedCards()), strings(mCards->getUsedCards()));

  // An unknown card in the stock does not make load() fail: it returns true and leaves the stock
  // empty, so a caller cannot rely on the result alone. A missing joker count or a value that is
  // not an object does return false.
  nlohmann::json bad = saved;
  bad["mStockCards"].push_back("X42");
  ASSERT_TRUE(other.load(bad));
  EXPECT_TRUE(other.getStockCards().empty());

  nlohmann::json broken = saved;
  broken.erase("mJokerNum");
  EXPECT_FALSE(other.load(broken));
  EXPECT_FALSE(other.load(nlohmann::json::array()));
}

TEST_F(CardManagerTest, CopyCardsFromStringArray) {
  CardList target = {mCards->getAllCards()[5]};
  // The last argument chooses appending, so S06 stays in front of C13. Without it the list is
  // replaced, which is why J02 comes first afterwards.
  EXPECT_TRUE(mCards->copyCardsFromStringArray(target, nlohmann::json::array({"C13"}), true));
  EXPECT_EQ(strings(target), (std::vector<std::string>{"S06", "C13"}));
  EXPECT_TRUE(mCards->copyCardsFromStringArray(target, nlohmann::json::array({"J02"})));
  EXPECT_EQ(target[0], mCards->getAllCards()[53]);
  EXPECT_FALSE(mCards->copyCardsFromStringArray(target, nlohmann::json()));
  // One element that is not a string is enough to fail the copy, even after a valid card.
  EXPECT_FALSE(mCards->copyCardsFromStringArray(target, nlohmann::json::array({"S01", 3})));
}

}  // namespace
}  // namespace poker
