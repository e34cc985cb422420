// The option scene's slide between the rule and the setting screen, frame by
// frame on the accelerated renderer (SDL's "offscreen" driver with OpenGL, as
// bench_display): the time is the mean frame, slowestFrameMs the slowest frame
// of any slide once both screens have been shown, which must stay within 4 ms;
// firstSlideSlowestFrameMs is the first slide to a screen never shown before.
// The scenes under the option scene are not drawn once it has come in.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "Main.h"
#include "OffscreenBench.h"
#include "display/DisplayEngine.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "display/TouchEvent.h"
#include "framework/SceneManager.h"
#include "game/DrawersScene.h"
#include "game/ui/screens/RuleScreen.h"
#include "game/ui/screens/SettingScreen.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "uikit/Button.h"
#include "uikit/Control.h"
#include "uikit/ScreenNavigator.h"
#include "widgets/ScreenDrawers.h"

namespace {

using Clock = std::chrono::steady_clock;

// A 0.4 s slide at 30 frames a second, and one frame after it.
constexpr int SLIDE_FRAMES = 14;

// Real frames: the scene's timers run on the real clock.
void run(display::DisplayEngine& engine, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
    engine.frame(1.0 / 30);
    SDL_Delay(33);
  }
}

void tap(display::DisplayEngine& engine, const display::DisplayObject& object) {
  const auto b = object.getBounds(&engine.stage());
  engine.stage().processTouch(0, display::TouchPhase::BEGAN, b.x + b.width / 2, b.y + b.height / 2);
  engine.stage().processTouch(0, display::TouchPhase::ENDED, b.x + b.width / 2, b.y + b.height / 2);
}

void BM_SettingSlideFrames(benchmark::State& state) {
  platform::Records::install(std::make_shared<platform::MemoryRecords>());
  poker::GetText::i().init("ja");
  platform::WindowOptions o;
  o.resizable = false;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error);
  if (!engine) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  {
    poker::Main app;
    app.attach(*engine);
    engine->start();
    run(*engine, 1);
    auto menu = poker::SceneManager::instance().currentScene();
    if (!menu) {
      state.SkipWithError("no menu");
      return;
    }
    menu->pushScene("SettingScene", std::string("Rule"));
    run(*engine, 1.5);
    auto scene = std::dynamic_pointer_cast<poker::DrawersScene>(poker::SceneManager::instance().currentScene());
    auto drawers = scene ? std::dynamic_pointer_cast<poker::ScreenDrawers>(scene->drawers()) : nullptr;
    auto navigator = drawers ? drawers->navigator() : nullptr;
    if (!navigator) {
      state.SkipWithError("no option scene");
      return;
    }
    struct Slide {
      double slowest = 0, total = 0, layouts = 0, rasters = 0;
    };
    int frames = 0;
    // Taps the header button of the screen shown and runs the slide's frames and one after it.
    const auto slide = [&] {
      auto rule = std::dynamic_pointer_cast<poker::RuleScreen>(navigator->activeScreen());
      auto setting = std::dynamic_pointer_cast<poker::SettingScreen>(navigator->activeScreen());
      if (rule) tap(*engine, *rule->settingButton());
      if (setting) tap(*engine, *setting->ruleButton());
      const auto layoutsBefore = uikit::Control::layoutCount();
      const auto rastersBefore = display::TextField::rasterCount();
      Slide r;
      for (int i = 0; i < SLIDE_FRAMES; ++i) {
        const auto start = Clock::now();
        engine->frame(1.0 / 30);
        bench::waitForRenderer(*engine);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (std::getenv("BENCH_SLIDE_TRACE")) std::cerr << took * 1000 << (i + 1 == SLIDE_FRAMES ? "\n" : " ");
        r.slowest = std::max(r.slowest, took);
        r.total += took;
        ++frames;
      }
      r.layouts = static_cast<double>(uikit::Control::layoutCount() - layoutsBefore);
      r.rasters = static_cast<double>(display::TextField::rasterCount() - rastersBefore);
      return r;
    };
    // The first read-back of the renderer sets itself up (about 3 ms on
    // llvmpipe): done once here, so that the first slide's frames time the
    // app's drawing, not the measuring.
    bench::waitForRenderer(*engine);
    // The setting screen has never been shown on screen: only drawn once out of view.
    const Slide first = slide();
    double slowest = 0, layouts = 0, rasters = first.rasters;
    for (auto _ : state) {
      const Slide r = slide();
      slowest = std::max(slowest, r.slowest);
      layouts += r.layouts;
      rasters += r.rasters;
      state.SetIterationTime(r.total / SLIDE_FRAMES);
    }
    state.counters["firstSlideSlowestFrameMs"] = first.slowest * 1000;
    state.counters["slowestFrameMs"] = slowest * 1000;
    state.counters["frames"] = frames;
    // Controls laid out again per slide: a slide moves screens, it rebuilds nothing.
    state.counters["layoutsPerSlide"] = layouts / static_cast<double>(state.iterations());
    // Labels rasterized during any slide, the first included: pictures are made before a slide starts.
    state.counters["labelRasters"] = rasters;
    poker::SceneManager::instance().reset();
  }
}
BENCHMARK(BM_SettingSlideFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  SDL_Quit();
  return rc;
}
