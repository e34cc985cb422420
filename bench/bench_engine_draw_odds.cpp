// The draw odds of one hand on one core: the exact category counts of all 32
// holds (every draw once, with both jokers in the deck), and the pot share of
// all 32 holds from 10,000 deals against opponents who exchange by the
// computer players' rule.
#include <benchmark/benchmark.h>

#include "playingcards/DrawOdds.h"

namespace {

using poker::Card;
using poker::CardList;
using poker::DrawOdds;

CardList handOf(std::initializer_list<std::pair<int, int>> cards) {
  CardList hand;
  for (const auto& [number, suit] : cards)
    hand.push_back(Card::create(number, suit));
  return hand;
}

// A pair of queens beside a four-card flush draw: holds of every size matter.
const CardList& hand() {
  static const CardList h = handOf({{12, 0}, {12, 1}, {9, 0}, {5, 0}, {2, 0}});
  return h;
}

void BM_ExactOddsAllHoldsTwoJokers(benchmark::State& state) {
  const CardList unseen = DrawOdds::unseenCards(hand(), 2);
  for (auto _ : state) {
    auto holds = DrawOdds::exactOdds(hand(), unseen);
    benchmark::DoNotOptimize(holds.data());
  }
  state.SetLabel("32 holds, 49 unseen cards");
}

void BM_PotShareAllHolds(benchmark::State& state) {
  const CardList unseen = DrawOdds::unseenCards(hand(), 1);
  auto holds = DrawOdds::exactOdds(hand(), unseen);
  const auto opponents = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    DrawOdds::estimateShares(holds, hand(), unseen, opponents, 10000, seed++);
    benchmark::DoNotOptimize(holds.data());
  }
  state.SetLabel("10,000 samples x 32 holds");
}

BENCHMARK(BM_ExactOddsAllHoldsTwoJokers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PotShareAllHolds)->Arg(1)->Arg(3)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
