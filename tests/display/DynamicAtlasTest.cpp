#include <gtest/gtest.h>

#include <SDL.h>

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

// A page starts small and doubles when full; pictures placed before keep
// their place and their pixels on screen.
TEST(DynamicAtlas, AFullPageGrowsAndEarlierPicturesKeepTheirPixels) {
  testsupport::HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0);
  DynamicAtlas atlas;  // its own pages: the shared ones may be grown already
  SDL_Surface* red = filled(60, 60, 255, 0, 0);
  auto first = atlas.add(red, 1);
  ASSERT_TRUE(first);
  const auto firstPlace = first->region();
  const auto page = first->source();
  const int sizeBefore = page->width();
  // Enough 200 x 200 pictures to fill any page of the first size.
  SDL_Surface* blue = filled(200, 200, 0, 0, 255);
  std::vector<std::shared_ptr<Texture>> more;
  for (int i = 0; i < 12 && page->width() == sizeBefore; ++i)
    more.push_back(atlas.add(blue, 1));
  EXPECT_GT(page->width(), sizeBefore) << "the page doubled instead of a new page being started";
  EXPECT_EQ(more.back()->source(), page);
  EXPECT_EQ(first->region().x, firstPlace.x);
  EXPECT_EQ(first->region().y, firstPlace.y);
  auto image = std::make_shared<Image>(first);
  h.stage().addChild(image);
  h.step();
  auto shot = h.capture();
  EXPECT_EQ(testsupport::HeadlessHarness::pixel(shot.get(), 30, 30).r, 255);
  EXPECT_EQ(testsupport::HeadlessHarness::pixel(shot.get(), 30, 30).b, 0);
  SDL_FreeSurface(red);
  SDL_FreeSurface(blue);
}
