/*
 * Works on surface pixels in the CPU: alpha conversion, a blurred one-colour silhouette,
 * compositing, bounds and export to plain bytes. Except for the export, which converts into a
 * surface of its own first, the code addresses pixels directly as four bytes with alpha in the
 * last one and does not check the format, so callers must supply that layout. Rows are always
 * found through the pitch, since they may be padded. Nothing is kept between calls, and a null
 * surface yields no change or an empty result.
 */
#include "display/PixelOps.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace display {

// Works in place and must run once only, as a second run would brighten translucent pixels again.
// With alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128.
void unpremultiply(SDL_Surface* s) {
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x, p += 4) {
      const int a = p[3];
      // Zero alpha would divide by zero, and at 255 both forms are equal.
      if (a == 0 || a == 255) continue;
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + a / 2) / a));
    }
  }
  SDL_UnlockSurface(s);
}

void makeOpaque(SDL_Surface* s) {
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x, p += 4)
      p[3] = 255;
  }
  SDL_UnlockSurface(s);
}

namespace {
// One box pass of radius r along rows (stride 1) or columns (stride w).
void boxPass(std::vector<float>& v, int w, int h, int r, bool rows) {
  // A zero radius leaves this direction unblurred.
  if (r <= 0) return;
  const int n = rows ? w : h, lines = rows ? h : w;
  std::vector<float> line(static_cast<std::size_t>(n)), out(static_cast<std::size_t>(n));
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < n; ++i)
      line[i] = v[rows ? l * w + i : i * w + l];
    // The window sum slides along the line, so the cost per pixel does not grow with r. Places
    // beyond the ends count as zero while the divisor stays 2r + 1, so edges fade: 3, 3, 3 with r
    // = 1 starts with 6 / 3 = 2.
    float sum = 0;
    for (int i = -r; i <= r; ++i)
      sum += (i >= 0 && i < n) ? line[i] : 0;
    for (int i = 0; i < n; ++i) {
      out[i] = sum / static_cast<float>(2 * r + 1);
      const int add = i + r + 1, sub = i - r;
      if (add < n) sum += line[add];
      if (sub >= 0) sum -= line[sub];
    }
    for (int i = 0; i < n; ++i)
      v[rows ? l * w + i : i * w + l] = out[i];
  }
}
}  // namespace

// Replaces the surface's content with its own alpha shape, shifted by dx, dy, blurred and filled
// with rgb. Whatever shifts or spreads past the border is lost, so the surface needs enough
// margin.
void makeBlurredCopy(SDL_Surface* s, double rx, double ry, double strength, double alpha, std::uint32_t rgb, int dx,
                     int dy) {
  if (!s) return;
  const int w = s->w, h = s->h;
  SDL_LockSurface(s);
  auto* px = static_cast<std::uint8_t*>(s->pixels);
  // The alpha is copied out first because the same pixels are overwritten below.
  std::vector<float> mask(static_cast<std::size_t>(w) * h, 0.f);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = x - dx, sy = y - dy;
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
      mask[static_cast<std::size_t>(y) * w + x] = px[sy * s->pitch + sx * 4 + 3] / 255.f;
    }
  }
  // Two box passes each way come close to a Gaussian; any blur at all
  // spreads by at least a pixel.
  auto radius = [](double r) { return r <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(r / 2))); };
  const int irx = radius(rx), iry = radius(ry);
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(mask, w, h, irx, true);
    boxPass(mask, w, h, iry, false);
  }
  const auto cr = static_cast<std::uint8_t>((rgb >> 16) & 0xFF), cg = static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
             cb = static_cast<std::uint8_t>(rgb & 0xFF);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* p = px + y * s->pitch;
    for (int x = 0; x < w; ++x, p += 4) {
      // Strength is capped before alpha applies: mask 0.5, strength 3 and alpha 0.5 give min(1,
      // 1.5) * 0.5 = 0.5, stored as 128.
      const float g = std::min(1.f, mask[static_cast<std::size_t>(y) * w + x] * static_cast<float>(strength)) *
                      static_cast<float>(alpha);
      p[0] = cr;
      p[1] = cg;
      p[2] = cb;
      p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(g, 0.f, 1.f) * 255));
    }
  }
  SDL_UnlockSurface(s);
}

void blendOver(SDL_Surface* dst, int dx, int dy, SDL_Surface* src, int sx, int sy, int w, int h) {
  if (!dst || !src) return;
  // Only the right and bottom overhang is trimmed; a negative origin draws nothing.
  w = std::min({w, src->w - sx, dst->w - dx});
  h = std::min({h, src->h - sy, dst->h - dy});
  if (sx < 0 || sy < 0 || dx < 0 || dy < 0 || w <= 0 || h <= 0) return;
  SDL_LockSurface(dst);
  SDL_LockSurface(src);
  for (int y = 0; y < h; ++y) {
    const auto* s = static_cast<const std::uint8_t*>(src->pixels) + (sy + y) * src->pitch + sx * 4;
    auto* d = static_cast<std::uint8_t*>(dst->pixels) + (dy + y) * dst->pitch + dx * 4;
    for (int x = 0; x < w; ++x, s += 4, d += 4) {
      const int sa = s[3];
      if (sa == 0) continue;
      if (sa == 255) {
        std::copy(s, s + 4, d);
        continue;
      }
      // In 255ths: what shows of dst under src, then the colour weighted by both.
      const int under = d[3] * (255 - sa) / 255;
      // At least 1 here, so the division is defined, and at most 255.
      const int a = sa + under;
      for (int c = 0; c < 3; ++c)
        d[c] = static_cast<std::uint8_t>((s[c] * sa + d[c] * under + a / 2) / a);
      d[3] = static_cast<std::uint8_t>(a);
    }
  }
  SDL_UnlockSurface(src);
  SDL_UnlockSurface(dst);
}

SDL_Rect visibleBounds(SDL_Surface* s) {
  if (!s) return {0, 0, 0, 0};
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (p[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = y;
    }
  }
  SDL_UnlockSurface(s);
  // No pixel with alpha above zero was found.
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool straightRgbaBytes(SDL_Surface* surface, int& width, int& height, std::vector<std::uint8_t>& rgba) {
  SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (!converted) return false;
  width = converted->w;
  height = converted->h;
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  SDL_LockSurface(converted);
  for (int y = 0; y < height; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch;
    // Copied by row to drop the padding, leaving exactly width * 4 bytes per row.
    std::copy_n(row, static_cast<std::size_t>(width) * 4, rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace display
