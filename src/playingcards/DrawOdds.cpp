#include "playingcards/DrawOdds.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "playingcards/AI.h"

namespace poker {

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
  CardList cards(N);
  PokerHand evaluation;
  for (unsigned mask = 0; mask < HOLD_COUNT; ++mask) {
    Hold& hold = holds[mask];
    hold.mask = mask;
    for (int i = 0; i < N; ++i)
      if ((mask >> i) & 1u) hold.keep.push_back(hand[static_cast<std::size_t>(i)]);
    const int k = static_cast<int>(hold.keep.size());
    const int m = N - k;
    if (m > n) continue;
    std::copy(hold.keep.begin(), hold.keep.end(), cards.begin());
    // Draws in lexicographic order of unseen positions: mostly the last card changes.
    std::array<int, N> at{};
    for (int d = 0; d < m; ++d) {
      at[static_cast<std::size_t>(d)] = d;
      cards[static_cast<std::size_t>(k + d)] = unseen[static_cast<std::size_t>(d)];
    }
    while (true) {
      evaluation.calc(cards);
      ++hold.counts[static_cast<std::size_t>(evaluation.getHandRank())];
      ++hold.draws;
      int d = m - 1;
      while (d >= 0 && at[static_cast<std::size_t>(d)] == n - m + d)
        --d;
      if (d < 0) break;
      for (int e = d; e < m; ++e) {
        at[static_cast<std::size_t>(e)] =
            e == d ? at[static_cast<std::size_t>(d)] + 1 : at[static_cast<std::size_t>(e - 1)] + 1;
        cards[static_cast<std::size_t>(k + e)] = unseen[static_cast<std::size_t>(at[static_cast<std::size_t>(e)])];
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

void DrawOdds::estimateShares(std::vector<Hold>& holds, const CardList& hand, const CardList& unseen, int opponents,
                              int samples, std::uint64_t seed) {
  constexpr std::size_t N = PokerHand::CARDS_LENGTH;
  std::mt19937_64 rng(seed);
  const auto dealt = static_cast<std::size_t>(opponents) * N;
  if (opponents < 1 || samples < 1 || dealt > unseen.size()) return;
  std::vector<double> sum(holds.size(), 0.0);
  std::vector<double> sumSquares(holds.size(), 0.0);
  std::vector<CardList> opponentHands(static_cast<std::size_t>(opponents), CardList(N));
  std::vector<PokerHand> opponentEvaluations(static_cast<std::size_t>(opponents));
  CardList deck = unseen;
  CardList mine(N);
  PokerHand evaluation;
  const auto draw = [&rng] { return static_cast<int>(rng() >> 33); };
  for (int sample = 0; sample < samples; ++sample) {
    std::shuffle(deck.begin(), deck.end(), rng);
    Pile pile{CardList(deck.begin() + static_cast<std::ptrdiff_t>(dealt), deck.end()), 0, {}};
    const PokerHand* best = nullptr;
    int bestCount = 0;
    for (std::size_t o = 0; o < opponentHands.size(); ++o) {
      CardList& cards = opponentHands[o];
      std::copy_n(deck.begin() + static_cast<std::ptrdiff_t>(o * N), N, cards.begin());
      PokerHand& eval = opponentEvaluations[o];
      eval.calc(cards);
      for (const CardPtr& given : AI::changeCardsFor(cards, eval, draw)) {
        CardPtr drawn = pile.draw(rng);
        if (!drawn) break;
        *std::find(cards.begin(), cards.end(), given) = std::move(drawn);
        pile.used.push_back(given);
      }
      eval.calc(cards);
      const int order = best ? PokerHand::compareTotalRanks(eval, *best) : 1;
      if (order > 0) {
        best = &eval;
        bestCount = 1;
      } else if (order == 0) {
        ++bestCount;
      }
    }
    for (std::size_t h = 0; h < holds.size(); ++h) {
      const Hold& hold = holds[h];
      std::copy(hold.keep.begin(), hold.keep.end(), mine.begin());
      const std::size_t missing = N - hold.keep.size();
      if (pile.stock.size() - pile.next >= missing) {
        // Every hold draws the same cards off the stock, so their shares differ by the hold alone.
        std::copy_n(pile.stock.begin() + static_cast<std::ptrdiff_t>(pile.next), missing,
                    mine.begin() + static_cast<std::ptrdiff_t>(hold.keep.size()));
      } else {
        Pile refilled = pile;
        for (std::size_t i = 0; i < N; ++i)
          if (((hold.mask >> i) & 1u) == 0) refilled.used.push_back(hand[i]);
        bool complete = true;
        for (std::size_t i = hold.keep.size(); i < N && complete; ++i) {
          mine[i] = refilled.draw(rng);
          complete = mine[i] != nullptr;
        }
        if (!complete) continue;
      }
      evaluation.calc(mine);
      const int order = PokerHand::compareTotalRanks(evaluation, *best);
      const double share = order > 0 ? 1.0 : (order == 0 ? 1.0 / (bestCount + 1) : 0.0);
      sum[h] += share;
      sumSquares[h] += share * share;
    }
  }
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
  for (Hold& hold : holds)
    hold.tie = bestShare - hold.share <= 2 * std::max(bestError, hold.standardError);
}

}  // namespace poker
