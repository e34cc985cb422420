// Cost of the animation side of a frame: a deal of 54 card moves advanced
// frame by frame, and a forced completion of a long timeline.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tween/Juggler.h"
#include "tween/Timeline.h"
#include "tween/Tween.h"

namespace {

struct Card {
  double x = 0, y = 0, rotation = 0;
};

// Card i starts at 0.02 * i seconds and moves for 0.5, so of 54 cards the last starts at 1.06 and
// ends at 1.56, about 47 frames at 30 a second.
std::shared_ptr<tween::Timeline> deal(std::vector<std::shared_ptr<Card>>& cards) {
  auto tl = tween::Timeline::create({.removeFinished = true});
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The getters and setters hold this bare pointer, so the caller's vector must keep the cards
    // alive while the timeline can run.
    Card* c = cards[i].get();
    tl->insert(tween::Tween::create(cards[i], 0.5, tween::Ease::quartOut)
                   ->to([c] { return c->x; }, [c](double v) { c->x = v; }, 100)
                   ->to([c] { return c->y; }, [c](double v) { c->y = v; }, 200)
                   ->to([c] { return c->rotation; }, [c](double v) { c->rotation = v; }, 0.3),
               0.02 * static_cast<double>(i));
    // An empty callback at the moment the card's move ends: for card 10, at 0.7 seconds.
    tl->insertCallback([] {}, 0.02 * static_cast<double>(i) + 0.5);
  }
  return tl;
}

void BM_FrameOf54CardMoves(benchmark::State& state) {
  std::vector<std::shared_ptr<Card>> cards;
  for (int i = 0; i < 54; ++i)
    cards.push_back(std::make_shared<Card>());
  tween::Juggler juggler;
  auto tl = deal(cards);
  juggler.attach(tl);
  for (auto _ : state) {
    juggler.advance(1.0 / 30);
    // The deal has run out; the next is built with the clock stopped, on the same cards, which are
    // not set back to zero.
    if (!juggler.isRunning()) {
      state.PauseTiming();
      tl = deal(cards);
      juggler.clear();
      juggler.attach(tl);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FrameOf54CardMoves);

void BM_JumpToEndOf54CardMoves(benchmark::State& state) {
  std::vector<std::shared_ptr<Card>> cards;
  for (int i = 0; i < 54; ++i)
    cards.push_back(std::make_shared<Card>());
  for (auto _ : state) {
    state.PauseTiming();
    auto tl = deal(cards);
    state.ResumeTiming();
    // One call covers 54 tweens of three properties each, 162 values; building the timeline stays
    // outside the timing.
    tl->jumpToEnd();
    benchmark::DoNotOptimize(cards.front()->x);
  }
}
BENCHMARK(BM_JumpToEndOf54CardMoves);

void BM_IdleJuggler(benchmark::State& state) {
  tween::Juggler juggler;
  // Paused, so the one-second wait does not run down and each advance meets the same idle
  // timeline.
  auto tl = tween::Timeline::create({.paused = true});
  tl->add(tween::Tween::wait(1));
  juggler.attach(tl);
  for (auto _ : state) {
    juggler.advance(1.0 / 30);
    benchmark::DoNotOptimize(juggler.isRunning());
  }
}
BENCHMARK(BM_IdleJuggler);

}  // namespace

BENCHMARK_MAIN();
