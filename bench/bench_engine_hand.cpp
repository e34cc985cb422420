// Evaluation speed of PokerHand::calc with every output the game reads
// (category, card codes, ranking, highlight and kicker cards, total rank) on
// pre-generated random hands of the 54-card deck. calc works all of them out;
// the card lists are kept as places in the evaluated hand, which calc refers
// to rather than copies, and BM_CalcAndReadLists adds handing them out as
// lists of the hand's own card pointers.
//
// The compact path (evaluateCompact on five card bytes) runs beside a plain
// five-card lookup evaluator written here as the reference: it gives only a
// hand's class (1 the best of 7,462 for natural cards), from a table of the
// flushes and one of the distinct-rank hands indexed by the ranks' bit set,
// and a hash of the rank multiset (the product of one prime per rank) for the
// rest. Both read the same random hands of card bytes in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <vector>

#include "playingcards/CompactHand.h"
#include "playingcards/PokerHand.h"

namespace {

using poker::Card;
using poker::CardList;
using poker::PokerHand;

std::vector<CardList> makeHands(std::size_t count, bool jokers) {
  CardList deck;
  for (int i = 0; i < 52; ++i)
    deck.push_back(Card::create(i % 13 + 1, i / 13, i));
  if (jokers)
    for (int n = 1; n <= 2; ++n)
      deck.push_back(Card::create(n, Card::CARD_SUIT_JOKER, 51 + n));
  std::mt19937 gen(12345u);
  std::vector<CardList> hands;
  hands.reserve(count);
  for (std::size_t h = 0; h < count; ++h) {
    for (std::size_t i = 0; i < 5; ++i) {
      std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
      std::swap(deck[i], deck[pick(gen)]);
    }
    hands.emplace_back(deck.begin(), deck.begin() + 5);
  }
  return hands;
}

void evaluate(benchmark::State& state, bool jokers) {
  // More hands than fit the caches' easy reach, as a table of seats would not.
  const std::vector<CardList> hands = makeHands(1 << 16, jokers);
  PokerHand hand;
  std::size_t i = 0;
  for (auto _ : state) {
    hand.calc(hands[i]);
    benchmark::DoNotOptimize(hand.getHandRank());
    benchmark::DoNotOptimize(hand.getTotalRanks());
    benchmark::DoNotOptimize(hand.getMostStrongCardRank());
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_CalcDeckWithJokers(benchmark::State& state) {
  evaluate(state, true);
}
void BM_CalcNaturalDeck(benchmark::State& state) {
  evaluate(state, false);
}

// One evaluator per seat, as the table holds them: each keeps its own hand.
void BM_CalcPerSeat(benchmark::State& state) {
  const std::vector<CardList> hands = makeHands(1 << 16, true);
  std::vector<PokerHand> seats(8);
  std::size_t i = 0;
  for (auto _ : state) {
    PokerHand& seat = seats[i & 7];
    seat.calc(hands[i]);
    benchmark::DoNotOptimize(seat.getTotalRanks());
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Reading the lists afterwards, as a seat does once per evaluation.
void BM_CalcAndReadLists(benchmark::State& state) {
  const std::vector<CardList> hands = makeHands(1 << 16, true);
  PokerHand hand;
  std::size_t i = 0;
  for (auto _ : state) {
    hand.calc(hands[i]);
    benchmark::DoNotOptimize(hand.getHighlightCards());
    benchmark::DoNotOptimize(hand.getAICardsKicker());
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// What calc saves by referring to the evaluated hand: copying its five shared
// card pointers, with their ownership counts, from random hands.
void BM_KeepHandOnly(benchmark::State& state) {
  const std::vector<CardList> hands = makeHands(1 << 16, true);
  CardList kept(5);
  std::size_t i = 0;
  for (auto _ : state) {
    const CardList& hand = hands[i];
    for (std::size_t k = 0; k < 5; ++k)
      kept[k] = hand[k];
    benchmark::DoNotOptimize(kept.data());
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// ---- The reference lookup evaluator ----------------------------------------

class LookupEvaluator {
 public:
  LookupEvaluator() {
    // Rank r (0 = deuce ... 12 = ace): bit 16 + r, suit bit 12 + s, prime.
    for (int b = 0; b < 52; ++b) {
      const int suit = b / 13;
      const int number = b % 13 + 1;
      const int r = number == 1 ? 12 : number - 2;
      mCard[static_cast<std::size_t>(b)] =
          (1u << (16 + r)) | (1u << (12 + suit)) | kPrimes[static_cast<std::size_t>(r)];
    }
    // Every class: each multiset of five ranks (four of a rank at most), and
    // each set of five distinct ranks once more as a flush, sorted by
    // strength, best first.
    struct Class {
      std::array<int, 6> strength;  // category, then ranks by count and rank
      std::uint32_t ranks;          // bit set
      std::uint32_t product;
      bool flush;
      bool distinct;
    };
    std::vector<Class> classes;
    std::array<int, 5> r{};
    for (r[0] = 12; r[0] >= 0; --r[0])
      for (r[1] = r[0]; r[1] >= 0; --r[1])
        for (r[2] = r[1]; r[2] >= 0; --r[2])
          for (r[3] = r[2]; r[3] >= 0; --r[3])
            for (r[4] = r[3]; r[4] >= 0; --r[4]) {
              std::array<int, 13> count{};
              std::uint32_t ranks = 0;
              std::uint32_t product = 1;
              for (int x : r) {
                ++count[static_cast<std::size_t>(x)];
                ranks |= 1u << x;
                product *= kPrimes[static_cast<std::size_t>(x)];
              }
              if (count[static_cast<std::size_t>(r[0])] == 5 || count[static_cast<std::size_t>(r[4])] == 5) continue;
              std::array<int, 5> byCount = r;
              std::stable_sort(byCount.begin(), byCount.end(), [&](int a, int b) {
                return count[static_cast<std::size_t>(a)] > count[static_cast<std::size_t>(b)];
              });
              const int c1 = count[static_cast<std::size_t>(byCount[0])];
              const int c2 = count[static_cast<std::size_t>(byCount[c1])];
              const bool distinct = std::popcount(ranks) == 5;
              const bool wheel = ranks == 0x100Fu;
              const bool straight = distinct && (r[0] - r[4] == 4 || wheel);
              int top = wheel ? 3 : r[0];
              for (int flush = 0; flush <= (distinct ? 1 : 0); ++flush) {
                int category = c1 == 4 ? 7 : c1 == 3 ? (c2 == 2 ? 6 : 3) : c1 == 2 ? (c2 == 2 ? 2 : 1) : 0;
                if (straight)
                  category = flush != 0 ? 8 : 4;
                else if (flush != 0)
                  category = 5;
                Class cl{{category, byCount[0], byCount[1], byCount[2], byCount[3], byCount[4]},
                         ranks,
                         product,
                         flush != 0,
                         distinct};
                if (straight) cl.strength = {category, top, 0, 0, 0, 0};
                classes.push_back(cl);
              }
            }
    std::sort(classes.begin(), classes.end(), [](const Class& a, const Class& b) { return a.strength > b.strength; });
    for (std::size_t k = 0; k < classes.size(); ++k) {
      const auto cls = static_cast<std::uint16_t>(k + 1);
      const Class& c = classes[k];
      if (c.flush) {
        mFlush[c.ranks] = cls;
      } else if (c.distinct) {
        mUnique[c.ranks] = cls;
      } else {
        std::uint32_t slot = hashOf(c.product);
        while (mKeys[slot] != 0)
          slot = (slot + 1) & (kSlots - 1);
        mKeys[slot] = c.product;
        mValues[slot] = cls;
      }
    }
  }

  [[nodiscard]] int evaluate(const poker::CardByte* hand) const {
    const std::uint32_t c0 = mCard[hand[0]], c1 = mCard[hand[1]], c2 = mCard[hand[2]], c3 = mCard[hand[3]],
                        c4 = mCard[hand[4]];
    const std::uint32_t ranks = (c0 | c1 | c2 | c3 | c4) >> 16;
    if ((c0 & c1 & c2 & c3 & c4 & 0xF000u) != 0) return mFlush[ranks];
    if (const int u = mUnique[ranks]; u != 0) return u;
    std::uint32_t key = (c0 & 0xFFu) * (c1 & 0xFFu) * (c2 & 0xFFu) * (c3 & 0xFFu) * (c4 & 0xFFu);
    for (std::uint32_t slot = hashOf(key);; slot = (slot + 1) & (kSlots - 1))
      if (mKeys[slot] == key) return mValues[slot];
  }

 private:
  static constexpr std::array<std::uint32_t, 13> kPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
  static constexpr std::uint32_t kSlots = 1u << 14;
  static std::uint32_t hashOf(std::uint32_t key) { return (key * 0x9E3779B1u) >> 18; }

  std::array<std::uint32_t, 52> mCard{};
  std::array<std::uint16_t, 8192> mFlush{};
  std::array<std::uint16_t, 8192> mUnique{};
  std::array<std::uint32_t, kSlots> mKeys{};
  std::array<std::uint16_t, kSlots> mValues{};
};

using ByteHand = std::array<poker::CardByte, 8>;

std::vector<ByteHand> makeByteHands(std::size_t count, bool jokers) {
  std::vector<ByteHand> out;
  for (const CardList& hand : makeHands(count, jokers)) {
    ByteHand bytes{};
    for (std::size_t k = 0; k < 5; ++k)
      bytes[k] = static_cast<poker::CardByte>(hand[k]->getIdx());
    out.push_back(bytes);
  }
  return out;
}

void BM_ReferenceLookup(benchmark::State& state) {
  const std::vector<ByteHand> hands = makeByteHands(1 << 16, false);
  const LookupEvaluator eval;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(eval.evaluate(hands[i].data()));
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void compact(benchmark::State& state, bool jokers) {
  const std::vector<ByteHand> hands = makeByteHands(1 << 16, jokers);
  poker::CompactHand out;
  std::size_t i = 0;
  for (auto _ : state) {
    poker::evaluateCompact(hands[i].data(), out);
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void rank(benchmark::State& state, bool jokers) {
  const std::vector<ByteHand> hands = makeByteHands(1 << 16, jokers);
  poker::CompactRank out;
  std::size_t i = 0;
  for (auto _ : state) {
    poker::rankCompact(hands[i].data(), out);
    benchmark::DoNotOptimize(out);
    i = (i + 1) & (hands.size() - 1);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_CompactRankNaturalDeck(benchmark::State& state) {
  rank(state, false);
}
void BM_CompactRankDeckWithJokers(benchmark::State& state) {
  rank(state, true);
}
void BM_CompactNaturalDeck(benchmark::State& state) {
  compact(state, false);
}
void BM_CompactDeckWithJokers(benchmark::State& state) {
  compact(state, true);
}

BENCHMARK(BM_ReferenceLookup);
BENCHMARK(BM_CompactRankNaturalDeck);
BENCHMARK(BM_CompactRankDeckWithJokers);
BENCHMARK(BM_CompactNaturalDeck);
BENCHMARK(BM_CompactDeckWithJokers);
BENCHMARK(BM_CalcDeckWithJokers);
BENCHMARK(BM_CalcNaturalDeck);
BENCHMARK(BM_CalcPerSeat);
BENCHMARK(BM_CalcAndReadLists);
BENCHMARK(BM_KeepHandOnly);

}  // namespace

BENCHMARK_MAIN();
