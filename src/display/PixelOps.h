#pragma once

#include <cstdint>
#include <vector>

#include <SDL_rect.h>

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
// Lays the w x h pixels of `src` at (sx, sy) over those of `dst` at (dx, dy),
// both RGBA32 with straight alpha ("over": dst shows where src is clear).
void blendOver(SDL_Surface* dst, int dx, int dy, SDL_Surface* src, int sx, int sy, int w, int h);
// The smallest rectangle holding every pixel of the RGBA32 `surface` that is
// not fully transparent (w = h = 0 when there is none).
SDL_Rect visibleBounds(SDL_Surface* surface);

// The pixels of any `surface` as straight-alpha RGBA bytes, row after row;
// false (and nothing set) when it cannot be converted.
bool straightRgbaBytes(SDL_Surface* surface, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace display
