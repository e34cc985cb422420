#pragma once

#include <cstdint>

struct SDL_Surface;

namespace display {

// Turns premultiplied RGBA32 pixels (what blending onto a transparent page
// gives) back into straight alpha.
void unpremultiply(SDL_Surface* surface);

// Replaces the RGBA32 `surface` by a copy of its shape: alpha blurred with
// radii (rx, ry) pixels, times strength (clamped to 1) times alpha, in rgb,
// shifted by (dx, dy) pixels. The surface must have room for the spread.
void makeBlurredCopy(SDL_Surface* surface, double rx, double ry, double strength, double alpha, std::uint32_t rgb,
                     int dx, int dy);

}  // namespace display
