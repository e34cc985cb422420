#pragma once

#include <cstdint>

struct SDL_Surface;

namespace display {

// Turns premultiplied RGBA32 pixels (what blending onto a transparent page
// gives) back into straight alpha.
void unpremultiply(SDL_Surface* surface);
// Every RGBA32 pixel fully opaque (a picture drawn on an opaque ground, where
// blending translucent layers rounds its alpha a little below 255).
void makeOpaque(SDL_Surface* surface);

// Replaces the RGBA32 `surface` by a copy of its shape: alpha blurred with
// radii (rx, ry) pixels, times strength (clamped to 1) times alpha, in rgb,
// shifted by (dx, dy) pixels. The surface must have room for the spread.
void makeBlurredCopy(SDL_Surface* surface, double rx, double ry, double strength, double alpha, std::uint32_t rgb,
                     int dx, int dy);

}  // namespace display
