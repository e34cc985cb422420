/*
 * Checks the sentences that explain a poker showdown, from a hand's own description to the reason
 * it beats another. Card strings pass through handOf into evaluated PokerHand values, which
 * ShowdownWords turns into text, a deciding place or a list of cards. The category and place tests
 * confirm the winner with compareTotalRanks before they look at the words. A second fixture sends
 * whole command lines through PokerGameEngine and checks the replies.
 */
#include "playingcards/ShowdownWords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/gettext/GetText.h"

namespace poker {
namespace {

using Lines = std::vector<std::string>;

// A card is a letter and two digits: S01 is the ace of spades and S11 a jack, while the letter J
// marks a joker, J01 or J02. EXPECT_TRUE reports a bad string but does not stop the test that
// called.
PokerHand handOf(const std::string& cards) {
  PokerHand hand;
  EXPECT_TRUE(hand.calcByCardsStr(cards)) << cards;
  return hand;
}

class ShowdownWordsTest : public ::testing::Test {
 protected:
  // GetText is one shared object, so a language set here would outlast the test; TearDown returns
  // to Japanese, the language the command tests expect in their replies.
  void SetUp() override { GetText::i().init("en"); }
  void TearDown() override { GetText::i().init("ja"); }
};

// One hand of each category, best last, with its words in full and without
// the kicker. The words depend on each evaluation alone, so the examples need
// not come from one deck.
struct Example {
  const char* cards;
  std::int32_t category;
  const char* full;
  const char* brief;
};
// The natural royal flush ranks above five of a kind, the wild one below it.
const Example EXAMPLES[] = {
    {"S01 H10 D08 C05 S03", PokerHand::HAND_RANK_HIGH_CARD, "Ace high, Ten kicker", "Ace high"},
    {"S13 H13 D09 C05 S02", PokerHand::HAND_RANK_ONE_PAIR, "Pair of Kings, Nine kicker", "Pair of Kings"},
    {"S13 H13 D05 C05 S01", PokerHand::HAND_RANK_TWO_PAIR, "Kings and Fives, Ace kicker", "Kings and Fives"},
    {"S12 H12 J01 C05 S02", PokerHand::HAND_RANK_THREE_OF_A_KIND, "Three Queens, Five kicker", "Three Queens"},
    {"S09 H08 D07 C06 J01", PokerHand::HAND_RANK_STRAIGHT, "Ten-high straight", "Ten-high straight"},
    {"H01 H10 H08 H05 J02", PokerHand::HAND_RANK_FLUSH, "Ace-high flush", "Ace-high flush"},
    {"S11 H11 D11 C04 S04", PokerHand::HAND_RANK_FULL_HOUSE, "Jacks full of Fours", "Jacks full of Fours"},
    {"S07 H07 D07 C07 S13", PokerHand::HAND_RANK_FOUR_OF_A_KIND, "Four Sevens, King kicker", "Four Sevens"},
    {"D09 D08 D07 D06 D05", PokerHand::HAND_RANK_ST_FLUSH, "Nine-high straight flush", "Nine-high straight flush"},
    {"C01 C13 C12 C10 J02", PokerHand::HAND_RANK_ROYAL_ST_FLUSH_WILD, "Royal Flush (Wild)", "Royal Flush (Wild)"},
    {"S06 H06 D06 C06 J01", PokerHand::HAND_RANK_FIVE_OF_A_KIND, "Five Sixes", "Five Sixes"},
    {"H01 H13 H12 H11 H10", PokerHand::HAND_RANK_ROYAL_ST_FLUSH_NATURAL, "Royal Flush", "Royal Flush"},
};

TEST_F(ShowdownWordsTest, EveryCategoryIsDescribedAndBeatsEveryLowerOne) {
  for (const Example& e : EXAMPLES) {
    const PokerHand hand = handOf(e.cards);
    ASSERT_EQ(hand.getHandRank(), e.category) << e.cards;
    EXPECT_EQ(ShowdownWords::describe(hand), e.full) << e.cards;
    EXPECT_EQ(ShowdownWords::describe(hand, false), e.brief) << e.cards;
  }
  for (const Example& w : EXAMPLES) {
    for (const Example& l : EXAMPLES) {
      if (l.category >= w.category) continue;
      const PokerHand winner = handOf(w.cards);
      const PokerHand loser = handOf(l.cards);
      ASSERT_EQ(PokerHand::compareTotalRanks(winner, loser), 1);
      // A higher category wins whatever the ranks, as a pair of kings beats ace high. No single
      // place decides then, so the result is -1 and beats names the loser without a reason.
      EXPECT_EQ(ShowdownWords::decidingPlace(winner, loser), -1);
      EXPECT_EQ(ShowdownWords::beats(winner, loser), std::string("beats ") + l.brief) << w.cards << " / " << l.cards;
    }
  }
}

// Places count 0 to 4 with the cards of the category ahead of the kickers. K K 9 5 2 against K K 9
// 4 3 first differs at 3, the second kicker. A joker standing for 10 still tops a natural 9, but
// at equal ranks the natural card wins.
TEST_F(ShowdownWordsTest, HandsOfOneCategoryAreToldApartByTheFirstPlaceThatDecides) {
  struct Case {
    const char* winner;
    const char* loser;
    int place;
    const char* beats;
  };
  // The joker comes last among the cards of its rank, so J J J against J J joker is decided at
  // place 2. In a straight it takes the place of the rank it fills, and in a plain flush the
  // lowest place. The ace plays low in 5 4 3 2 A, whose top card is 5.
  const Case cases[] = {
      {"S01 H10 D08 C05 S03", "H01 D10 C08 S05 H02", 4, "beats Ace high: fifth card 3 over 2"},
      {"S13 H13 D09 C05 S02", "D13 C13 S09 H04 D03", 3, "beats Pair of Kings: second kicker 5 over 4"},
      {"S13 H13 D09 C05 S02", "D13 J01 S09 H05 D02", 1, "beats Pair of Kings: pair K over joker K"},
      {"S13 H13 D05 C05 S01", "D13 C13 S03 H03 C01", 2, "beats Kings and Threes: second pair 5 over 3"},
      {"S13 H13 D05 C05 S01", "D13 C13 S05 H05 D02", 4, "beats Kings and Fives: kicker A over 2"},
      {"S12 H12 D12 C05 S02", "S11 H11 D11 C01 S13", 0, "beats Three Jacks: three of a kind Q over J"},
      {"S09 H08 D07 C06 J01", "H09 D08 C07 S06 H05", 0, "beats Nine-high straight: top card joker 10 over 9"},
      {"S10 H09 D08 C07 S06", "H10 D09 J01 S07 H06", 2, "beats Ten-high straight: third card 8 over joker 8"},
      {"S06 H05 D04 C03 S02", "H05 D04 C03 S02 H01", 0, "beats Five-high straight: top card 6 over 5"},
      {"H01 H10 H08 H05 H03", "S01 S10 S08 S05 J01", 4, "beats Ace-high flush: fifth card 3 over a joker"},
      {"S13 H13 D12 C12 J01", "S11 H11 D11 C01 S01", 0, "beats Jacks full of Aces: three of a kind K over J"},
      {"S11 H11 D11 C04 S04", "C11 H11 D04 C04 J01", 2, "beats Jacks full of Fours: three of a kind J over joker J"},
      {"S07 H07 D07 C07 S13", "S06 H06 D06 J01 H13", 0, "beats Four Sixes: four of a kind 7 over 6"},
      {"S07 H07 D07 J01 S13", "S06 H06 D06 C06 H12", 0, "beats Four Sixes: four of a kind 7 over 6"},
      {"D09 D08 D07 D06 D05", "C08 C07 C06 C05 C04", 0, "beats Eight-high straight flush: top card 9 over 8"},
      {"C01 C13 C12 C10 J02", "H01 H13 J01 H11 H10", 2, "beats Royal Flush (Wild): third card Q over joker Q"},
      {"S06 H06 D06 C06 J01", "S05 H05 D05 J02 C05", 0, "beats Five Fives: top card 6 over 5"},
      {"S06 H06 D06 C06 J01", "S06 H06 D06 J02 J01", 3, "beats Five Sixes: fourth card 6 over joker 6"},
  };
  for (const Case& c : cases) {
    const PokerHand winner = handOf(c.winner);
    const PokerHand loser = handOf(c.loser);
    SCOPED_TRACE(std::string(c.winner) + " / " + c.loser);
    // A failure here ends the test, because the words below have no meaning for a hand that does
    // not win.
    ASSERT_EQ(PokerHand::compareTotalRanks(winner, loser), 1);
    EXPECT_EQ(ShowdownWords::decidingPlace(winner, loser), c.place);
    EXPECT_EQ(ShowdownWords::beats(winner, loser), c.beats);
  }
}

// Each pair holds the same ranks in other suits, so suits break no tie. The place is -1 here too:
// that value alone does not tell a split from a win by category.
TEST_F(ShowdownWordsTest, EqualHandsSplit) {
  for (const auto& [a, b] : {std::pair{"S13 H13 D05 C05 S01", "D13 C13 S05 H05 C01"},
                             std::pair{"S01 S13 S12 S11 S10", "H01 H13 H12 H11 H10"},
                             std::pair{"S09 H08 D07 C06 S05", "H09 D08 C07 S06 H05"}}) {
    const PokerHand first = handOf(a);
    const PokerHand second = handOf(b);
    EXPECT_EQ(ShowdownWords::beats(first, second), "Split: equal hands") << a;
    EXPECT_EQ(ShowdownWords::decidingPlace(first, second), -1) << a;
  }
}

// Where the category leaves the suit open, these rows take the first of spade, heart, diamond and
// club not yet held at that rank: with S12 and H12 taken, the joker is Q♦. With all four sixes
// held no suit is left, so it is a bare 6. A hand without jokers gives an empty list.
TEST_F(ShowdownWordsTest, EachJokerIsNamedAsTheCardItStandsFor) {
  const std::pair<const char*, Lines> cases[] = {
      {"S12 H12 J01 C05 S02", {"Joker as Q♦"}}, {"S13 J01 J02 D05 C02", {"Joker as K♥", "Joker as K♦"}},
      {"S13 H13 S12 H12 J01", {"Joker as K♦"}}, {"S09 H08 D07 C06 J01", {"Joker as 10♠"}},
      {"S05 H04 J01 C02 S01", {"Joker as 3♠"}}, {"H01 H10 H08 H05 J02", {"Joker as the lowest ♥"}},
      {"C01 C13 C12 C10 J02", {"Joker as J♣"}}, {"D09 J01 D07 J02 D05", {"Joker as 8♦", "Joker as 6♦"}},
      {"S06 H06 D06 C06 J01", {"Joker as 6"}},  {"S13 H13 D05 C05 S01", {}},
  };
  for (const auto& [cards, words] : cases)
    EXPECT_EQ(ShowdownWords::jokers(handOf(cards)), words) << cards;
}

TEST_F(ShowdownWordsTest, TheTwoLinesInEitherLanguage) {
  const PokerHand winner = handOf("S12 H12 J01 C05 S02");
  const PokerHand loser = handOf("D13 C13 S05 H05 D01");
  EXPECT_EQ(ShowdownWords::explain(winner, loser), "Three Queens, Five kicker, Joker as Q♦\nbeats Kings and Fives");
  GetText::i().init("ja");
  EXPECT_EQ(ShowdownWords::explain(winner, loser), "Qのスリーカード、キッカー5、ジョーカーはQ♦\nKと5のツーペアに勝ち");
  EXPECT_EQ(ShowdownWords::beats(handOf("S13 H13 D05 C05 S01"), handOf("D13 C13 S03 H03 C01")),
            "Kと3のツーペアに勝ち:下のペアが5対3");
}

class ShowdownCommandTest : public test::FreshStores {
 protected:
  JsonCmd send(const std::string& line) {
    JsonCmd cmd = JsonCmd::create("showdown", nlohmann::json::array());
    std::size_t start = 0;
    while (start <= line.size()) {
      // After the last space find returns npos, which min cuts to the line's length; start then
      // passes the end and the loop stops.
      const std::size_t end = std::min(line.find(' ', start), line.size());
      cmd.params.push_back(line.substr(start, end - start));
      start = end + 1;
    }
    engine.recvCmd(cmd);
    return cmd;
  }
  PokerGameEngine engine;
};

// The second line swaps the hands and uses small letters, yet the reply must be the same: the
// command finds the winner itself and ignores case.
TEST_F(ShowdownCommandTest, TellsTheWinnerOfTwoHandsWhicheverComesFirst) {
  const std::string words = "Kと5のツーペア、キッカーA\nKと3のツーペアに勝ち:下のペアが5対3";
  for (const char* line : {"S13 H13 S05 H05 S01 D13 C13 S03 H03 C01", "d13 c13 s03 h03 c01 s13 h13 s05 h05 s01"}) {
    const JsonCmd reply = send(line);
    EXPECT_TRUE(reply.result) << line;
    EXPECT_EQ(reply.messages, Lines{words}) << line;
    EXPECT_TRUE(reply.prompts.empty());
  }
  // Refused in turn: nine cards, S13 dealt twice, an unknown suit letter, a third joker and eleven
  // cards. The command rejects a card repeated across the two hands, while the direct
  // ShowdownWords tests do compare hands that share cards.
  for (const char* line : {"S13 H13 S05 H05 S01 D13 C13 S03 H03", "S13 H13 S05 H05 S01 D13 C13 S03 H03 S13",
                           "S13 H13 S05 H05 S01 D13 C13 S03 H03 X01", "S13 H13 S05 H05 S01 D13 C13 S03 H03 J03",
                           "S13 H13 S05 H05 S01 D13 C13 S03 H03 C01 C02"}) {
    const JsonCmd reply = send(line);
    EXPECT_FALSE(reply.result) << line;
    EXPECT_EQ(reply.messages, Lines{"パラメータ異常"}) << line;
  }
}

// The cards a banner outlines: those playing the deciding place's rank.
TEST_F(ShowdownWordsTest, DecidingCardsAreTheWinnersCardsOfTheDecidingRank) {
  struct Case {
    const char* winner;
    const char* loser;
    Lines cards;
  };
  // A joker playing the deciding rank is listed under its own name, as J01 for the third queen.
  // The last two rows are empty because no place decides: a pair against ace high, then equal
  // hands.
  const Case cases[] = {
      {"S01 H01 S12 D05 C03", "S13 H13 C12 H05 D03", {"S01", "H01"}},
      {"S01 H01 S12 D05 C03", "C01 D01 S11 H05 D03", {"S12"}},
      {"S13 H13 D05 C05 S01", "C13 D13 S03 H03 D01", {"D05", "C05"}},
      {"S12 H12 J01 C05 S02", "S11 H11 D11 C05 S03", {"S12", "H12", "J01"}},
      {"S13 H13 D09 C05 S02", "S01 H10 D08 C06 S03", {}},
      {"S13 H13 D09 C05 S02", "C13 D13 H09 S05 C02", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.winner) + " / " + c.loser);
    Lines got = ShowdownWords::decidingCards(handOf(c.winner), handOf(c.loser));
    Lines want = c.cards;
    // Sorting both lists leaves the order of the returned cards unchecked.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
}

}  // namespace
}  // namespace poker
