// Cross-checks the evaluator on every five-card hand with a joker and on a
// large fixed sample of natural hands, against two references written
// differently from it:
//  - a substitution reference: every joker tries every natural card (a card
//    already in the hand included, which is how five of a kind arises), the
//    best natural result is kept, and the joker rules are applied on top
//    (a joker ranks below a natural card of the same played rank, plays the
//    lowest card of a flush, and makes an ace-high straight flush wild);
//  - a literal evaluator that follows the step-by-step procedure with working
//    copies and card searches, to check card codes, ranking order, highlight
//    and kicker lists card by card.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "playingcards/CompactHand.h"
#include "playingcards/PokerHand.h"

namespace poker {
namespace {

using Words = std::array<std::uint32_t, 2>;

// Levels out the suits: any non-zero low nibble becomes 15, so natural cards of one played rank
// compare equal, while a joker keeps 0 and stays below them. An ace of suit 0 goes from 228 to
// 239, a joker played as an ace stays 224.
std::uint32_t adjustCode(int code) {
  return static_cast<std::uint32_t>((code & 15) != 0 ? (code | 15) : code);
}

// Packs a hand into two words whose plain comparison ranks hands: the category sits in the top
// byte, then three card codes, and the last two codes fill the upper half of the second word. A
// code is at most 239, so it fits a byte. A pair of kings with ace, queen and five gives
// 0x02DFDFEF and 0xCF5F0000.
template <class Codes>
Words wordsOf(int category, const Codes& codes) {
  Words w{static_cast<std::uint32_t>(category) << 24, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::uint32_t a = adjustCode(codes[i]);
    if (i < 3)
      w[0] |= a << (16 - 8 * i);
    else
      w[1] |= a << (24 - 8 * (i - 3));
  }
  return w;
}

// ---- Substitution reference -------------------------------------------------

struct Played {
  // An ace is held as 14 even in a five-high straight; naturalResult lowers it to 1 only when it
  // builds the codes.
  int rank;  // 2-14
  int suit;  // 0-3
  bool joker;
};

// Ordering by the words alone is enough, because the category is their highest byte and is
// therefore compared before any card.
struct RefResult {
  int category = 0;
  Words words{0, 0};
  bool operator<(const RefResult& o) const { return words < o.words; }
};

// Scores five cards whose jokers have already been given a rank and suit; the joker flag only
// affects the codes and the ace-high straight flush. The array is taken by value because the group
// branch sorts it.
RefResult naturalResult(std::array<Played, 5> c) {
  int count[15] = {};
  for (const Played& p : c)
    ++count[p.rank];
  bool flush = true;
  for (const Played& p : c)
    flush = flush && p.suit == c[0].suit;
  bool anyJoker = false;
  for (const Played& p : c)
    anyJoker = anyJoker || p.joker;

  // Code for ordering: played rank, then natural before joker.
  auto value = [](int rank, bool joker) { return rank * 16 + (joker ? 0 : 15); };
  std::array<int, 5> ranks{};
  for (std::size_t i = 0; i < 5; ++i)
    ranks[i] = c[i].rank;
  std::sort(ranks.rbegin(), ranks.rend());
  // Five different ranks spanning exactly 4 must be a run, such as 10 down to 6. The ace-low run
  // spans 12, so it is recognised separately: with five distinct ranks, 14, 5 and a lowest 2 leave
  // only 4 and 3 between.
  const bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
  const bool wheel = distinct && ranks[0] == 14 && ranks[1] == 5 && ranks[4] == 2;
  const bool straight = distinct && (ranks[0] - ranks[4] == 4 || wheel);

  RefResult r;
  std::array<int, 5> codes{};
  if (straight) {
    // In the ace-low run the ace is coded as rank 1, 31 when natural and 16 for a joker, so it
    // sorts behind the 2 instead of leading the hand.
    for (std::size_t i = 0; i < 5; ++i)
      codes[i] = value(wheel && c[i].rank == 14 ? 1 : c[i].rank, c[i].joker);
    std::sort(codes.rbegin(), codes.rend());
    const int top = wheel ? 5 : ranks[0];
    if (flush)
      r.category = top == 14 ? (anyJoker ? 10 : 12) : 9;
    else
      r.category = 5;
  } else if (flush) {
    // Jokers are the lowest flush cards, whatever they stand for.
    for (std::size_t i = 0; i < 5; ++i)
      codes[i] = c[i].joker ? 0 : value(c[i].rank, false);
    std::sort(codes.rbegin(), codes.rend());
    r.category = 6;
  } else {
    // Groups: larger groups first, then higher rank, natural before joker.
    std::sort(c.begin(), c.end(), [&](const Played& a, const Played& b) {
      // Group size comes before rank, so in K K A Q 5 the kings lead although the ace is higher.
      if (count[a.rank] != count[b.rank]) return count[a.rank] > count[b.rank];
      if (a.rank != b.rank) return a.rank > b.rank;
      return !a.joker && b.joker;
    });
    for (std::size_t i = 0; i < 5; ++i)
      codes[i] = value(c[i].rank, c[i].joker);
    int pairs = 0, three = 0, four = 0, five = 0;
    for (int k = 2; k <= 14; ++k) {
      pairs += count[k] == 2;
      three += count[k] == 3;
      four += count[k] == 4;
      five += count[k] == 5;
    }
    // Tested from the strongest group down, so a full house is recognised before its three of a
    // kind or its pair could be reported alone.
    r.category = five ? 11 : four ? 8 : (three && pairs) ? 7 : three ? 4 : pairs == 2 ? 3 : pairs ? 2 : 1;
  }
  r.words = wordsOf(r.category, codes);
  return r;
}

// Expects five cards with at most two jokers, since only two joker slots are ever filled. A hand
// without jokers is scored directly.
RefResult substitutionReference(const CardList& hand) {
  std::array<Played, 5> base{};
  std::vector<std::size_t> jokerSlots;
  int firstSuit = -1;
  for (std::size_t i = 0; i < 5; ++i) {
    const Card& c = *hand[i];
    if (c.isJoker()) {
      jokerSlots.push_back(i);
    } else {
      base[i] = {c.getRank(), c.getSuit(), false};
      if (firstSuit < 0) firstSuit = c.getSuit();
    }
  }
  if (jokerSlots.empty()) return naturalResult(base);
  // A joker's suit only decides whether all five suits are alike: when the
  // natural cards show two suits already, one suit stands for all four;
  // otherwise their suit and one other do.
  bool oneSuit = true;
  for (std::size_t i = 0; i < 5; ++i)
    if (!hand[i]->isJoker()) oneSuit = oneSuit && hand[i]->getSuit() == firstSuit;
  std::vector<Played> substitutes;
  for (int rank = 2; rank <= 14; ++rank) {
    substitutes.push_back({rank, firstSuit, true});
    if (oneSuit) substitutes.push_back({rank, (firstSuit + 1) % 4, true});
  }
  // Starts at category 0 with zero words, below every real result, so the first candidate always
  // replaces it.
  RefResult best;
  if (jokerSlots.size() == 1) {
    for (const Played& a : substitutes) {
      base[jokerSlots[0]] = a;
      best = std::max(best, naturalResult(base));
    }
    return best;
  }
  // The two jokers are alike in every result, so unordered choices suffice.
  for (std::size_t a = 0; a < substitutes.size(); ++a) {
    for (std::size_t b = a; b < substitutes.size(); ++b) {
      base[jokerSlots[0]] = substitutes[a];
      base[jokerSlots[1]] = substitutes[b];
      best = std::max(best, naturalResult(base));
    }
  }
  return best;
}

// ---- Literal step-by-step evaluator ----------------------------------------

struct Literal {
  int category = 0;
  std::vector<int> codes;
  // Plain pointers into the evaluated hand, so the hand must outlive this result. They let the
  // cross-check compare the very cards chosen, not just their ranks.
  std::vector<const Card*> byRank;
  // An absent list differs from an empty one: a high card has no kicker list at all, while five of
  // a kind has one with nothing in it.
  std::optional<std::vector<const Card*>> highlight;
  std::optional<std::vector<const Card*>> kickers;
  Words words{0, 0};
};

// Tries the categories from strongest to weakest on a hand of five. The helpers share the sorted
// cards and the counts, and search on working copies so that a failed attempt leaves nothing
// behind.
Literal literalEvaluate(const CardList& hand) {
  std::vector<const Card*> sorted;
  for (const CardPtr& c : hand)
    sorted.push_back(c.get());
  // Rank falls, then suit and number rise; cards alike in all three keep their order in the hand.
  // Later steps take cards from the front, so this order decides which card is listed first.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Card* a, const Card* b) {
    if (a->getRank() != b->getRank()) return a->getRank() > b->getRank();
    if (a->getSuit() != b->getSuit()) return a->getSuit() < b->getSuit();
    return a->getNumber() < b->getNumber();
  });
  // Jokers are left out of the rank counts and show up only in suits[4], so the group tests can
  // add them separately.
  int hist[15] = {};
  int suits[5] = {};
  for (const Card* c : sorted) {
    if (!c->isJoker()) ++hist[c->getRank()];
    ++suits[c->getSuit()];
  }
  const int jokers = suits[4];
  std::vector<int> byMatch;
  for (int r = 14; r >= 2; --r) {
    if (hist[r] == 0) continue;
    // Inserting before the first rank with a smaller count keeps equal counts in falling rank
    // order. For K K 9 9 A the list grows from A to K A to K 9 A.
    auto at = std::find_if(byMatch.begin(), byMatch.end(), [&](int x) { return hist[x] < hist[r]; });
    byMatch.insert(at, r);
  }

  using Work = std::vector<const Card*>;
  // Removes and returns a matching natural card, or failing that the first joker, or null when
  // neither is left. Taking the card out stops it from being used twice. A negative suit accepts
  // any suit, and aces must be asked for as number 1.
  auto search = [](Work& work, int number, int suit) -> const Card* {
    for (auto it = work.begin(); it != work.end(); ++it) {
      if (!(*it)->isJoker() && (*it)->getNumber() == number && (suit < 0 || (*it)->getSuit() == suit)) {
        const Card* c = *it;
        work.erase(it);
        return c;
      }
    }
    for (auto it = work.begin(); it != work.end(); ++it) {
      if ((*it)->isJoker()) {
        const Card* c = *it;
        work.erase(it);
        return c;
      }
    }
    return nullptr;
  };
  // Combines the rank a card is played as with its own suit: suit 0 adds 4, suit 3 adds 1 and a
  // joker adds 0. An ace of suit 0 is 228 when played high and 20 when played low.
  auto code = [](int played, const Card* c) { return played * 16 + (4 - c->getSuit()); };

  Literal out;
  // Replaces the whole result. Clearing both optional lists first keeps those of an earlier,
  // weaker category from surviving in it.
  auto set = [&](int category, std::vector<const Card*> cards, std::vector<int> codes, bool highlightAll) {
    out.category = category;
    out.byRank = std::move(cards);
    out.codes = std::move(codes);
    out.highlight.reset();
    out.kickers.reset();
    if (highlightAll) out.highlight = out.byRank;
  };

  auto runOfFive = [&](int suit, int& topFound, bool& jokerTaken, std::vector<const Card*>& cards,
                       std::vector<int>& codes) {
    // Tries the highest run first, each time on a fresh copy of the cards. For 9 8 7 6 and a
    // joker, ace-high fails because the joker is spent on the ace and no king follows, while
    // ten-high works with the joker as the ten. At top 5 the last position asks for number 1, the
    // ace.
    for (int top = 14; top >= 5; --top) {
      Work work = sorted;
      cards.clear();
      codes.clear();
      jokerTaken = false;
      for (int p = top; p > top - 5; --p) {
        const Card* c = search(work, p == 14 ? 1 : p, suit);
        if (!c) break;
        jokerTaken = jokerTaken || c->isJoker();
        cards.push_back(c);
        codes.push_back(code(p, c));
      }
      if (cards.size() == 5) {
        topFound = top;
        return true;
      }
    }
    return false;
  };

  auto straightFlush = [&]() {
    for (int s = 0; s < 4; ++s) {
      // Five cards of one suit are impossible unless that suit and the jokers together reach five,
      // so other suits are skipped.
      if (suits[s] + jokers < 5) continue;
      int top = 0;
      bool jokerTaken = false;
      std::vector<const Card*> cards;
      std::vector<int> codes;
      if (runOfFive(s, top, jokerTaken, cards, codes)) {
        set(top == 14 ? (jokerTaken ? 10 : 12) : 9, cards, codes, true);
        return true;
      }
    }
    return false;
  };
  // Looks for a group of s1 cards, which jokers may complete, and an optional second group of s2
  // natural cards. All jokers go to the first group: K K 9 9 and a joker pass as 3 and 2, because
  // 2 kings plus 1 joker make 3.
  auto evalPair = [&](int category, int s1, int s2) {
    // Without natural cards there is no rank to build on, and a second group needs a second rank.
    if (byMatch.empty() || (s2 > 0 && byMatch.size() < 2)) return false;
    const int r1 = byMatch[0];
    const int r2 = s2 > 0 ? byMatch[1] : 0;
    // The sizes must match exactly, not at least: larger groups have already been tried by the
    // time a smaller one is asked for.
    if (hist[r1] + jokers != s1 || (s2 > 0 && hist[r2] != s2)) return false;
    Work work = sorted;
    std::vector<const Card*> cards;
    std::vector<int> codes;
    for (int i = 0; i < s1; ++i) {
      const Card* c = search(work, r1 == 14 ? 1 : r1, -1);
      cards.push_back(c);
      codes.push_back(code(r1, c));
    }
    for (int i = 0; i < s2; ++i) {
      const Card* c = search(work, r2 == 14 ? 1 : r2, -1);
      cards.push_back(c);
      codes.push_back(code(r2, c));
    }
    // Copied before the kickers are appended, so the highlight holds only the matched groups.
    std::vector<const Card*> group = cards;
    // The searches have removed the group cards from work, so what remains is exactly the kickers,
    // still in sorted order.
    for (std::size_t i = 0; i < static_cast<std::size_t>(5 - s1 - s2); ++i) {
      cards.push_back(work[i]);
      codes.push_back(code(work[i]->getRank(), work[i]));
    }
    set(category, cards, codes, false);
    out.highlight = group;
    out.kickers = work;
    return true;
  };
  auto flush = [&]() {
    for (int s = 0; s < 4; ++s) {
      if (suits[s] + jokers < 5) continue;
      std::vector<const Card*> cards;
      std::vector<int> codes;
      for (const Card* c : sorted) {
        // Stopping at the first card of another suit is enough, since with five cards one stranger
        // already rules out a flush.
        if (!c->isJoker() && c->getSuit() != s) break;
        cards.push_back(c);
        codes.push_back(code(c->getRank(), c));
        if (cards.size() == 5) break;
      }
      if (cards.size() == 5) {
        set(6, cards, codes, true);
        return true;
      }
    }
    return false;
  };
  auto straight = [&]() {
    int top = 0;
    bool jokerTaken = false;
    std::vector<const Card*> cards;
    std::vector<int> codes;
    if (!runOfFive(-1, top, jokerTaken, cards, codes)) return false;
    set(5, cards, codes, true);
    return true;
  };

  straightFlush();
  // The guards use the category each step would set, so a hit switches off the weaker steps after
  // it: a flush sets 6 and the later tests for 5 and below are skipped. Five of a kind is still
  // tried after a straight flush, because 11 outranks 9 and 10.
  if (out.category < 11) evalPair(11, 5, 0);
  if (out.category < 8) evalPair(8, 4, 0);
  if (out.category < 7) evalPair(7, 3, 2);
  if (out.category < 6) flush();
  if (out.category < 5) straight();
  if (out.category < 4) evalPair(4, 3, 0);
  if (out.category < 3) evalPair(3, 2, 2);
  if (out.category < 2) evalPair(2, 2, 0);
  // Nothing matched, so the sorted cards stand as they are, with neither highlight nor kickers.
  if (out.category < 1) {
    std::vector<int> codes;
    for (const Card* c : sorted)
      codes.push_back(code(c->getRank(), c));
    set(1, sorted, codes, false);
  }
  out.words = wordsOf(out.category, out.codes);
  return out;
}

// ---- The cross-check ------------------------------------------------------

std::vector<const Card*> raw(const std::optional<CardList>& list) {
  // The list must be present, because it is dereferenced without a test; callers check has_value
  // first where it may be missing.
  std::vector<const Card*> out;
  for (const CardPtr& c : *list)
    out.push_back(c.get());
  return out;
}

// Runs hands through the evaluator, the compact path and the two references, and counts
// disagreements instead of failing at once. The tests feed it deck indices and inspect the
// counters and the report at the end.
class BruteForce {
 public:
  BruteForce() {
    // Indices 0 to 51 run through 13 numbers per suit, with the ace first, and 52 and 53 are the
    // jokers. Index 27, for example, is number 2 of suit 2.
    for (int i = 0; i < 54; ++i)
      mDeck.push_back(i < 52 ? Card::create(i % 13 + 1, i / 13, i) : Card::create(i - 51, Card::CARD_SUIT_JOKER, i));
  }

  void check(const std::array<int, 5>& idx) {
    CardList hand;
    for (int i : idx)
      hand.push_back(mDeck[static_cast<std::size_t>(i)]);
    ++mHands;
    // A failed assertion leaves only this function, so the caller's loop goes on with the next
    // hand, and this one is missing from the category counts.
    ASSERT_TRUE(mEval.calc(hand));
    // The substitution reference knows distinct cards only.
    if (distinct(idx)) {
      const RefResult ref = substitutionReference(hand);
      if (mEval.getHandRank() != ref.category || mEval.getTotalRanks() != ref.words)
        note(mSubstitutionMismatches, hand, "substitution", ref.category, ref.words);
    }
    const Literal lit = literalEvaluate(hand);
    // Compares the unlevelled card codes too, so the suits count here, and compares cards by
    // address, so the choice between equal ranks must agree as well.
    bool same = mEval.getHandRank() == lit.category && mEval.getTotalRanks() == lit.words &&
                mEval.getCardRanks() == std::vector<std::int32_t>(lit.codes.begin(), lit.codes.end()) &&
                raw(mEval.getCardsByRank()) == lit.byRank;
    const auto highlight = mEval.getHighlightCards();
    same =
        same && highlight.has_value() == lit.highlight.has_value() && (!highlight || raw(highlight) == *lit.highlight);
    const auto kickers = mEval.getAICardsKicker();
    same = same && kickers.has_value() == lit.kickers.has_value() && (!kickers || raw(kickers) == *lit.kickers);
    if (!same) note(mLiteralMismatches, hand, "literal", lit.category, lit.words);
    if (!compactMatches(idx, hand, lit)) note(mCompactMismatches, hand, "compact", lit.category, lit.words);
    // Counted by the evaluator's own answer, so the tests can check that the categories they
    // expect really occurred.
    ++mCategories[static_cast<std::size_t>(mEval.getHandRank())];
  }

  // The compact path on the card bytes (the deck index is the byte), against
  // the literal evaluator: the total rank alone, and the whole evaluation.
  static bool compactMatches(const std::array<int, 5>& idx, const CardList& hand, const Literal& lit) {
    CardByte bytes[5];
    for (std::size_t i = 0; i < 5; ++i)
      bytes[i] = static_cast<CardByte>(idx[i]);
    CompactRank rank;
    CompactHand full;
    if (!rankCompact(bytes, rank) || !evaluateCompact(bytes, full)) return false;
    std::vector<const Card*> byRank;
    std::vector<int> codes;
    for (std::size_t k = 0; k < 5; ++k) {
      // The compact result names cards by their position in the five bytes, which is also their
      // position in the hand.
      byRank.push_back(hand[full.byRank[k]].get());
      codes.push_back(full.codes[k]);
    }
    // The compact hand stores no separate lists: the highlight is the first highlightCount cards
    // of byRank, and the kickers are the rest up to five.
    auto part = [&](std::size_t from, std::size_t to) {
      return std::vector<const Card*>(byRank.begin() + static_cast<std::ptrdiff_t>(from),
                                      byRank.begin() + static_cast<std::ptrdiff_t>(to));
    };
    return rank.totalRanks == lit.words && rank.category() == lit.category && full.totalRanks == lit.words &&
           full.category == lit.category && codes == lit.codes && byRank == lit.byRank &&
           full.hasHighlight == lit.highlight.has_value() &&
           (!full.hasHighlight || part(0, full.highlightCount) == *lit.highlight) &&
           full.hasKicker == lit.kickers.has_value() &&
           (!full.hasKicker || part(full.highlightCount, 5) == *lit.kickers);
  }

  const CardList& deck() const { return mDeck; }
  int mHands = 0;
  int mCompactMismatches = 0;
  int mSubstitutionMismatches = 0;
  int mLiteralMismatches = 0;
  std::array<int, PokerHand::HAND_RANK_COUNT> mCategories{};
  std::ostringstream mReport;

 private:
  // Works on its own copy, as sorting the caller's indices would break their match with the hand's
  // order.
  static bool distinct(std::array<int, 5> idx) {
    std::sort(idx.begin(), idx.end());
    return std::adjacent_find(idx.begin(), idx.end()) == idx.end();
  }

  void note(int& counter, const CardList& hand, const char* which, int category, const Words& words) {
    // The counter rises for every mismatch, but only the first ten of each kind are described,
    // which keeps the shared report readable. The number base is set back to decimal at the end
    // because it would otherwise stick to the stream.
    if (++counter > 10) return;
    mReport << which << ": ";
    for (const CardPtr& c : hand)
      mReport << c->print() << ' ';
    mReport << "-> " << mEval.getHandRank() << ' ' << std::hex << mEval.getTotalRanks()[0] << ' '
            << mEval.getTotalRanks()[1] << ", reference " << std::dec << category << ' ' << std::hex << words[0] << ' '
            << words[1] << std::dec << "\n"
            << mEval.printPokerHand() << "\n";
  }

  CardList mDeck;
  PokerHand mEval;
};

TEST(PokerHandBruteForceTest, EveryHandWithAJoker) {
  BruteForce bf;
  for (int j = 52; j < 54; ++j) {
    // Hands whose highest joker is j: the other four cards come from below it.
    for (int a = 0; a < j; ++a)
      for (int b = a + 1; b < j; ++b)
        for (int c = b + 1; c < j; ++c)
          for (int d = c + 1; d < j; ++d) {
            // For j = 52 the other cards are all natural; for j = 53 the fourth may be the first
            // joker, which covers the hands with both.
            if (d < 52 && j == 52) {
              bf.check({a, b, c, d, j});
            } else if (j == 53) {
              bf.check({a, b, c, d, j});
            }
          }
  }
  // Every hand with at least one joker, the hands with both counted once.
  EXPECT_EQ(bf.mHands, 3162510 - 2598960);
  EXPECT_EQ(bf.mSubstitutionMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mLiteralMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mCompactMismatches, 0) << bf.mReport.str();
  // Categories a joker cannot make, and ones it must be able to.
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_HIGH_CARD], 0);
  // A joker always improves on two pair: beside one pair it makes three of a kind, beside two
  // pairs a full house.
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_TWO_PAIR], 0);
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_ROYAL_ST_FLUSH_NATURAL], 0);
  for (int cat : {2, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_GT(bf.mCategories[static_cast<std::size_t>(cat)], 0) << cat;
}

TEST(PokerHandBruteForceTest, SampleOfNaturalHands) {
  BruteForce bf;
  // The fixed seed repeats the same hands on every run with a given standard library; the
  // distribution's results may differ between libraries.
  std::mt19937 gen(20240611u);
  std::array<int, 52> order{};
  for (int i = 0; i < 52; ++i)
    order[static_cast<std::size_t>(i)] = i;
  for (int n = 0; n < 300000; ++n) {
    // Partial shuffle: the first five of a fresh permutation.
    for (int i = 0; i < 5; ++i) {
      // Picking only from position i onwards never disturbs the cards already drawn, so the five
      // are distinct. The order is not restored between hands, which does no harm because it
      // remains a permutation.
      std::uniform_int_distribution<int> pick(i, 51);
      std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(pick(gen))]);
    }
    bf.check({order[0], order[1], order[2], order[3], order[4]});
  }
  EXPECT_EQ(bf.mSubstitutionMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mLiteralMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mCompactMismatches, 0) << bf.mReport.str();
  // Stops at four of a kind, of which about 72 are expected in 300000 hands. Straight flushes
  // would come to only about 5, too few to demand; a later test covers them in full.
  for (int cat = 1; cat <= 8; ++cat)
    EXPECT_GT(bf.mCategories[static_cast<std::size_t>(cat)], 0) << cat;
}

// Cards drawn with replacement, as typed card strings may give them: a card
// twice or more, five of one card. Hands of three jokers or more are left
// out: there a straight flush stands, where the literal procedure would go on
// to five of a kind.
TEST(PokerHandBruteForceTest, SampleOfHandsWithRepeatedCards) {
  BruteForce bf;
  std::mt19937 gen(777u);
  std::uniform_int_distribution<int> pick(0, 53);
  std::uniform_int_distribution<int> few(0, 5);
  for (int n = 0; n < 200000; ++n) {
    // A small pool makes repeats common.
    std::array<int, 6> pool{pick(gen), pick(gen), pick(gen), pick(gen), pick(gen), pick(gen)};
    std::array<int, 5> idx{};
    // Five draws from a pool of six, which may itself hold repeats.
    for (int& i : idx)
      i = pool[static_cast<std::size_t>(few(gen))];
    if (std::count_if(idx.begin(), idx.end(), [](int i) { return i >= 52; }) < 3) bf.check(idx);
  }
  // Adds each natural card five times over, a case the random draws would seldom reach.
  for (int c = 0; c < 52; ++c)
    bf.check({c, c, c, c, c});
  EXPECT_EQ(bf.mLiteralMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mCompactMismatches, 0) << bf.mReport.str();
  EXPECT_GT(bf.mCategories[PokerHand::HAND_RANK_FIVE_OF_A_KIND], 0);
}

TEST(PokerHandBruteForceTest, CompactPathRefusesBytesThatAreNoCard) {
  for (CardByte bad : {CardByte{54}, CardByte{200}, NO_CARD_BYTE}) {
    // The other four bytes are the four aces, so a strong group is present and the hand must still
    // be refused for its one bad byte. 54 is the first value past the jokers.
    const CardByte bytes[5] = {0, 13, 26, bad, 39};
    CompactRank rank;
    CompactHand full;
    EXPECT_FALSE(rankCompact(bytes, rank)) << int{bad};
    EXPECT_FALSE(evaluateCompact(bytes, full)) << int{bad};
    EXPECT_EQ(rank.category(), 0);
    EXPECT_EQ(full.category, 0);
  }
}

TEST(PokerHandBruteForceTest, EveryNaturalStraightFlushAndFourOfAKind) {
  BruteForce bf;
  for (int s = 0; s < 4; ++s)
    for (int top = 5; top <= 14; ++top) {
      std::array<int, 5> idx{};
      for (int k = 0; k < 5; ++k) {
        // Position 1 of the five-high run is the ace, which sits at index 0 of its suit, while the
        // other ranks sit at rank minus 1. Top 5 in suit 1 gives 17, 16, 15, 14 and 13.
        const int rank = top - k == 1 ? 14 : top - k;
        idx[static_cast<std::size_t>(k)] = s * 13 + (rank == 14 ? 0 : rank - 1);
      }
      bf.check(idx);
    }
  // Each rank's four cards sit 13 apart; skipping others of the same rank leaves 48 possible fifth
  // cards.
  for (int r = 0; r < 13; ++r)
    for (int other = 0; other < 52; ++other)
      if (other % 13 != r) bf.check({r, 13 + r, 26 + r, 39 + r, other});
  EXPECT_EQ(bf.mSubstitutionMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mLiteralMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mCompactMismatches, 0) << bf.mReport.str();
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_ROYAL_ST_FLUSH_NATURAL], 4);
  // Four suits times the nine tops from 5 to 13; the ace-high runs are counted separately above.
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_ST_FLUSH], 36);
  EXPECT_EQ(bf.mCategories[PokerHand::HAND_RANK_FOUR_OF_A_KIND], 13 * 48);
}

}  // namespace
}  // namespace poker
