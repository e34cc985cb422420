/*
 * Checks DrawOdds, which rates each of the 32 ways to keep cards from a five-card hand. Exact
 * category counts are compared with a slow enumeration built on Plain, an evaluator that shares no
 * code with PokerHand. The pot shares are sampled, so they are tested for repeating with a seed,
 * for staying within range and for agreeing on a clear winner. The last test runs the same work
 * through Estimate in slices and expects identical figures.
 */
#include "playingcards/DrawOdds.h"

#include <algorithm>
#include <array>
#include <sstream>

#include <gtest/gtest.h>

namespace poker {
namespace {

// Builds new cards rather than taking them from a deck, so the code under test has to recognise
// held cards by value, not by pointer.
CardList cardsOf(const std::string& text) {
  CardList cards;
  std::istringstream in(text);
  for (std::string s; in >> s;)
    cards.push_back(Card::create(Card::getNumberFromCardStr(s), Card::getSuitFromCardStr(s)));
  return cards;
}

// A plain evaluator, independent of PokerHand: every joker tries every
// natural card (repeats allowed) and the best category wins.
struct Plain {
  int rank[5];
  int suit[5];
  bool joker[5];

  // The returned numbers must match PokerHand's hand ranks, because plainCounts() uses them as
  // indexes into the same kind of array. Ranks run from 2 to 14 with the ace as 14.
  static int category(const int* r, const int* s, bool withJoker) {
    std::array<int, 15> count{};
    for (int i = 0; i < 5; ++i)
      ++count[static_cast<std::size_t>(r[i])];
    bool flush = true;
    for (int i = 1; i < 5; ++i)
      flush &= s[i] == s[0];
    int distinct = 0, high = 0, low = 15;
    for (int v = 2; v <= 14; ++v)
      if (count[static_cast<std::size_t>(v)] > 0) {
        ++distinct;
        high = std::max(high, v);
        low = std::min(low, v);
      }
    // Ace to five spans 14 - 2 = 12, so the spread test for a straight would miss it.
    const bool wheel = distinct == 5 && count[14] && count[2] && count[3] && count[4] && count[5];
    const bool straight = distinct == 5 && (high - low == 4 || wheel);
    // Sorted from the largest down, the counts show the pattern directly: a full house starts 3, 2
    // and two pairs start 2, 2, 1.
    std::array<int, 15> sorted = count;
    std::sort(sorted.rbegin(), sorted.rend());
    // Ace-high straight flushes split in two: 12 for a natural one and 10 with a joker, with five
    // of a kind (11) between them. A wheel in one suit also contains the ace but is only a 9.
    if (straight && flush) return high == 14 && !wheel ? (withJoker ? 10 : 12) : 9;
    if (sorted[0] == 5) return 11;
    if (sorted[0] == 4) return 8;
    if (sorted[0] == 3 && sorted[1] == 2) return 7;
    // A joker may copy a card already held, so a flush can also contain equal ranks. S12 S09 S05
    // with both jokers as S12 is three of a kind and a flush, and must return 6, not 4.
    if (flush) return 6;
    if (straight) return 5;
    if (sorted[0] == 3) return 4;
    if (sorted[0] == 2 && sorted[1] == 2) return 3;
    if (sorted[0] == 2) return 2;
    return 1;
  }

  // Fills r and s one position at a time and rates the hand once all five are set. Each joker
  // branches over 52 cards, so two jokers cost 52 * 52 = 2704 ratings. withJoker turns true below
  // the first joker and stays so.
  int best(int from, int* r, int* s, bool withJoker) const {
    if (from == 5) return category(r, s, withJoker);
    if (!joker[from]) {
      r[from] = rank[from];
      s[from] = suit[from];
      return best(from + 1, r, s, withJoker);
    }
    int top = 0;
    for (int v = 2; v <= 14; ++v)
      for (int u = 0; u < 4; ++u) {
        r[from] = v;
        s[from] = u;
        top = std::max(top, best(from + 1, r, s, true));
      }
    return top;
  }

  static int of(const CardList& cards) {
    Plain p{};
    for (int i = 0; i < 5; ++i) {
      const Card& c = *cards[static_cast<std::size_t>(i)];
      p.joker[i] = c.isJoker();
      // The ace is stored as 1 and moved to 14 here. A joker's own rank and suit are copied too,
      // but best() never reads them.
      p.rank[i] = c.mNumber == 1 ? 14 : c.mNumber;
      p.suit[i] = c.mSuit;
    }
    int r[5], s[5];
    return p.best(0, r, s, false);
  }
};

// The counts of one hold drawn the plain way: every subset of the unseen cards.
std::array<std::uint64_t, PokerHand::HAND_RANK_COUNT> plainCounts(const DrawOdds::Hold& hold, const CardList& unseen) {
  std::array<std::uint64_t, PokerHand::HAND_RANK_COUNT> counts{};
  const std::size_t m = 5 - hold.keep.size();
  std::vector<bool> pick(unseen.size(), false);
  // Starting with the picks in front gives the largest arrangement, so prev_permutation visits
  // every subset once and then returns false. With nothing to draw the body still runs once, for
  // the kept hand itself.
  std::fill(pick.begin(), pick.begin() + static_cast<std::ptrdiff_t>(m), true);
  do {
    CardList cards = hold.keep;
    for (std::size_t i = 0; i < unseen.size(); ++i)
      if (pick[i]) cards.push_back(unseen[i]);
    ++counts[static_cast<std::size_t>(Plain::of(cards))];
  } while (std::prev_permutation(pick.begin(), pick.end()));
  return counts;
}

std::uint64_t choose(std::uint64_t n, std::uint64_t k) {
  std::uint64_t r = 1;
  // Multiplying before dividing keeps each step exact, since r is itself a binomial coefficient
  // after every round. For choose(47, 2) it goes 46, then 46 * 47 / 2 = 1081.
  for (std::uint64_t i = 1; i <= k; ++i)
    r = r * (n - k + i) / i;
  return r;
}

// jokers is the number in the whole deck, including those already in the hand.
struct OddsCase {
  const char* hand;
  int jokers;
};
const OddsCase ODDS_CASES[] = {
    {"S12 H12 S09 S05 S02", 0},  // no joker anywhere
    {"S12 H12 S09 S05 S02", 2},  // both jokers unseen
    {"S01 S13 J01 H11 D07", 1},  // the deck's only joker in hand
    {"S01 S13 J01 H11 D07", 2},  // one joker held, one unseen
    {"J01 J02 D10 C10 H04", 2},  // both jokers held
    {"C08 C07 D06 H05 S11", 1},  // a straight draw, one joker unseen
};

TEST(DrawOddsTest, ExactCountsMatchAPlainEnumerationOnASmallDeck) {
  for (const auto& c : ODDS_CASES) {
    SCOPED_TRACE(std::string(c.hand) + " jokers " + std::to_string(c.jokers));
    const CardList hand = cardsOf(c.hand);
    // Few enough cards that every hold can be drawn the plain way.
    CardList unseen;
    for (const CardPtr& card : DrawOdds::unseenCards(hand, c.jokers))
      if (card->isJoker() || card->getRank() >= 12 || card->getRank() == 10 || card->getRank() == 5)
        unseen.push_back(card);
    const auto holds = DrawOdds::exactOdds(hand, unseen);
    // Five cards can each be kept or thrown, which gives 2 to the power 5 holds.
    ASSERT_EQ(holds.size(), 32u);
    for (const auto& hold : holds) {
      EXPECT_EQ(hold.keep.size(), static_cast<std::size_t>(std::popcount(hold.mask)));
      EXPECT_EQ(hold.draws, choose(unseen.size(), 5 - hold.keep.size())) << hold.mask;
      EXPECT_EQ(hold.counts, plainCounts(hold, unseen)) << hold.mask;
    }
  }
}

TEST(DrawOddsTest, ExactCountsOnTheWholeDeckAddUpAndMatchThePlainWayForShortDraws) {
  for (const auto& c : ODDS_CASES) {
    SCOPED_TRACE(std::string(c.hand) + " jokers " + std::to_string(c.jokers));
    const CardList hand = cardsOf(c.hand);
    const CardList unseen = DrawOdds::unseenCards(hand, c.jokers);
    // The deck has 52 + jokers cards and five are held, whichever kind they are, so 47 + jokers
    // remain.
    EXPECT_EQ(unseen.size(), static_cast<std::size_t>(47 + c.jokers)) << "a held joker is no natural card held";
    const auto holds = DrawOdds::exactOdds(hand, unseen);
    for (const auto& hold : holds) {
      std::uint64_t total = 0;
      for (std::uint64_t n : hold.counts)
        total += n;
      EXPECT_EQ(total, hold.draws) << hold.mask;
      EXPECT_EQ(hold.draws, choose(unseen.size(), 5 - hold.keep.size())) << hold.mask;
      // The categories start at 1, so a count at 0 would mean a hand that was not rated.
      EXPECT_EQ(hold.counts[0], 0u);
      // Drawing two from 49 cards takes 1176 subsets, but drawing five takes 1906884, too many for
      // the plain way. Longer draws are checked only by their totals.
      if (hold.keep.size() >= 3) {
        EXPECT_EQ(hold.counts, plainCounts(hold, unseen)) << hold.mask;
      }
    }
  }
  // Four spades kept from a natural deck: nine spades of 47 make the flush.
  const CardList draw = cardsOf("S01 S13 S09 S05 H02");
  const auto holds = DrawOdds::exactOdds(draw, DrawOdds::unseenCards(draw, 0));
  // Bit i of the mask keeps card i of the hand, and a hold's place in the list equals its mask.
  // 0b01111 keeps the four spades and throws H02.
  EXPECT_EQ(holds[0b01111].counts[PokerHand::HAND_RANK_FLUSH], 9u);
  EXPECT_EQ(holds[0b01111].draws, 47u);
}

TEST(DrawOddsTest, APatNaturalRoyalTakesTheWholePot) {
  const CardList royal = cardsOf("H01 H13 H12 H11 H10");
  const CardList unseen = DrawOdds::unseenCards(royal, 2);
  auto holds = DrawOdds::exactOdds(royal, unseen);
  DrawOdds::estimateShares(holds, royal, unseen, 1, 10000, 7);
  // Mask 31 keeps all five cards. Exact comparison is right here: when every sampled deal wins the
  // whole pot, the mean is 1 and there is no spread.
  EXPECT_EQ(holds[31].share, 1.0);
  EXPECT_EQ(holds[31].standardError, 0.0);
  EXPECT_TRUE(holds[31].tie) << "the best hold is among its own ties";
  EXPECT_LT(holds[0].share, 0.9) << "drawing five gives it up";
}

TEST(DrawOddsTest, SharesRepeatForASeedAndTheClearBestHoldStaysBestAcrossSeeds) {
  int clear = 0;
  for (const auto& [cards, opponents] : {std::pair{"S13 H13 D13 C05 S02", 3}, std::pair{"S12 H12 S09 S05 S02", 2},
                                         std::pair{"H01 H13 H12 H11 C03", 1}}) {
    SCOPED_TRACE(cards);
    const CardList hand = cardsOf(cards);
    const CardList unseen = DrawOdds::unseenCards(hand, 1);
    const auto base = DrawOdds::exactOdds(hand, unseen);
    // The exact counts do not depend on the seed, so they are worked out once and copied;
    // estimateShares() then fills in the shares of each copy in place.
    auto first = base, again = base, second = base;
    DrawOdds::estimateShares(first, hand, unseen, opponents, 10000, 11);
    DrawOdds::estimateShares(again, hand, unseen, opponents, 10000, 11);
    DrawOdds::estimateShares(second, hand, unseen, opponents, 10000, 12);
    const auto bestOf = [](const std::vector<DrawOdds::Hold>& holds) {
      return std::max_element(holds.begin(), holds.end(), [](auto& a, auto& b) { return a.share < b.share; })->mask;
    };
    for (std::size_t h = 0; h < first.size(); ++h) {
      EXPECT_EQ(first[h].share, again[h].share);
      EXPECT_GE(first[h].share, 0.0);
      EXPECT_LE(first[h].share, 1.0);
      EXPECT_GT(first[h].standardError, 0.0);
    }
    const unsigned best = bestOf(first);
    const auto ties = std::count_if(first.begin(), first.end(), [](auto& h) { return h.tie; });
    // Only a hand with a single hold marked as tied has a clear winner. Where several are marked,
    // another seed may put a different one in front, so they are not compared.
    if (ties == 1) {
      ++clear;
      EXPECT_EQ(bestOf(second), best);
      EXPECT_TRUE(second[best].tie);
    }
  }
  // Guards against a test that passes by comparing nothing: at least two of the three hands must
  // have reached the checks above.
  EXPECT_GE(clear, 2) << "hands whose best hold stands clear";
}

// Slices of any size, a hold's enumeration cut in the middle included, give the figures of one go.
TEST(DrawOddsTest, AnEstimateWorkedInSlicesGivesTheFiguresOfOneGo) {
  const CardList hand = cardsOf("S12 H12 S09 J01 S02");
  const CardList unseen = DrawOdds::unseenCards(hand, 2);
  auto whole = DrawOdds::exactOdds(hand, unseen);
  DrawOdds::estimateShares(whole, hand, unseen, 3, 2000, 5);
  // Each pair is the budget for one call: draws to enumerate and deals to sample. Throwing all
  // five cards needs 1906884 draws, so 777 cuts that hold many times, while 1 << 22 covers it in
  // one call and 5000 deals exceed the 2000 asked for.
  for (const auto& [draws, deals] : {std::pair<std::uint64_t, int>{50000, 1}, {777, 13}, {1u << 22, 5000}}) {
    SCOPED_TRACE(draws);
    DrawOdds::Estimate estimate(hand, unseen, 3, 2000, 5);
    int slices = 0;
    bool countedEarly = false;
    while (!estimate.advance(draws, deals)) {
      ++slices;
      // Only calls that leave work to do reach this point, so it catches the stage where the
      // counts are ready but the shares are not.
      countedEarly |= estimate.counted() && !estimate.done();
    }
    EXPECT_TRUE(estimate.done());
    // The run with 5000 deals can do all its sampling in one call, so neither an early count nor
    // many slices can be demanded of it.
    if (deals < 2000) {
      EXPECT_TRUE(countedEarly) << "the counts come before the shares";
      EXPECT_GT(slices, 100);
    }
    ASSERT_EQ(estimate.holds().size(), whole.size());
    for (std::size_t h = 0; h < whole.size(); ++h) {
      EXPECT_EQ(estimate.holds()[h].counts, whole[h].counts) << h;
      // Compared without tolerance: where the work is cut must not change the deals sampled or the
      // result by even a rounding step.
      EXPECT_EQ(estimate.holds()[h].share, whole[h].share) << h;
      EXPECT_EQ(estimate.holds()[h].standardError, whole[h].standardError) << h;
      EXPECT_EQ(estimate.holds()[h].tie, whole[h].tie) << h;
    }
  }
}

}  // namespace
}  // namespace poker
