/*
 * Checks how a five-card poker hand, jokers included, is sorted into a category, given comparable
 * totals and printed. Hands are read from text such as "S01 H02 D03 C04 S05", or built from card
 * objects where identity or order matters, and the results are held against literal values. Two
 * hands are compared by evaluating each on its own and then setting one against the other. Names
 * and printouts are expected in Japanese, so the fixture switches the shared text catalogue to
 * "ja" around each test.
 */
#include "playingcards/PokerHand.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "playingcards/gettext/GetText.h"

namespace poker {
namespace {

// Card codes as lower-case hex joined by blanks.
std::string codes(const PokerHand& hand) {
  std::string out;
  for (std::int32_t c : hand.getCardRanks()) {
    char buf[8];
    // A code has the rank in its high digit and the suit in its low one: S13 is d4, H13 d3, D13
    // d2, C13 d1, and a joker has 0 as its suit. Two digits are forced so that a flush's joker,
    // whose code is 0, reads "00".
    std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

// "-" for a list that is none.
std::string cards(const std::optional<CardList>& list) {
  // None and an empty list must stay apart: a full house has a kicker list with nothing in it and
  // gives "", a straight has no kicker list and gives "-".
  if (!list) return "-";
  std::string out;
  for (const CardPtr& c : *list) {
    if (!out.empty()) out += ' ';
    out += c->print();
  }
  return out;
}

class PokerHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GetText::i() is shared by the whole program, so the language in force is remembered and put
    // back in TearDown; without that, later tests would run in Japanese.
    mLanguage = GetText::i().language();
    GetText::i().init("ja");
  }
  void TearDown() override { GetText::i().init(mLanguage); }

  static PokerHand eval(std::string_view text) {
    PokerHand hand;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_TRUE(hand.calcByCardsStr(text)) << text;
    return hand;
  }

  std::string mLanguage;
};

TEST_F(PokerHandTest, Categories) {
  struct Case {
    const char* hand;
    std::int32_t category;
    const char* codes;
    const char* highlight;
    const char* kickers;
  };
  // Codes stand in playing order, matched groups first. A joker takes the rank it stands for: in
  // "S09 S08 S06 S05 J01" it fills the seven, so 70 comes between 84 and 64.
  const Case cases[] = {
      // The ace plays 1 in the five-high straight.
      {"S01 H02 D03 C04 S05", 5, "54 41 32 23 14", "S05 C04 D03 H02 S01", "-"},
      {"S12 H13 D01 C02 S03", 1, "e2 d3 c4 34 21", "-", "-"},
      {"S10 S11 S12 S13 S01", 12, "e4 d4 c4 b4 a4", "S01 S13 S12 S11 S10", "-"},
      {"S10 S11 J02 S13 S01", 10, "e4 d4 c0 b4 a4", "S01 S13 J02 S11 S10", "-"},
      // The joker takes the highest place it can fill: the ace.
      {"S13 S12 S11 S10 J01", 10, "e0 d4 c4 b4 a4", "J01 S13 S12 S11 S10", "-"},
      {"H13 S13 D13 J01 J02", 11, "d4 d3 d2 d0 d0", "S13 H13 D13 J01 J02", ""},
      {"S09 S08 S06 S05 J01", 9, "94 84 70 64 54", "S09 S08 J01 S06 S05", "-"},
      {"S01 S02 S03 S04 J01", 9, "50 44 34 24 14", "J01 S04 S03 S02 S01", "-"},
      {"J01 H13 D09 C06 S02", 2, "d3 d0 92 61 24", "H13 J01", "D09 C06 S02"},
      // Two jokers go to the straight before three of a kind.
      {"J01 J02 S02 H03 D04", 5, "60 50 42 33 24", "J01 J02 D04 H03 S02", "-"},
      {"J02 J01 S01 H07 D03", 4, "e4 e0 e0 73 32", "S01 J01 J02", "H07 D03"},
      // Jokers never fill the second group; the higher pair is the triple.
      {"J01 S09 H13 S13 H09", 7, "d4 d3 d0 94 93", "S13 H13 J01 S09 H09", ""},
      {"J01 J02 S09 H09 S13", 8, "94 93 90 90 d4", "S09 H09 J01 J02", "S13"},
      {"J01 D13 H13 C13 S02", 8, "d3 d2 d1 d0 24", "H13 D13 C13 J01", "S02"},
      {"S13 H13 D09 C09 S02", 3, "d4 d3 92 91 24", "S13 H13 D09 C09", "S02"},
      {"C13 H13 D13 C09 S09", 7, "d3 d2 d1 94 91", "H13 D13 C13 S09 C09", ""},
      {"C04 H04 D04 S04 S09", 8, "44 43 42 41 94", "S04 H04 D04 C04", "S09"},
      {"C04 H04 D04 S11 S09", 4, "43 42 41 b4 94", "H04 D04 C04", "S11 S09"},
      // A joker in a flush is the lowest card.
      {"J01 H13 H09 H07 H02", 6, "d3 93 73 23 00", "H13 H09 H07 H02 J01", "-"},
      {"J01 J02 D13 D09 D03", 6, "d2 92 32 00 00", "D13 D09 D03 J01 J02", "-"},
      {"D01 H13 C12 S11 J01", 5, "e2 d3 c1 b4 a0", "D01 H13 C12 S11 J01", "-"},
      {"S13 H12 D11 C10 S09", 5, "d4 c3 b2 a1 94", "S13 H12 D11 C10 S09", "-"},
      // Lower case is read; the same card typed five times is five of a kind.
      {"s05 s05 S05 s05 S05", 11, "54 54 54 54 54", "S05 S05 S05 S05 S05", ""},
      {"J01 J02 J01 J02 J01", 10, "e0 d0 c0 b0 a0", "J01 J01 J01 J02 J02", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    const PokerHand hand = eval(c.hand);
    EXPECT_EQ(hand.getHandRank(), c.category);
    EXPECT_EQ(codes(hand), c.codes);
    EXPECT_EQ(cards(hand.getHighlightCards()), c.highlight);
    EXPECT_EQ(cards(hand.getAICardsKicker()), c.kickers);
    // The strongest card is the first code, which need not be the highest card held: "J01 J02 S09
    // H09 S13" gives 94, although the king is d4.
    EXPECT_EQ(hand.getMostStrongCardRank(), hand.getCardRanks().at(0));
    // Categories index the name table directly, so the table's order has to follow the category
    // numbers.
    EXPECT_EQ(hand.getHandName(), PokerHand::HAND_RANK_TABLE[static_cast<std::size_t>(c.category)]);
  }
}

TEST_F(PokerHandTest, Comparisons) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Suits do not decide, but a natural card beats a joker of the same rank: S13 H13 wins against
  // J01 C13 with equal kickers. In the pair of flushes the joker counts lowest, so d 9 7 2 0 loses
  // to d 9 7 3 2 at the fourth card.
  const Case cases[] = {
      {"S01 H02 D03 C04 S05", "H02 D03 C04 S05 H06", -1},
      {"H13 S13 D13 J01 J02", "S10 S11 J02 S13 S01", 1},
      {"H13 S13 D13 J01 J02", "S10 S11 S12 S13 S01", -1},
      {"S13 H13 S09 D08 C02", "D13 C13 H09 S07 S03", 1},
      {"S01 H05 D07 C09 S11", "S13 H12 D10 C09 S08", 1},
      {"S13 H13 D09 C07 S02", "J01 C13 H09 S07 D02", 1},
      {"J01 H13 H09 H07 H02", "S13 S09 S07 S03 S02", -1},
      {"S13 H13 D09 C07 S02", "D13 C13 H09 S07 C02", 0},
      {"S01 S02 S03 S04 S05", "H01 H02 H03 H04 H05", 0},
      // Wild royal below five of a kind, above a natural king-high straight flush.
      {"S13 S12 S11 S10 J01", "H13 H12 H11 H10 H09", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    const PokerHand a = eval(c.a);
    const PokerHand b = eval(c.b);
    EXPECT_EQ(PokerHand::compareTotalRanks(a, b), c.expected);
    // Swapping the hands must flip the sign, and a tie must stay 0.
    EXPECT_EQ(PokerHand::compareTotalRanks(b, a), -c.expected);
  }
}

TEST_F(PokerHandTest, FoldKeepsTheLastEvaluation) {
  PokerHand folded = eval("S13 H13 D13 C13 S02");
  PokerHand weak = eval("S02 H05 D07 C09 S11");
  const auto ranks = folded.getTotalRanks();
  // With the fold flag set an empty list is accepted, and category, name and totals stay those of
  // the four kings.
  EXPECT_TRUE(folded.calc({}, true));
  EXPECT_TRUE(folded.isFold());
  EXPECT_EQ(folded.getHandRank(), PokerHand::HAND_RANK_FOUR_OF_A_KIND);
  EXPECT_EQ(folded.getHandName(), "フォーカード");
  EXPECT_EQ(folded.getTotalRanks(), ranks);
  // The fold is weighed before the totals: four kings lose to a mere jack high. Two folded hands
  // tie whatever they held, as the four aces below show.
  EXPECT_EQ(PokerHand::compareTotalRanks(folded, weak), -1);
  EXPECT_EQ(PokerHand::compareTotalRanks(weak, folded), 1);
  PokerHand other = eval("S01 H01 D01 C01 S02");
  other.calc({}, true);
  EXPECT_EQ(PokerHand::compareTotalRanks(folded, other), 0);
  EXPECT_EQ(folded.printPokerHand(true), "Hand:フォールド/フォーカード");
  // A new evaluation clears the fold.
  EXPECT_TRUE(folded.calcByCardsStr("S02 H05 D07 C09 S11"));
  EXPECT_FALSE(folded.isFold());
  EXPECT_EQ(PokerHand::compareTotalRanks(folded, weak), 0);
  folded.reset();
  EXPECT_FALSE(folded.isFold());
  EXPECT_EQ(folded.getHandRank(), 0);
  EXPECT_EQ(folded.getCardsByRank(), std::nullopt);
}

TEST_F(PokerHandTest, HandsThatCannotBeEvaluated) {
  // The texts hold too few cards, none, too many, an unknown suit letter, a rank and a joker
  // number out of range, a word, and a double blank, which is not skipped.
  const char* texts[] = {"S01 S02 S03 S04",         "",
                         "S01 S02 S03 S04 S05 S06", "S01 S02 S03 S04 X05",
                         "S01 S02 S03 S04 S14",     "S01 S02 S03 S04 J03",
                         "S01 S02 S03 S04 pass",    "S01  S02 S03 S04 S05"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Starting from a good hand shows that a failed evaluation wipes the former result instead of
    // keeping it.
    PokerHand hand = eval("S13 H13 D13 C13 S02");
    EXPECT_FALSE(hand.calcByCardsStr(text));
    EXPECT_EQ(hand.getHandRank(), 0);
    EXPECT_EQ(hand.getHandName(), "フォールド");
    EXPECT_EQ(hand.getTotalRanks(), (std::array<std::uint32_t, 2>{0, 0}));
    EXPECT_EQ(hand.getMostStrongCardRank(), 0);
    EXPECT_EQ(hand.getHighlightCards(), std::nullopt);
  }
  PokerHand hand;
  // A null entry among five cards is refused, not dereferenced.
  EXPECT_FALSE(hand.calc({Card::create(1, 0), nullptr, Card::create(2, 0), Card::create(3, 0), Card::create(4, 0)}));
}

TEST_F(PokerHandTest, KeepsTheDeckCardObjects) {
  // The third argument follows suit * 13 + rank - 1: H02 gives 1 * 13 + 2 - 1 = 14, and J01 gives
  // 52.
  const CardList hand{Card::create(2, 1, 14), Card::create(1, 4, 52), Card::create(13, 0, 12), Card::create(9, 2, 34),
                      Card::create(6, 3, 44)};
  PokerHand eval;
  ASSERT_TRUE(eval.calc(hand));
  const auto highlight = eval.getHighlightCards();
  ASSERT_TRUE(highlight);
  // The lists must hold the very card objects passed in, king and joker here, not new cards that
  // print alike.
  EXPECT_EQ(*highlight, (CardList{hand[2], hand[1]}));
  EXPECT_EQ(*eval.getAICardsKicker(), (CardList{hand[3], hand[4], hand[0]}));
  EXPECT_EQ(*eval.getOrigCards(), hand);
  // The evaluator writes nothing on the joker.
  EXPECT_EQ(hand[1]->print(), "J01");
}

TEST_F(PokerHandTest, SortCards) {
  // Aces sort first, then ranks fall; equal ranks go by suit number, and jokers come last by their
  // own number.
  CardList list{Card::create(2, 4),  Card::create(2, 1), Card::create(1, 3), Card::create(1, 4),
                Card::create(13, 0), Card::create(2, 0), Card::create(1, 0)};
  PokerHand::sortCards(list);
  EXPECT_EQ(Card::getCardStringArray(list),
            (std::vector<std::string>{"S01", "C01", "S13", "S02", "H02", "J01", "J02"}));
}

TEST_F(PokerHandTest, Printout) {
  PokerHand hand = eval("J01 H13 D09 C06 S02");
  // The totals put the category first, then one byte per card with the suit of a natural card
  // replaced by f and a joker's 0 kept: category 2 with d3 d0 92 61 24 gives 02 df d0 9f 6f 2f.
  // That is why suits tie and jokers lose. The joker is absent from mCardsHist but has the fifth
  // place in mSuitsHist.
  EXPECT_EQ(hand.printPokerHand(),
            "Hand:ワンペア\n"
            "mCardRanks:  d3 d0 92 61 24\n"
            "mCardsByRank:  H13 J01 D09 C06 S02\n"
            "mCardsByMatch:  13 9 6 2\n"
            "mCardsHist:  0 0 1 0 0 0 1 0 0 1 0 0 0 1 0\n"
            "mSuitsHist:  1 1 1 1 1\n"
            "mOrigCards  :  J01 H13 D09 C06 S02\n"
            "mSortedCards:  H13 D09 C06 S02 J01\n"
            "mCardsKicker:  D09 C06 S02\n"
            "mTotalRanks: 02dfd09f 6f2f0000");
  // Each matched rank is listed once, with the three kings before the two nines.
  EXPECT_EQ(eval("S09 H13 C09 D13 S13").getCardsByMatch(), (std::vector<std::int32_t>{13, 9}));
  EXPECT_EQ(eval("J01 H01 H09 H07 H02").printPokerHand().find("Hand:フラッシュ\nmCardRanks:  e3 93 73 23 0\n"), 0u);
  PokerHand empty;
  EXPECT_EQ(empty.printPokerHand(),
            "Hand:フォールド\nmCardRanks: \nmCardsByRank: \nmCardsByMatch: \nmCardsHist: \nmSuitsHist: \n"
            "mOrigCards  : \nmSortedCards: \nmCardsKicker: \nmTotalRanks: 00000000 00000000");
  // Folding without an earlier evaluation leaves category 0, whose name is the fold's own, so the
  // word appears twice.
  empty.calc({}, true);
  EXPECT_EQ(empty.printPokerHand(true), "Hand:フォールド/フォールド");
}

}  // namespace
}  // namespace poker
