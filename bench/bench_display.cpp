// Display benchmarks: what an idle second costs the frame loop, and what a
// busy table frame (54 rotated cards, 40 cached labels) costs to draw at
// 640 x 1136, on the renderer OffscreenBench.h chooses;
// BENCH_DISPLAY_SHOT=file.png saves a picture of the table,
// BENCH_NO_GLOW=1 draws the labels without their glow outline.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "EmbeddedAssets.h"
#include "OffscreenBench.h"
#include "display/AssetManager.h"
#include "display/ContentScale.h"
#include "display/DisplayEngine.h"
#include "display/Filter.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace {

std::unique_ptr<display::DisplayEngine> makeEngine() {
  platform::WindowOptions o;
  o.width = 640;
  o.height = 1136;
  o.renderer = bench::renderer();
  o.resizable = false;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error);
  if (!engine) {
    std::cerr << "no display: " << error << '\n';
    return nullptr;
  }
  display::setContentScaleFactor(2);
  engine->stage().setStageSize(320, 568);
  engine->setViewport({0, 0, 640, 1136});
  return engine;
}

struct Table {
  std::unique_ptr<display::DisplayEngine> engine = makeEngine();
  display::AssetManager cards{2};
  std::vector<std::shared_ptr<display::Image>> cardViews;

  explicit Table(int labels = 40) {
    if (!engine) return;
    for (const auto& atlas : poker::EmbeddedAssets::atlases()) {
      if (atlas.name == "cards") cards.enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
    }
    cards.loadQueueNow();
    auto names = cards.getTextureNames();
    for (int i = 0; i < 54; ++i) {
      auto texture = names.empty() ? display::Texture::solid(60, 90, 0xFFFFFF, 1, 2)
                                   : cards.getTexture(names[static_cast<std::size_t>(i) % names.size()]);
      auto card = std::make_shared<display::Image>(texture);
      card->setPivotX(30);
      card->setPivotY(45);
      card->setPosition(40 + (i % 9) * 30, 80 + (i / 9) * 70);
      card->setRotation(0.05 * (i % 7) - 0.15);
      engine->stage().addChild(card);
      cardViews.push_back(card);
    }
    auto outline = std::make_shared<display::GlowFilter>(0x000000, 1.0, 2.0, 2.0, 128.0, 1.0);
    for (int i = 0; i < labels; ++i) {
      auto label = std::make_shared<display::TextField>(0, 0, "プレイヤー " + std::to_string(i) + "  1,000",
                                                        "MiguMix1PB", 10, 0xFFFFFF);
      label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
      // Outlined as the app's labels are: a black glow, blur 2, strength 128.
      if (!std::getenv("BENCH_NO_GLOW")) label->setFilter(outline);
      label->setPosition(10 + (i % 4) * 78, 440 + (i / 4 % 10) * 12 - (i / 40) * 130);
      engine->stage().addChild(label);
    }
    engine->render();  // labels rasterized once here, then cached
    // BENCH_DISPLAY_SHOT=file.png keeps a picture of the table for looking.
    if (const char* shot = std::getenv("BENCH_DISPLAY_SHOT"); shot && *shot) engine->saveScreenshot(shot);
  }

  void sync() { bench::waitForRenderer(*engine); }
};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One second of frames (30) with nothing changed: no drawing happens.
void BM_IdleSecond(benchmark::State& state) {
  Table table;
  if (!table.engine) {
    state.SkipWithError("no display");
    return;
  }
  const auto drawnBefore = table.engine->framesDrawn();
  for (auto _ : state) {
    const double start = cpuSeconds();
    for (int i = 0; i < 30; ++i)
      table.engine->frame(1.0 / 30);
    state.SetIterationTime(cpuSeconds() - start);
  }
  state.counters["framesDrawn"] = static_cast<double>(table.engine->framesDrawn() - drawnBefore);
}
BENCHMARK(BM_IdleSecond)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame in which a card moved: the whole table is drawn, with 40 or 160
// outlined labels.
void BM_TableFrame(benchmark::State& state) {
  Table table(static_cast<int>(state.range(0)));
  if (!table.engine) {
    state.SkipWithError("no display");
    return;
  }
  const auto rasters = display::TextField::rasterCount();
  double angle = 0;
  for (auto _ : state) {
    angle += 0.01;
    table.cardViews[0]->setRotation(angle);
    table.engine->frame(1.0 / 30);
    table.sync();
  }
  state.counters["labelRasters"] = static_cast<double>(display::TextField::rasterCount() - rasters);
  state.counters["drawCalls/frame"] =
      benchmark::Counter(static_cast<double>(table.engine->painter().drawCalls()), benchmark::Counter::kAvgIterations);
  state.SetLabel(table.engine->window().rendererName());
}
BENCHMARK(BM_TableFrame)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

// Decoding one embedded atlas (what the loading worker does per item).
void BM_LoadEmbeddedAtlas(benchmark::State& state) {
  const auto atlases = poker::EmbeddedAssets::atlases();
  if (atlases.empty()) {
    state.SkipWithError("no embedded atlases");
    return;
  }
  const auto& atlas = atlases[static_cast<std::size_t>(state.range(0)) % atlases.size()];
  for (auto _ : state) {
    display::AssetManager store(2);
    store.enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
    store.loadQueueNow();
    benchmark::DoNotOptimize(store.getTextureNames().size());
  }
  state.SetLabel(std::string(atlas.name));
}
BENCHMARK(BM_LoadEmbeddedAtlas)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int rc = bench::runOffscreen(argc, argv);
  SDL_Quit();
  return rc;
}
