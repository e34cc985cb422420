// Evaluation speed of PokerHand::calc with every output the game reads
// (category, card codes, ranking, highlight and kicker cards, total rank) on
// pre-generated random hands of the 54-card deck. calc works all of them out;
// the card lists are kept as places in the evaluated hand, which calc refers
// to rather than copies, and BM_CalcAndReadLists adds handing them out as
// lists of the hand's own card pointers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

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

BENCHMARK(BM_CalcDeckWithJokers);
BENCHMARK(BM_CalcNaturalDeck);
BENCHMARK(BM_CalcPerSeat);
BENCHMARK(BM_CalcAndReadLists);
BENCHMARK(BM_KeepHandOnly);

}  // namespace

BENCHMARK_MAIN();
