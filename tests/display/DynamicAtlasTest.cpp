#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "display/DynamicAtlas.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "support/HeadlessHarness.h"

using namespace display;

namespace {
SDL_Surface* filled(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return s;
}
}  // namespace

TEST(DynamicAtlas, SmallPicturesShareAPageAndGiveTheirRegionBack) {
  auto& atlas = DynamicAtlas::shared();
  const auto before = atlas.regionsInUse();
  SDL_Surface* a = filled(30, 10, 255, 0, 0);
  SDL_Surface* b = filled(30, 10, 0, 0, 255);
  auto ta = atlas.add(a, 2);
  auto tb = atlas.add(b, 2);
  ASSERT_TRUE(ta && tb);
  EXPECT_EQ(ta->source(), tb->source());
  EXPECT_DOUBLE_EQ(ta->width(), 15);
  EXPECT_EQ(atlas.regionsInUse(), before + 2);
  const auto place = ta->region();
  ta.reset();
  EXPECT_EQ(atlas.regionsInUse(), before + 1);
  auto tc = atlas.add(b, 2);  // same size: takes the region given back
  EXPECT_EQ(tc->region().x, place.x);
  EXPECT_EQ(tc->region().y, place.y);
  SDL_Surface* huge = filled(DynamicAtlas::MAX_PAGE_SIZE, 8, 0, 0, 0);
  EXPECT_EQ(atlas.add(huge, 1), nullptr);  // too large for a shared page
  for (SDL_Surface* s : {a, b, huge})
    SDL_FreeSurface(s);
}

TEST(DynamicAtlas, AChangedLabelShowsItsNewLookOnScreen) {
  testsupport::HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0);
  // Two labels drawn, so the second one's texture lives on the same page.
  auto other = std::make_shared<TextField>(100, 40, "■", "MiguMix1PR", 30, 0x00FF00);
  auto label = std::make_shared<TextField>(100, 40, "■", "MiguMix1PR", 30, 0xFF0000);
  other->setY(100);
  h.stage().addChild(other);
  h.stage().addChild(label);
  h.step();
  auto shot = h.capture();
  EXPECT_EQ(testsupport::HeadlessHarness::pixel(shot.get(), 50, 20).r, 255);
  label->setColor(0x0000FF);
  h.step();
  shot = h.capture();
  const SDL_Color c = testsupport::HeadlessHarness::pixel(shot.get(), 50, 20);
  EXPECT_EQ(c.r, 0);
  EXPECT_EQ(c.b, 255);
  EXPECT_EQ(testsupport::HeadlessHarness::pixel(shot.get(), 50, 120).g, 255);
}

// Pictures with a pattern of their own in every pixel and every alpha, as
// anti-aliased glyphs have, so that a shifted, blended or lost pixel shows.
SDL_Surface* patterned(int w, int h, int seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      row[x * 4 + 0] = static_cast<std::uint8_t>(seed * 37 + x);
      row[x * 4 + 1] = static_cast<std::uint8_t>(seed * 11 + y * 3);
      row[x * 4 + 2] = static_cast<std::uint8_t>(x * y + seed);
      row[x * 4 + 3] = static_cast<std::uint8_t>(1 + (x * 13 + y * 7 + seed) % 255);
    }
  }
  return s;
}

// Every picture's pixels as its page holds them, against the picture it was made from.
void expectPixels(const std::vector<std::shared_ptr<Texture>>& textures, const std::vector<SDL_Surface*>& pictures) {
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const auto& r = textures[i]->region();
    SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(textures[i]->source()->read(r.x, r.y, r.width, r.height, back, 0, 0)) << "picture " << i;
    for (int y = 0; y < r.height; ++y) {
      ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(back->pixels) + y * back->pitch,
                            static_cast<const std::uint8_t*>(pictures[i]->pixels) + y * pictures[i]->pitch,
                            static_cast<std::size_t>(r.width) * 4),
                0)
          << "picture " << i << ", row " << y;
    }
    SDL_FreeSurface(back);
  }
}

// A page starts small and doubles when full; pictures placed before keep
// their place and every pixel. The page's pixels are in its texture alone,
// through the growth and a new renderer (a headless resize) alike.
TEST(DynamicAtlas, AFullPageGrowsAndEarlierPicturesKeepEveryPixelWithoutACopyInMemory) {
  testsupport::HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0);
  DynamicAtlas atlas;  // its own pages: the shared ones may be grown already
  std::vector<SDL_Surface*> pictures;
  std::vector<std::shared_ptr<Texture>> textures;
  auto add = [&](int w, int hgt) {
    pictures.push_back(patterned(w, hgt, static_cast<int>(pictures.size())));
    textures.push_back(atlas.add(pictures.back(), 1));
    return textures.back();
  };
  auto first = add(60, 60);
  ASSERT_TRUE(first);
  const auto firstPlace = first->region();
  const auto page = first->source();
  EXPECT_EQ(page->surface(), nullptr) << "a live page mirrors nothing in memory";
  const int sizeBefore = page->width();
  // Enough pictures to fill any page of the first size, then some on the grown one.
  for (int i = 0; i < 12 && page->width() == sizeBefore; ++i)
    ASSERT_TRUE(add(200, 150 + 7 * i));
  for (int i = 0; i < 3; ++i)
    add(31, 17);
  EXPECT_GT(page->width(), sizeBefore) << "the page doubled instead of a new page being started";
  EXPECT_EQ(textures.back()->source(), page);
  EXPECT_EQ(atlas.pages(), 1u);
  EXPECT_EQ(page->surface(), nullptr) << "grown from texture to texture";
  EXPECT_EQ(first->region().x, firstPlace.x);
  EXPECT_EQ(first->region().y, firstPlace.y);
  expectPixels(textures, pictures);

  auto image = std::make_shared<Image>(first);
  h.stage().addChild(image);
  h.step();
  auto shot = h.capture();
  const SDL_Color onScreen = testsupport::HeadlessHarness::pixel(shot.get(), 59, 59);
  EXPECT_GT(onScreen.r + onScreen.g + onScreen.b, 0) << "the grown page draws";

  h.runScript("resize 400 300\n");
  h.step();
  expectPixels(textures, pictures);
  EXPECT_EQ(page->surface(), nullptr) << "read back for the new renderer and dropped again";
  shot = h.capture();
  const SDL_Color resized = testsupport::HeadlessHarness::pixel(shot.get(), 59, 59);
  EXPECT_GT(resized.r + resized.g + resized.b, 0) << "and draws there";
  for (SDL_Surface* s : pictures)
    SDL_FreeSurface(s);
}
