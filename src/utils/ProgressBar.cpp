/*
 * Builds a loading bar from two children: a rounded ground rendered once into a texture, and a
 * gradient quad laid over it, inset by a fifth of the height. Progress is kept as the quad's
 * horizontal scale and nowhere else, so ratio reads back what setRatio wrote, after clamping.
 */
#include "utils/ProgressBar.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "display/ContentScale.h"

namespace poker {

namespace {
// A rounded rectangle of w x h pixels, corner radius r, with 4 x 4 samples a
// pixel for smooth corners.
SDL_Surface* roundedRect(int w, int h, double r, std::uint32_t rgb, double alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto inside = [&](double x, double y) {
    // (cx, cy) is the point nearest to the sample in the rectangle shrunk by r on each side; a
    // sample within r of it is inside. std::clamp needs 2r to be no more than w or h.
    const double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, since a surface's row may be longer than w * 4 bytes.
    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x, p += 4) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
      p[0] = (rgb >> 16) & 0xFF;
      p[1] = (rgb >> 8) & 0xFF;
      p[2] = rgb & 0xFF;
      // Coverage goes into alpha alone and the colour stays unmultiplied. At alpha 0.5, 16 hits
      // give 128 and 8 hits give 64.
      p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255 * hits / 16.0));
    }
  }
  SDL_UnlockSurface(s);
  return s;
}
}  // namespace

ProgressBar::ProgressBar(double width, double height) {
  const double inset = height * 0.2;
  const double scale = display::contentScaleFactor();
  const int pw = std::max(1, static_cast<int>(std::lround(width * scale)));
  const int ph = std::max(1, static_cast<int>(std::lround(height * scale)));
  mBackground = std::make_shared<display::Image>(
      display::Texture::fromSurface(roundedRect(pw, ph, inset * scale, 0x555555, 0.5), scale));
  addChild(mBackground);
  mBar = std::make_shared<display::Quad>(std::max(0.0, width - 2 * inset), std::max(0.0, height - 2 * inset));
  mBar->setVerticalGradient(0x00EEEE, 0x00AAAA);
  mBar->setPosition(inset, inset);
  mBar->setScaleX(0);
  addChild(mBar);
}

double ProgressBar::ratio() const {
  return mBar->scaleX();
}

void ProgressBar::setRatio(double value) {
  // NaN is replaced first because std::clamp would hand it through: its comparisons with NaN are
  // false.
  mBar->setScaleX(std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 1.0));
}

}  // namespace poker
