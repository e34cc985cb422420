#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "display/Painter.h"
#include "display/PixelOps.h"

using display::SurfacePtr;

namespace {

SurfacePtr solid(int w, int h, std::uint32_t rgba) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  for (int i = 0; i < w * h; ++i) {
    p[i * 4] = rgba >> 24;
    p[i * 4 + 1] = (rgba >> 16) & 0xFF;
    p[i * 4 + 2] = (rgba >> 8) & 0xFF;
    p[i * 4 + 3] = rgba & 0xFF;
  }
  return s;
}

std::uint32_t at(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

}  // namespace

// Straight-alpha "over": the colour is weighted by what each layer shows.
TEST(PixelOps, BlendOverWeighsEachLayerByWhatShowsOfIt) {
  struct Case {
    std::uint32_t dst, src, want;
  };
  for (const Case c : {
           Case{0x00FF00FF, 0xFF000000, 0x00FF00FF},  // clear over: dst unchanged
           Case{0x00FF00FF, 0xFF0000FF, 0xFF0000FF},  // opaque over: src
           Case{0x00000000, 0xFF000080, 0xFF000080},  // half over clear: src as it is
           Case{0x0000FFFF, 0xFF000080, 0x80007FFF},  // half red over opaque blue
           Case{0x0000FF80, 0xFF000080, 0xAB0054BF},  // half over half: 3/4 covered, 2:1 red
       }) {
    auto dst = solid(3, 3, c.dst);
    auto src = solid(2, 2, c.src);
    display::blendOver(dst.get(), 1, 1, src.get(), 0, 0, 2, 2);
    EXPECT_EQ(at(dst.get(), 2, 2), c.want) << std::hex << c.src << " over " << c.dst;
    EXPECT_EQ(at(dst.get(), 0, 0), c.dst) << "outside the laid rectangle";
  }
  // A rectangle reaching past either surface is cut, not overrun.
  auto dst = solid(2, 2, 0x000000FF);
  auto src = solid(4, 4, 0xFFFFFFFF);
  display::blendOver(dst.get(), 1, 1, src.get(), 0, 0, 4, 4);
  EXPECT_EQ(at(dst.get(), 1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(at(dst.get(), 0, 1), 0x000000FFu);
}

TEST(PixelOps, VisibleBoundsHoldEveryPixelThatIsNotClear) {
  auto s = solid(8, 6, 0xFFFFFF00);
  SDL_Rect r = display::visibleBounds(s.get());
  EXPECT_EQ(r.w, 0) << "all clear";
  EXPECT_EQ(r.h, 0);
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  p[(1 * s->pitch) + 6 * 4 + 3] = 1;    // (6, 1), barely visible
  p[(4 * s->pitch) + 2 * 4 + 3] = 255;  // (2, 4)
  r = display::visibleBounds(s.get());
  EXPECT_EQ(r.x, 2);
  EXPECT_EQ(r.y, 1);
  EXPECT_EQ(r.w, 5);
  EXPECT_EQ(r.h, 4);
}
