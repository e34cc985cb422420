#pragma once

// What the display benchmarks share: they run on SDL's "offscreen" video
// driver, whose renderer is OpenGL, and time a frame until the renderer has
// finished it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#include "display/DisplayEngine.h"

namespace bench {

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
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
