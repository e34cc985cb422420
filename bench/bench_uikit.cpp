// UI kit benchmarks on SDL's "offscreen" driver with its OpenGL renderer (as
// bench_display): every frame of a screen navigator's slide between two
// settings screens, and a 40-row grouped list scrolled by a finger, which
// must make no new pictures (label rasters, kit shapes) while it moves.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "OffscreenBench.h"
#include "display/ContentScale.h"
#include "display/DisplayEngine.h"
#include "display/TextField.h"
#include "support/KitSample.h"
#include "tween/Juggler.h"
#include "uikit/Control.h"
#include "uikit/ScreenNavigator.h"
#include "uikit/Shapes.h"

namespace {

struct Stage {
  std::unique_ptr<display::DisplayEngine> engine;
  std::shared_ptr<const uikit::Theme> theme = uikit::Theme::light();

  Stage() {
    platform::WindowOptions o;
    o.width = 640;
    o.height = 1136;
    o.renderer = bench::renderer();
    o.resizable = false;
    std::string error;
    engine = display::DisplayEngine::create(o, &error);
    if (!engine) {
      std::cerr << "no display: " << error << '\n';
      return;
    }
    display::setContentScaleFactor(2);
    engine->stage().setStageSize(320, 568);
    engine->setViewport({0, 0, 640, 1136});
  }
  void sync() { bench::waitForRenderer(*engine); }
  // One frame of the loop, timed until the picture is done; `cpu` gets the
  // time this thread spent on it (the renderer's own threads not counted).
  double frame(double* cpu = nullptr) {
    const double cpuStart = threadSeconds();
    const auto start = std::chrono::steady_clock::now();
    engine->frame(1.0 / 30);
    sync();
    if (cpu) *cpu = threadSeconds() - cpuStart;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  static double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

// Every frame of a 0.4 s slide between two settings screens. The first slide
// is reported on its own: the frame before it moves builds the new screen's
// rows and draws its labels for the first time (buildFrame...), then it moves
// (firstSlide...).
void BM_SlideFrame(benchmark::State& state) {
  Stage st;
  if (!st.engine) {
    state.SkipWithError("no display");
    return;
  }
  auto nav = std::make_shared<uikit::ScreenNavigator>(st.theme);
  nav->setSize(320, 568);
  auto a = testsupport::KitSample::make(st.theme, 8);
  auto b = testsupport::KitSample::make(st.theme, 8);
  nav->addScreen("Setting", {a.screen, {}});
  nav->addScreen("Rule", {b.screen, {}});
  st.engine->stage().addChild(nav);
  nav->showScreen("Setting");
  st.frame();
  double firstMax = 0, firstCpuMax = 0, buildCpu = 0;
  nav->showScreen("Rule");
  // The frame that builds the new screen out of view, before it moves.
  const double build = st.frame(&buildCpu);
  while (nav->isTransitionActive()) {
    double cpu = 0;
    firstMax = std::max(firstMax, st.frame(&cpu));
    firstCpuMax = std::max(firstCpuMax, cpu);
  }
  st.frame();

  double worst = 0;
  bool toRule = false;
  st.engine->painter().resetStats();
  nav->showScreen("Setting");
  for (auto _ : state) {
    if (!nav->isTransitionActive()) {
      nav->showScreen(toRule ? "Rule" : "Setting");
      toRule = !toRule;
    }
    const double t = st.frame();
    worst = std::max(worst, t);
    state.SetIterationTime(t);
  }
  state.counters["maxFrameMs"] = worst * 1000;
  state.counters["firstSlideMaxFrameMs"] = firstMax * 1000;
  state.counters["firstSlideMaxCpuMs"] = firstCpuMax * 1000;
  state.counters["buildFrameMs"] = build * 1000;
  state.counters["buildFrameCpuMs"] = buildCpu * 1000;
  state.counters["drawCalls/frame"] =
      benchmark::Counter(static_cast<double>(st.engine->painter().drawCalls()), benchmark::Counter::kAvgIterations);
  state.counters["quads/frame"] =
      benchmark::Counter(static_cast<double>(st.engine->painter().quadsDrawn()), benchmark::Counter::kAvgIterations);
  state.SetLabel(st.engine->window().rendererName());
}
BENCHMARK(BM_SlideFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A finger scrolling a list of 40 rows up and down: frames move the rows
// only; no label is rasterized and no kit picture is made.
void BM_ScrollFortyRows(benchmark::State& state) {
  Stage st;
  if (!st.engine) {
    state.SkipWithError("no display");
    return;
  }
  auto sample = testsupport::KitSample::make(st.theme, 35);  // 5 rows of controls + 35
  sample.screen->setSize(320, 568);
  st.engine->stage().addChild(sample.screen);
  st.frame();
  const auto rasters = display::TextField::rasterCount();
  const auto shapes = uikit::Shapes::texturesCreated();
  const auto layouts = uikit::Control::layoutCount();
  auto touch = [&](platform::InputEvent::Type type, double y) {
    platform::InputEvent e;
    e.type = type;
    e.x = 300;
    e.y = y * 2;
    st.engine->handle(e);
  };
  double y = 500, dy = -15, worst = 0;
  touch(platform::InputEvent::Type::TOUCH_DOWN, y);
  for (auto _ : state) {
    if (y < 80 || y > 520) {
      // Lift the finger and start again from the other side, as a thumb does.
      touch(platform::InputEvent::Type::TOUCH_UP, y);
      dy = -dy;
      touch(platform::InputEvent::Type::TOUCH_DOWN, y);
    }
    y += dy;
    touch(platform::InputEvent::Type::TOUCH_MOVE, y);
    const double t = st.frame();
    worst = std::max(worst, t);
    state.SetIterationTime(t);
  }
  touch(platform::InputEvent::Type::TOUCH_UP, y);
  state.counters["labelRasters"] = static_cast<double>(display::TextField::rasterCount() - rasters);
  state.counters["shapeTextures"] = static_cast<double>(uikit::Shapes::texturesCreated() - shapes);
  state.counters["layouts"] = static_cast<double>(uikit::Control::layoutCount() - layouts);
  state.counters["maxFrameMs"] = worst * 1000;
  state.counters["rows"] = static_cast<double>(sample.list->numRows(0) + sample.list->numRows(1));
}
BENCHMARK(BM_ScrollFortyRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  tween::Juggler::main().clear();
  SDL_Quit();
  return rc;
}
