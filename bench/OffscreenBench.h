#pragma once

// What the display benchmarks share: they run on SDL's "offscreen" video
// driver (SDL_VIDEODRIVER=x11 for a window on an X server), choose the
// renderer as the game does unless BENCH_RENDERER says software or gl, and
// time a frame until the renderer has finished it. What the software
// renderer's savings buy: BENCH_NO_PICTURE_CACHE=1 draws every picture from
// its page, BENCH_WHOLE_FRAMES=1 every frame whole.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "display/DisplayEngine.h"
#include "platform/Window.h"

namespace bench {

inline platform::RendererChoice renderer() {
  const char* name = std::getenv("BENCH_RENDERER");
  return platform::parseRendererChoice(name ? name : "auto").value_or(platform::RendererChoice::AUTO);
}

// A phone-sized engine (640 x 1136 pixels, fixed) on the chosen renderer;
// nullptr, said on stderr, without a display.
inline std::unique_ptr<display::DisplayEngine> phoneEngine(double frameRate) {
  platform::WindowOptions o;
  o.width = 640;
  o.height = 1136;
  o.renderer = renderer();
  o.resizable = false;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error, frameRate);
  if (!engine) std::cerr << "no display: " << error << '\n';
  return engine;
}

// Waits for the renderer to finish (reading one pixel back syncs it).
inline void waitForRenderer(display::DisplayEngine& engine) {
  std::uint32_t px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(engine.window().renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
  benchmark::DoNotOptimize(px);
}

// The benchmark program's body, on the offscreen driver and silent unless the
// caller chose other drivers.
inline int runOffscreen(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const char* noCache = std::getenv("BENCH_NO_PICTURE_CACHE");
  display::Painter::setCachePictures(!(noCache && *noCache == '1'));
  const char* whole = std::getenv("BENCH_WHOLE_FRAMES");
  display::Painter::allowKeptFrames(!(whole && *whole == '1'));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
