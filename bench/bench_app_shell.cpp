// The shell's costs: start-up to an interactive menu in one process (atlas
// decoding, skin folder, menu build) on a headless surface, and a frame of
// the idle menu, which must draw nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Main.h"
#include "framework/SceneManager.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "support/HeadlessHarness.h"

namespace {

void prepare() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::Records::install(std::make_shared<platform::MemoryRecords>());
  poker::GetText::i().init("ja");
}

// Frames until the menu is the current scene; -1 when it never is.
int runToMenu(testsupport::HeadlessHarness& h) {
  for (int frame = 0; frame < 120; ++frame) {
    if (poker::SceneManager::instance().currentScene()) return frame;
    h.step();
  }
  return -1;
}

void BM_StartToMenu(benchmark::State& state) {
  prepare();
  int frames = 0;
  for (auto _ : state) {
    testsupport::HeadlessHarness h(640, 1136, 320);
    poker::Main app;
    app.attach(h.engine());
    frames = runToMenu(h);
    benchmark::DoNotOptimize(frames);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToMenu)->Unit(benchmark::kMillisecond);

void BM_IdleMenuFrame(benchmark::State& state) {
  prepare();
  testsupport::HeadlessHarness h(640, 1136, 320);
  poker::Main app;
  app.attach(h.engine());
  runToMenu(h);
  h.wait(2);  // the fade-in, the cover's removal, the icons' pictures
  const auto drawn = h.engine().framesDrawn();
  for (auto _ : state)
    h.step();
  state.counters["framesDrawn"] = static_cast<double>(h.engine().framesDrawn() - drawn);
}
BENCHMARK(BM_IdleMenuFrame);

}  // namespace

BENCHMARK_MAIN();
