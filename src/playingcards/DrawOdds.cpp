#include "playingcards/DrawOdds.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "playingcards/AI.h"
#include "playingcards/CompactHand.h"

namespace poker {

namespace {

CardByte byteOf(const CardPtr& card) {
  return cardByte(card->mNumber, card->mSuit);
}

// -1, 0 or 1 as the total ranks compare (PokerHand::compareTotalRanks of unfolded hands).
int compareRanks(const CompactRank& a, const CompactRank& b) {
  return a.totalRanks < b.totalRanks ? -1 : (a.totalRanks == b.totalRanks ? 0 : 1);
}

}  // namespace

CardList DrawOdds::unseenCards(const CardList& hand, int jokers) {
  CardList unseen;
  const auto held = [&](std::int32_t number, std::int32_t suit) {
    return std::any_of(hand.begin(), hand.end(),
                       [&](const CardPtr& c) { return c && c->mNumber == number && c->mSuit == suit; });
  };
  for (std::int32_t suit = Card::CARD_SUIT_SPADE; suit <= Card::CARD_SUIT_CLUB; ++suit)
    for (std::int32_t number = 1; number <= 13; ++number)
      if (!held(number, suit)) unseen.push_back(Card::create(number, suit));
  for (std::int32_t joker = 1; joker <= jokers; ++joker)
    if (!held(joker, Card::CARD_SUIT_JOKER)) unseen.push_back(Card::create(joker, Card::CARD_SUIT_JOKER));
  return unseen;
}

std::vector<DrawOdds::Hold> DrawOdds::exactOdds(const CardList& hand, const CardList& unseen) {
  constexpr int N = PokerHand::CARDS_LENGTH;
  std::vector<Hold> holds(HOLD_COUNT);
  const int n = static_cast<int>(unseen.size());
  std::vector<CardByte> deck;
  for (const CardPtr& card : unseen)
    deck.push_back(byteOf(card));
  std::array<CardByte, N> cards{};
  CompactRank rank;
  for (unsigned mask = 0; mask < HOLD_COUNT; ++mask) {
    Hold& hold = holds[mask];
    hold.mask = mask;
    int k = 0;
    for (int i = 0; i < N; ++i) {
      if (((mask >> i) & 1u) == 0) continue;
      hold.keep.push_back(hand[static_cast<std::size_t>(i)]);
      cards[static_cast<std::size_t>(k++)] = byteOf(hand[static_cast<std::size_t>(i)]);
    }
    const int m = N - k;
    if (m > n) continue;
    // Draws in lexicographic order of unseen positions: mostly the last card changes.
    std::array<int, N> at{};
    for (int d = 0; d < m; ++d) {
      at[static_cast<std::size_t>(d)] = d;
      cards[static_cast<std::size_t>(k + d)] = deck[static_cast<std::size_t>(d)];
    }
    while (true) {
      rankCompact(cards.data(), rank);
      ++hold.counts[rank.category()];
      ++hold.draws;
      int d = m - 1;
      while (d >= 0 && at[static_cast<std::size_t>(d)] == n - m + d)
        --d;
      if (d < 0) break;
      for (int e = d; e < m; ++e) {
        const auto place = static_cast<std::size_t>(e);
        at[place] = e == d ? at[place] + 1 : at[place - 1] + 1;
        cards[static_cast<std::size_t>(k + e)] = deck[static_cast<std::size_t>(at[place])];
      }
    }
  }
  return holds;
}

namespace {

// The cards still to draw from in one sample: the stock in its dealt order,
// and the cards given up, which come back shuffled when the stock runs short.
struct Pile {
  CardList stock;
  std::size_t next = 0;
  CardList used;

  CardPtr draw(std::mt19937_64& rng) {
    if (next == stock.size() && !used.empty()) {
      std::shuffle(used.begin(), used.end(), rng);
      stock.erase(stock.begin(), stock.begin() + static_cast<std::ptrdiff_t>(next));
      stock.insert(stock.end(), used.begin(), used.end());
      used.clear();
      next = 0;
    }
    return next < stock.size() ? stock[next++] : nullptr;
  }
};

}  // namespace

namespace {

constexpr std::size_t N = PokerHand::CARDS_LENGTH;

// The opponents' hands after their draws: the best rank among them and how many hold it.
struct Opponents {
  std::vector<CardList> hands;
  std::vector<PokerHand> evaluations;
  CompactRank best;
  int bestCount = 0;

  explicit Opponents(int count)
      : hands(static_cast<std::size_t>(count), CardList(N)), evaluations(static_cast<std::size_t>(count)) {}

  void play(const CardList& deck, Pile& pile, std::mt19937_64& rng) {
    const auto draw = [&rng] { return static_cast<int>(rng() >> 33); };
    std::array<CardByte, N> theirs{};
    CompactRank theirRank;
    bestCount = 0;
    for (std::size_t o = 0; o < hands.size(); ++o) {
      CardList& cards = hands[o];
      std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(o * N), N, cards.begin());
      PokerHand& eval = evaluations[o];
      eval.calc(cards);
      for (const CardPtr& given : AI::changeCardsFor(cards, eval, draw)) {
        CardPtr drawn = pile.draw(rng);
        if (!drawn) break;
        *std::find(cards.begin(), cards.end(), given) = std::move(drawn);
        pile.used.push_back(given);
      }
      for (std::size_t i = 0; i < N; ++i)
        theirs[i] = byteOf(cards[i]);
      rankCompact(theirs.data(), theirRank);
      const int order = bestCount > 0 ? compareRanks(theirRank, best) : 1;
      if (order > 0) {
        best = theirRank;
        bestCount = 1;
      } else if (order == 0) {
        ++bestCount;
      }
    }
  }
};

// The hold's five cards after its draw; false when the cards ran out.
bool drawForHold(const DrawOdds::Hold& hold, const CardList& hand, const Pile& pile, std::mt19937_64& rng,
                 std::array<CardByte, N>& mine) {
  const std::size_t kept = hold.keep.size();
  for (std::size_t i = 0; i < kept; ++i)
    mine[i] = byteOf(hold.keep[i]);
  if (pile.stock.size() - pile.next >= N - kept) {
    // Every hold draws the same cards off the stock, so their shares differ by the hold alone.
    for (std::size_t i = kept; i < N; ++i)
      mine[i] = byteOf(pile.stock[pile.next + i - kept]);
    return true;
  }
  Pile refilled = pile;
  for (std::size_t i = 0; i < N; ++i)
    if (((hold.mask >> i) & 1u) == 0) refilled.used.push_back(hand[i]);
  for (std::size_t i = kept; i < N; ++i) {
    const CardPtr drawn = refilled.draw(rng);
    if (!drawn) return false;
    mine[i] = byteOf(drawn);
  }
  return true;
}

// Each hold's mean share and its standard error; a hold ties the best within twice the larger error.
void settleShares(std::vector<DrawOdds::Hold>& holds, const std::vector<double>& sum,
                  const std::vector<double>& sumSquares, int samples) {
  double bestShare = -1;
  double bestError = 0;
  for (std::size_t h = 0; h < holds.size(); ++h) {
    const double mean = sum[h] / samples;
    const double variance = std::max(0.0, sumSquares[h] / samples - mean * mean);
    holds[h].share = mean;
    holds[h].standardError = samples > 1 ? std::sqrt(variance / (samples - 1)) : 0.0;
    if (mean > bestShare) {
      bestShare = mean;
      bestError = holds[h].standardError;
    }
  }
  for (DrawOdds::Hold& hold : holds)
    hold.tie = bestShare - hold.share <= 2 * std::max(bestError, hold.standardError);
}

}  // namespace

void DrawOdds::estimateShares(std::vector<Hold>& holds, const CardList& hand, const CardList& unseen, int opponents,
                              int samples, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const auto dealt = static_cast<std::size_t>(opponents) * N;
  if (opponents < 1 || samples < 1 || dealt > unseen.size()) return;
  std::vector<double> sum(holds.size(), 0.0);
  std::vector<double> sumSquares(holds.size(), 0.0);
  Opponents others(opponents);
  CardList deck = unseen;
  std::array<CardByte, N> mine{};
  CompactRank mineRank;
  for (int sample = 0; sample < samples; ++sample) {
    std::shuffle(deck.begin(), deck.end(), rng);
    Pile pile{CardList(deck.begin() + static_cast<std::ptrdiff_t>(dealt), deck.end()), 0, {}};
    others.play(deck, pile, rng);
    for (std::size_t h = 0; h < holds.size(); ++h) {
      if (!drawForHold(holds[h], hand, pile, rng, mine)) continue;
      rankCompact(mine.data(), mineRank);
      const int order = compareRanks(mineRank, others.best);
      const double share = order > 0 ? 1.0 : (order == 0 ? 1.0 / (others.bestCount + 1) : 0.0);
      sum[h] += share;
      sumSquares[h] += share * share;
    }
  }
  settleShares(holds, sum, sumSquares, samples);
}

}  // namespace poker
