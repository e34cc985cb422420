/*
 * Checks a single card: its text form, reading that text back, its rank, and the joker that plays
 * another card. A joker keeps its own number and suit beside the played ones; printing shows both,
 * while getRank and the string readers use the played card when a flag asks for it. Suits are
 * numbered 0 to 3, with 4 for a joker and -1 for none.
 */
#include "playingcards/Card.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace poker {
namespace {

TEST(CardTest, PrintForms) {
  struct Case {
    CardPtr card;
    const char* text;
  };
  // A played card follows the joker in brackets; with suit -1 the letter is left out and only the
  // two digits stay.
  const Case cases[] = {
      {Card::create(1, Card::CARD_SUIT_SPADE), "S01"},
      {Card::create(10, Card::CARD_SUIT_HEART), "H10"},
      {Card::create(13, Card::CARD_SUIT_CLUB), "C13"},
      {Card::create(12, Card::CARD_SUIT_DIAMOND), "D12"},
      {Card::create(1, Card::CARD_SUIT_JOKER), "J01"},
      {Card::createJokerBehaveCard(2, 13, Card::CARD_SUIT_SPADE), "J02(S13)"},
      {Card::createJokerBehaveCard(1, 5, -1), "J01(05)"},
      {Card::getPathCard(), "pass"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.card->print(), c.text);
    EXPECT_EQ(c.card->toJSON("k"), c.text);
    EXPECT_EQ(nlohmann::json(*c.card), nlohmann::json(c.text));
  }
}

TEST(CardTest, CardStringVariants) {
  EXPECT_EQ(Card::getCardString(1, 0, true), "\u266001");
  EXPECT_EQ(Card::getCardString(13, 1, true), "\u266513");
  EXPECT_EQ(Card::getCardString(2, 4, true), "J02");
  // Two characters is a minimum width, which the minus sign counts towards; longer numbers such as
  // 123 are printed whole.
  EXPECT_EQ(Card::getCardString(-1, 0), "S-1");
  EXPECT_EQ(Card::getCardString(5, -1), "05");
  EXPECT_EQ(Card::getCardString(123, 3), "C123");
}

TEST(CardTest, Reading) {
  struct Case {
    const char* text;
    bool behave;
    std::int32_t suit;
    std::int32_t number;
  };
  // With behave set, the card in brackets is read, but only after a J: S01(H05) still reads as
  // S01, and a plain J01 as itself. An unknown letter gives suit -1. Digits are read up to the
  // first other character, so c13xyz gives 13 and Sab gives 0.
  const Case cases[] = {
      {"J01(S05)", true, 0, 5}, {"J01(S05)", false, 4, 1}, {"J01", true, 4, 1},      {"h13", false, 1, 13},
      {"x05", false, -1, 5},    {"S08", false, 0, 8},      {"S09", false, 0, 9},     {"s1", false, 0, 1},
      {"S", false, 0, 0},       {"", false, -1, 0},        {"Sab", false, 0, 0},     {"S-1", false, 0, -1},
      {"c13xyz", false, 3, 13}, {"j02(h11)", true, 1, 11}, {"S01(H05)", true, 0, 1}, {"pass", false, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Card::getSuitFromCardStr(c.text, c.behave), c.suit) << c.text;
    EXPECT_EQ(Card::getNumberFromCardStr(c.text, c.behave), c.number) << c.text;
  }
  EXPECT_EQ(Card::getJokerBehaveCardStr("J01(S05)"), "S05");
  EXPECT_EQ(Card::getJokerBehaveCardStr("J01"), std::nullopt);
  EXPECT_EQ(Card::getSuitFromChar('d'), Card::CARD_SUIT_DIAMOND);
  EXPECT_EQ(Card::getSuitFromChar('J'), Card::CARD_SUIT_JOKER);
  EXPECT_EQ(Card::getSuitFromChar('Q'), -1);
}

TEST(CardTest, EveryDeckCardRoundTrips) {
  for (int idx = 0; idx < 54; ++idx) {
    // The jokers at 52 and 53 become numbers 1 and 2.
    const std::int32_t number = idx < 52 ? idx % 13 + 1 : idx - 51;
    const std::int32_t suit = idx < 52 ? idx / 13 : Card::CARD_SUIT_JOKER;
    const Card card(number, suit, idx);
    const std::string s = card.print();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(Card::getSuitFromCardStr(s), suit);
    EXPECT_EQ(Card::getNumberFromCardStr(s), number);
  }
}

TEST(CardTest, Ranks) {
  EXPECT_EQ(Card(1, 0).getRank(), 14);
  EXPECT_EQ(Card(2, 3).getRank(), 2);
  EXPECT_EQ(Card(13, 1).getRank(), 13);
  EXPECT_EQ(Card(1, 4).getRank(), 0);
  EXPECT_EQ(Card(2, 4).getRank(), 0);
  const CardPtr queenJoker = Card::createJokerBehaveCard(1, 12, 2);
  EXPECT_EQ(queenJoker->getRank(true), 12);
  EXPECT_EQ(queenJoker->getRank(), 0);
  const CardPtr aceJoker = Card::createJokerBehaveCard(2, 1, 0);
  EXPECT_EQ(aceJoker->getRank(true), 14);
  EXPECT_EQ(Card::getRankFromNumber(16), Card::CARD_RANK_INIT);
  EXPECT_EQ(Card::getRankFromNumber(-1), Card::CARD_RANK_INIT);
  // 15 is the last number the table accepts; 16 and -1 fall outside it and get the initial value.
  EXPECT_EQ(Card::getRankFromNumber(15), 0);
  EXPECT_EQ(Card::getRankFromNumber(1, true), 0);
  EXPECT_EQ(Card::getRankFromNumber(3, true), Card::CARD_RANK_INIT);  // past the table's end
  EXPECT_EQ(Card::getPathCard()->getRank(), Card::CARD_RANK_INIT);
}

TEST(CardTest, CopyEqualReset) {
  const CardPtr joker = Card::createJokerBehaveCard(2, 13, 0, 53);
  const CardPtr copied = Card::copy(*joker);
  EXPECT_EQ(copied->print(), "J02");
  EXPECT_EQ(copied->mIdx, -1);
  // The copy has lost both the played card and the index 53, yet the two are equal, since the
  // joker's own number and suit decide.
  EXPECT_TRUE(Card::equal(*joker, *copied));
  EXPECT_FALSE(Card::equal(Card(2, 4), Card(1, 4)));
  EXPECT_FALSE(Card::equal(Card(5, 0), Card(5, 1)));
  // reset takes away the played card but leaves the index.
  joker->reset();
  EXPECT_EQ(joker->print(), "J02");
  EXPECT_EQ(joker->getJokerBehaveSuit(), Card::CARD_JOKER_BEHAVE_SUIT_INIT);
  EXPECT_EQ(joker->mIdx, 53);
  joker->setJokerBehaveNumber(4);
  joker->setJokerBehaveSuit(3);
  EXPECT_EQ(joker->print(), "J02(C04)");
  joker->initCard(7, 1, 19);
  EXPECT_EQ(joker->print(), "H07");
  EXPECT_EQ(joker->getJokerBehaveNumber(), 0);
}

TEST(CardTest, PassCardAndLists) {
  const CardList& a = Card::getPathCards();
  const CardList& b = Card::getPathCards();
  EXPECT_EQ(&a, &b);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], Card::getPathCard());
  EXPECT_TRUE(a[0]->isPassCard());
  // Suit 0 and index 0 are also those of the ace of spades, so isPassCard is what tells the pass
  // card apart.
  EXPECT_EQ(a[0]->getSuit(), 0);
  EXPECT_EQ(a[0]->mIdx, 0);

  // An empty list gives an empty array, while a null pointer or an empty optional gives no array
  // at all.
  EXPECT_EQ(Card::getCardStringArray(CardList{}), std::vector<std::string>{});
  EXPECT_EQ(Card::getCardStringArray(static_cast<const CardList*>(nullptr)), std::nullopt);
  EXPECT_EQ(Card::getCardStringArray(std::optional<CardList>{}), std::nullopt);
  const CardList hand{Card::create(13, 3), Card::create(1, 0), Card::create(2, 4)};
  EXPECT_EQ(Card::getCardStringArray(hand), (std::vector<std::string>{"C13", "S01", "J02"}));
  EXPECT_EQ(Card::save(), nlohmann::json::object());
}

}  // namespace
}  // namespace poker
