#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <set>

#include "display/ContentScale.h"
#include "display/Diagnostics.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/Image.h"
#include "display/Painter.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "display/TextureAtlas.h"
#include "support/HeadlessHarness.h"
#include "support/InChild.h"
#include "support/TestImages.h"

using namespace display;
using testsupport::HeadlessHarness;

namespace {

// A small tree on a 320 x 240 design stage drawn at 2 pixels a unit.
struct Scene {
  HeadlessHarness h{640, 480};
  std::shared_ptr<Quad> gradient = std::make_shared<Quad>(100, 100);
  std::shared_ptr<Image> rotated;
  std::shared_ptr<Image> darkened;
  std::shared_ptr<TextField> outlined;
  std::shared_ptr<TextField> glowing;

  Scene() {
    h.stage().setColor(0x202020);
    // A 20 x 20 unit texture: white with a green square in its centre.
    const auto png = testsupport::makePng(
        40, 40, [](int x, int y) { return (x >= 10 && x < 30 && y >= 10 && y < 30) ? 0xFF00FF00u : 0xFFFFFFFFu; });
    auto atlas = TextureAtlas::create(png, testsupport::atlasXml({{"tile", {0, 0, 40, 40}}}), 2);
    auto tile = atlas->getTexture("tile");

    gradient->setVerticalGradient(0xFF0000, 0x0000FF);
    gradient->setPosition(10, 10);
    h.stage().addChild(gradient);

    rotated = std::make_shared<Image>(tile);
    rotated->setPivotX(10);
    rotated->setPivotY(10);
    rotated->setPosition(160, 60);
    rotated->setRotation(std::numbers::pi / 4);
    rotated->setScale(2);  // 40 units across, diagonal about 56
    h.stage().addChild(rotated);

    darkened = std::make_shared<Image>(tile);
    darkened->setPosition(250, 10);
    darkened->setFilter(std::make_shared<ColorMatrixFilter>(-0.5));
    h.stage().addChild(darkened);

    outlined = std::make_shared<TextField>(140, 40, "OUTLINE", "MiguMix1PB", 24, 0xFFFFFF);
    outlined->setPosition(10, 130);
    outlined->setOutline(2, 0x000000);
    h.stage().addChild(outlined);

    glowing = std::make_shared<TextField>(140, 40, "GLOW", "MiguMix1PB", 24, 0xFFFFFF);
    glowing->setPosition(170, 130);
    glowing->setFilter(std::make_shared<GlowFilter>(0xFF8000, 1.0, 4.0, 4.0, 4.0, 1.0));
    h.stage().addChild(glowing);
  }
};

int near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// A group on the stage at (x, y) holding one w x h quad of colour rgb, glowing.
std::shared_ptr<Sprite> glowingGroup(HeadlessHarness& h, double w, double hgt, std::uint32_t rgb, double x, double y,
                                     std::shared_ptr<GlowFilter> glow) {
  auto group = std::make_shared<Sprite>();
  group->addChild(std::make_shared<Quad>(w, hgt, rgb));
  group->setPosition(x, y);
  group->setFilter(std::move(glow));
  h.stage().addChild(group);
  return group;
}

bool anyPixel(SDL_Surface* s, const SDL_Rect& area, const std::function<bool(SDL_Color)>& test) {
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (test(HeadlessHarness::pixel(s, x, y))) return true;
  return false;
}
}  // namespace

TEST(Render, ChosenPixelsOfASmallTree) {
  setContentScaleFactor(2);
  Scene scene;
  auto shot = scene.h.capture();
  ASSERT_TRUE(shot);
  SDL_Surface* s = shot.get();
  // Background.
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 630, 470), 0x20, 0x20, 0x20, 2));
  // Gradient: red on top, blue at the bottom, a mix in the middle.
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 120, 22), 255, 0, 0, 12));
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 120, 216), 0, 0, 255, 12));
  SDL_Color mid = HeadlessHarness::pixel(s, 120, 120);
  EXPECT_GT(mid.r, 90);
  EXPECT_GT(mid.b, 90);
  // The rotated image: green at its centre, white towards a corner of the
  // diamond, background outside the diamond but inside its bounding box.
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 320, 120), 0, 255, 0));
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 320, 120 - 45), 255, 255, 255));
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 320 - 50, 120 - 50), 0x20, 0x20, 0x20, 4));
  // The darkened image: white drawn at half brightness, green likewise.
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 505, 25), 128, 128, 128, 6));
  EXPECT_TRUE(near(HeadlessHarness::pixel(s, 520, 40), 0, 128, 0, 6));
  // The outlined label: white glyph pixels with black stroke pixels.
  const SDL_Rect label{20, 260, 280, 80};
  EXPECT_TRUE(anyPixel(s, label, [](SDL_Color c) { return near(c, 255, 255, 255, 8); }));
  EXPECT_TRUE(anyPixel(s, label, [](SDL_Color c) { return near(c, 0, 0, 0, 8); }));
  // The glowing label: orange around white glyphs.
  const SDL_Rect glow{340, 250, 280, 100};
  EXPECT_TRUE(anyPixel(s, glow, [](SDL_Color c) { return near(c, 255, 255, 255, 8); }));
  EXPECT_TRUE(anyPixel(s, glow, [](SDL_Color c) { return near(c, 255, 128, 0, 30); }));

  // Written as a PNG for people to look at.
  const std::string dir = testsupport::makeTempDir("poker-render");
  std::string error;
  ASSERT_TRUE(scene.h.engine().saveScreenshot(dir + "/tree.png", &error)) << error;
  SDL_Surface* back = IMG_Load((dir + "/tree.png").c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, 640);
  EXPECT_EQ(back->h, 480);
  SDL_FreeSurface(back);
  std::filesystem::remove_all(dir);
  setContentScaleFactor(1);
}

TEST(Render, SoftwareRendersAreIdenticalRunToRun) {
  setContentScaleFactor(2);
  auto first = Scene().h.capture();
  auto second = Scene().h.capture();
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->h, second->h);
  bool same = true;
  for (int y = 0; y < first->h && same; ++y) {
    same = std::memcmp(static_cast<std::uint8_t*>(first->pixels) + y * first->pitch,
                       static_cast<std::uint8_t*>(second->pixels) + y * second->pitch, first->w * 4) == 0;
  }
  EXPECT_TRUE(same);
  setContentScaleFactor(1);
}

TEST(Render, NothingIsDrawnOnFramesWhereNothingChanged) {
  HeadlessHarness h(320, 240, 320);
  h.engine().setPaintHeadlessFrames(true);
  auto q = std::make_shared<Quad>(10, 10);
  h.stage().addChild(q);
  h.step();
  const auto drawn = h.engine().framesDrawn();
  h.step(30);
  EXPECT_EQ(h.engine().framesDrawn(), drawn);
  q->setAlpha(0.5);
  h.step(3);
  EXPECT_EQ(h.engine().framesDrawn(), drawn + 1);
  h.engine().stop();  // in the background: no drawing at all
  q->setAlpha(0.25);
  h.step(3);
  EXPECT_EQ(h.engine().framesDrawn(), drawn + 1);
  h.engine().start();
  h.step();
  EXPECT_EQ(h.engine().framesDrawn(), drawn + 2);
  // Not painting headless frames changes what is counted in no way.
  h.engine().setPaintHeadlessFrames(false);
  q->setAlpha(1);
  h.step(3);
  EXPECT_EQ(h.engine().framesDrawn(), drawn + 3);
}

// A render listener hears every frame that is drawn, just before it is, and
// no other; listening leaves the loop free to sleep (an enterFrame listener
// does not).
TEST(Render, RenderListenersHearDrawnFramesOnlyAndLetTheLoopSleep) {
  HeadlessHarness h(320, 240, 320);
  auto q = std::make_shared<Quad>(10, 10);
  h.stage().addChild(q);
  int heard = 0;
  h.stage().addEventListener(Event::RENDER, [&](Event&) { ++heard; });
  h.step();
  heard = 0;
  h.step(10);
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(h.engine().isIdle());
  q->setAlpha(0.5);
  h.step(3);
  EXPECT_EQ(heard, 1);
  h.stage().addEventListener(Event::ENTER_FRAME, [](Event&) {});
  h.step();
  EXPECT_FALSE(h.engine().isIdle());
}

TEST(Render, MissingTextureAndFontLeaveTheirElementOut) {
  resetReports();
  HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0x000000);
  auto noTexture = std::make_shared<Image>(nullptr);
  noTexture->setScale(3);
  auto red = std::make_shared<Quad>(20, 20, 0xFF0000);
  red->setPosition(100, 100);
  const auto savedPaths = FontRegistry::instance().searchPaths();
  FontRegistry::instance().setSearchPaths({"/nonexistent"});
  auto noFont = std::make_shared<TextField>(100, 30, "text", "MiguMix1PR", 20, 0xFFFFFF);
  noFont->setFilter(std::make_shared<GlowFilter>(0xFFFFFF, 1.0, 2.0, 2.0, 2.0, 1.0));
  h.stage().addChild(noTexture);
  h.stage().addChild(noFont);
  h.stage().addChild(red);
  h.step(2);
  auto shot = h.capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 110, 110), 255, 0, 0, 2));  // the rest is drawn
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 20, 10), 0, 0, 0, 2));      // the label is not
  EXPECT_EQ(reportCount(), 1u);  // the font, once, though drawn on several frames
  FontRegistry::instance().setSearchPaths(savedPaths);
}

TEST(Render, FilteredPictureIsReusedUntilTheObjectChanges) {
  HeadlessHarness h(320, 240, 320);
  auto group =
      glowingGroup(h, 20, 20, 0xFFFFFF, 50, 50, std::make_shared<GlowFilter>(0xFFFF00, 1.0, 3.0, 3.0, 2.0, 1.0));
  h.step();
  auto shot = h.capture();
  // Glow outside the square, square colour inside.
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 60, 60), 255, 255, 255, 4));
  SDL_Color around = HeadlessHarness::pixel(shot.get(), 48, 60);
  EXPECT_GT(around.r, 60);
  EXPECT_GT(around.g, 60);
  EXPECT_LT(around.b, around.r);
  // Moving the group moves the glow with it.
  group->setX(150);
  h.step();
  shot = h.capture();
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 160, 60), 255, 255, 255, 4));
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 60, 60), 0, 0, 0, 4));
}

TEST(Render, DropShadowFallsOnTheSideOfItsAngle) {
  HeadlessHarness h(320, 240, 320);
  auto q = std::make_shared<Quad>(20, 20, 0xFFFFFF);
  q->setPosition(100, 100);
  // Down and to the right, solid black.
  q->setFilter(std::make_shared<DropShadowFilter>(6, std::numbers::pi / 4, 0x000000, 1.0, 0.5, 1.0, 1.0));
  h.stage().setColor(0x808080);
  h.stage().addChild(q);
  h.step();
  auto shot = h.capture();
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 110, 110), 255, 255, 255, 4));
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 122, 122), 0, 0, 0, 40));        // below right: shadow
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 98, 98), 0x80, 0x80, 0x80, 4));  // above left: none
}

TEST(Render, ClipRectangleCutsDrawingAndTouches) {
  HeadlessHarness h(320, 240, 320);
  auto list = std::make_shared<Sprite>();
  auto row = std::make_shared<Quad>(200, 200, 0x00FF00);
  list->addChild(row);
  list->setPosition(10, 10);
  list->setClipRect(Rectangle{0, 0, 100, 50});
  row->setY(-20);  // scrolled up
  h.stage().addChild(list);
  h.step();
  auto shot = h.capture();
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 50, 30), 0, 255, 0, 2));
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 150, 30), 0, 0, 0, 2));  // right of the clip
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 50, 80), 0, 0, 0, 2));   // below it
  EXPECT_EQ(h.stage().hitTest({50, 30}), row.get());
  EXPECT_EQ(h.stage().hitTest({50, 80}), &h.stage());
  const Rectangle b = list->getBounds(&h.stage());
  EXPECT_DOUBLE_EQ(b.width, 100);
  EXPECT_DOUBLE_EQ(b.height, 50);
}

TEST(Render, LowResolutionGlowKeepsTheObjectSharp) {
  HeadlessHarness h(640, 480, 320);
  glowingGroup(h, 40, 20, 0x0000FF, 100, 100, std::make_shared<GlowFilter>(0xFFFFFF, 0.9, 2.0, 2.0, 1.0, 0.2));
  h.step();
  auto shot = h.capture();
  // Inside the panel, right up to its edge, the panel's own colour.
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 201, 201), 0, 0, 255, 2));
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 278, 238), 0, 0, 255, 2));
  // Just outside it, some of the white glow.
  const SDL_Color out = HeadlessHarness::pixel(shot.get(), 196, 220);
  EXPECT_GT(out.r, 20);
  EXPECT_EQ(out.r, out.b);
}

TEST(Render, AnyObjectDrawnIntoAPictureWithItsGlow) {
  HeadlessHarness h(320, 240, 320);
  // Placement plays no part in its picture.
  auto card =
      glowingGroup(h, 30, 40, 0xFFFFFF, 200, 100, std::make_shared<GlowFilter>(0xFFA500, 1.0, 1.0, 1.0, 5.0, 0.5));
  card->setRotation(0.3);
  auto pic = h.engine().drawToPicture(*card, 2);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->w, 60);
  EXPECT_EQ(pic->h, 80);
  EXPECT_TRUE(near(HeadlessHarness::pixel(pic.get(), 30, 40), 255, 255, 255, 2));
  const std::string dir = testsupport::makeTempDir("poker-picture");
  std::string error;
  EXPECT_TRUE(DisplayEngine::savePng(pic.get(), dir + "/card.png", &error)) << error;
  EXPECT_FALSE(DisplayEngine::savePng(pic.get(), dir + "/missing/card.png", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(h.engine().drawToPicture(*std::make_shared<Sprite>(), 2), nullptr);
}

// A small region deep in a big texture drawn large, hanging over the top edge:
// SDL's software renderer overflows on such triangles unless they are cut into
// pieces that are small on screen too.
TEST(Render, SmallRegionOfABigTextureDrawnLargeDoesNotCrashTheSoftwareRenderer) {
  HeadlessHarness h{1536, 2048};
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(page);
  SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 255, 255));
  auto whole = Texture::fromSurface(page, 1);
  // A region the size of a label, halfway down the page, as on a shared label page.
  auto label = std::make_shared<Texture>(whole->source(), Texture::Region{2, 1015, 167, 111}, 1);
  auto image = std::make_shared<Image>(label);
  image->setScale(5 / 4.8);  // 5 pixels a texel: 854 x 574 pixels with the margin, from y -151
  image->setPosition(55.583, -29.361);
  h.stage().addChild(image);
  auto shot = h.capture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(near(HeadlessHarness::pixel(shot.get(), 680, 200), 0, 0, 255));
}

// A glowing label whose picture has the filter's resolution is blurred from
// that picture: nothing is drawn off screen and read back. A glowing group
// still is.
TEST(Render, AGlowingLabelIsBlurredFromItsOwnPicture) {
  HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0x000000);
  auto label = std::make_shared<TextField>(200, 40, "Start", "MiguMix1PB", 24, 0xFFFFFF);
  label->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1.0, 3.0, 3.0, 4.0, 1.0));
  label->setPosition(60, 100);
  h.stage().addChild(label);
  auto& painter = h.engine().painter();
  painter.resetStats();
  auto shot = h.capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(painter.offscreenPictures(), 1u) << "only the capture itself";
  // The red glow shows around the white text.
  int glowing = 0;
  for (int y = 95; y < 145; ++y) {
    for (int x = 55; x < 265; ++x) {
      const SDL_Color c = HeadlessHarness::pixel(shot.get(), x, y);
      if (c.r > 100 && c.g < 40) ++glowing;
    }
  }
  EXPECT_GT(glowing, 50);

  auto group = std::make_shared<Sprite>();
  group->addChild(std::make_shared<Quad>(20, 20, 0xFFFFFF));
  group->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1.0, 3.0, 3.0, 4.0, 1.0));
  h.stage().addChild(group);
  painter.resetStats();
  shot = h.capture();
  EXPECT_EQ(painter.offscreenPictures(), 2u) << "the capture and the group's picture";
}

// A glowing label is one picture, its text laid over its glow: one quad, the
// text's pixels as the plain label has them, the glow around them.
TEST(Render, AGlowingLabelIsOnePictureWithItsTextOverItsGlow) {
  HeadlessHarness h(320, 240, 320);
  h.stage().setColor(0x203040);
  auto label = std::make_shared<TextField>(200, 40, "Start 1,000", "MiguMix1PB", 24, 0xFFFF80);
  label->setPosition(60, 100);
  h.stage().addChild(label);
  auto plain = h.capture();
  ASSERT_TRUE(plain);
  label->setFilter(std::make_shared<GlowFilter>(0xFF0000, 0.8, 3.0, 3.0, 2.0, 1.0));
  auto& painter = h.engine().painter();
  painter.resetStats();
  auto glowing = h.capture();
  ASSERT_TRUE(glowing);
  EXPECT_EQ(painter.quadsDrawn(), 1u);
  int text = 0, textKept = 0, glow = 0;
  for (int y = 80; y < 160; ++y) {
    for (int x = 40; x < 280; ++x) {
      const SDL_Color p = HeadlessHarness::pixel(plain.get(), x, y);
      const SDL_Color g = HeadlessHarness::pixel(glowing.get(), x, y);
      if (near(p, 0xFF, 0xFF, 0x80, 2)) {
        ++text;
        if (near(g, 0xFF, 0xFF, 0x80, 2)) ++textKept;
      } else if (near(p, 0x20, 0x30, 0x40, 2) && g.r > 0x80 && g.g < 0x40) {
        ++glow;
      }
    }
  }
  EXPECT_GT(text, 100);
  // SDL's software renderer samples a plain label's glyphs-only picture a
  // hair differently from the whole box: a few pixels of a row may differ.
  EXPECT_GE(textKept, text * 98 / 100);
  EXPECT_GT(glow, 100);

  // A new text is a new picture.
  label->setText("");
  auto empty = h.capture();
  ASSERT_TRUE(empty);
  EXPECT_TRUE(near(HeadlessHarness::pixel(empty.get(), 100, 120), 0x20, 0x30, 0x40, 2)) << "nothing left of the old";
}

// On a GPU renderer a picture whose texels fall one to a pixel on whole
// pixels is sampled nearest (the same look, cheaper for a software
// rasterizer behind OpenGL); moved by part of a pixel, scaled or turned, it is
// filtered.
TEST(Render, OnlyTexelForPixelPicturesAreSampledNearest) {
  struct Case {
    double x, scale, rotation;
    SDL_ScaleMode mode;
  };
  const Case cases[] = {{10, 1, 0, SDL_ScaleModeNearest},
                        {10.25, 1, 0, SDL_ScaleModeLinear},
                        {10, 1.5, 0, SDL_ScaleModeLinear},
                        {10, 1, 0.3, SDL_ScaleModeLinear},
                        {30, 1, 0, SDL_ScaleModeNearest}};
  // One letter a case, N or L, or why nothing could be drawn.
  const std::string modes = testsupport::runInChild([&]() -> std::string {
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_VideoInit("offscreen") != 0) return "no offscreen video driver";
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return "no accelerated renderer";
    const auto png = testsupport::makePng(16, 16, [](int x, int) { return x < 8 ? 0xFF0000FFu : 0xFFFF0000u; });
    auto atlas = TextureAtlas::create(png, testsupport::atlasXml({{"tile", {0, 0, 16, 16}}}), 1);
    auto texture = atlas ? atlas->getTexture("tile") : nullptr;
    if (!texture) return "no texture";
    Painter painter(renderer);
    auto root = std::make_shared<Sprite>();
    auto image = std::make_shared<Image>(texture);
    root->addChild(image);
    std::string out;
    for (const Case& c : cases) {
      image->setX(c.x);
      image->setScaleX(c.scale);
      image->setRotation(c.rotation);
      painter.renderTree(*root, Matrix{}, 0);
      SDL_ScaleMode mode = SDL_ScaleModeBest;
      SDL_GetTextureScaleMode(texture->source()->textureFor(renderer), &mode);
      out += mode == SDL_ScaleModeNearest ? 'N' : 'L';
    }
    return out;
  });
  if (modes.size() != std::size(cases)) GTEST_SKIP() << modes;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(modes[i], c.mode == SDL_ScaleModeNearest ? 'N' : 'L')
        << "x " << c.x << " scale " << c.scale << " rotation " << c.rotation;
  }
}

// A long picture (a label across a tablet's screen) drawn a texel a pixel, at
// a whole place and between pixels: its stripes follow each other evenly, with
// no texel shown twice or left out where the software renderer's pieces meet.
TEST(Render, ALongPictureShowsNoSeamsOnTheSoftwareRenderer) {
  HeadlessHarness h(1000, 60, 1000);
  h.stage().setColor(0x000000);
  constexpr int W = 900, PERIOD = 8;
  const auto stripes = [] {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, W, 20, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint32_t*>(page->pixels);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < W; ++x)
        px[y * page->pitch / 4 + x] = SDL_MapRGBA(page->format, static_cast<Uint8>((x % PERIOD) * 32), 0, 0, 255);
    return page;
  };
  for (double x0 : {10.0, 10.3}) {
    SCOPED_TRACE(x0);
    h.stage().removeChildren();
    auto image = std::make_shared<Image>(Texture::fromSurface(stripes(), 1));
    image->setPosition(x0, 10);
    h.stage().addChild(image);
    auto shot = h.capture();
    ASSERT_TRUE(shot);
    // Each pixel shows mostly the texel it lies over or a neighbour; which
    // one must not change along the row.
    std::set<int> shifts;
    for (int x = 14; x < static_cast<int>(x0) + W - 4; ++x) {
      const int u = static_cast<int>(std::floor(x + 0.5 - x0));
      const int got = HeadlessHarness::pixel(shot.get(), x, 20).r;
      for (int d = -1; d <= 1; ++d) {
        if (std::abs(got - ((u + d) % PERIOD + PERIOD) % PERIOD * 32) < 12) shifts.insert(d);
      }
    }
    EXPECT_EQ(shifts.size(), 1u) << "texels shift by several amounts along the row";
  }
}

// The software renderer draws an upright picture scaled the same way in two
// drawings running from a copy made at its on-screen size: the pixels are the
// ones it draws from the page, scaled down or up, between pixels, over the
// target's edge, and between turned pictures of the same page batched around it.
TEST(Render, PicturesKeptAtTheirOnScreenSizeLookAsDrawnFromThePage) {
  struct Case {
    const char* name;
    double x, y, scaleX, scaleY, rotation;
    bool kept;
  };
  const Case cases[] = {{"scaled down between pixels", 10.3, 20.6, 2.0 / 3, 2.0 / 3, 0, true},
                        {"scaled up", 30, 15, 1.7, 1.4, 0, true},
                        {"over the right and bottom edges", 170.5, 150.5, 1.3, 1.3, 0, true},
                        {"over the left and top edges", -10.5, -20.3, 0.7, 0.7, 0, true},
                        // Drawn from the page: SDL blends these with other sums.
                        {"turned", 60.4, 40.7, 1, 1, 0.35, false},
                        {"mirrored", 100, 50, -0.8, 0.8, 0, false}};
  // Colours, an alpha ramp and clear corners, so that blending twice or
  // premultiplying would show.
  const auto png = testsupport::makePng(48, 72, [](int x, int y) {
    const auto a = static_cast<std::uint32_t>(std::min(255, 60 + 4 * x));
    if ((x < 4 || x > 43) && (y < 4 || y > 67)) return 0u;
    return a << 24 | static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 3) << 8 | 0x40u;
  });
  auto atlas = TextureAtlas::create(png, testsupport::atlasXml({{"card", {0, 0, 48, 72}}}), 1);
  ASSERT_TRUE(atlas);
  HeadlessHarness h(200, 200, 200);
  h.stage().setColor(0x306030);
  auto& painter = h.engine().painter();
  const auto same = [](SDL_Surface* a, SDL_Surface* b) {
    int differ = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        const SDL_Color p = HeadlessHarness::pixel(a, x, y), q = HeadlessHarness::pixel(b, x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b) ++differ;
      }
    return differ;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.stage().removeChildren();
    // A turned picture below and above it, batched from the same page.
    for (double turn : {0.5, -0.4}) {
      auto other = std::make_shared<Image>(atlas->getTexture("card"));
      other->setPosition(c.x + 15, c.y + 10);
      other->setRotation(turn);
      h.stage().addChild(other);
      if (turn > 0) {
        auto image = std::make_shared<Image>(atlas->getTexture("card"));
        image->setPosition(c.x, c.y);
        image->setScaleX(c.scaleX);
        image->setScaleY(c.scaleY);
        image->setRotation(c.rotation);
        h.stage().addChild(image);
      }
    }
    Painter::setCachePictures(false);
    auto fromPage = h.capture();
    Painter::setCachePictures(true);
    ASSERT_TRUE(h.capture());
    painter.resetStats();
    auto kept = h.capture();
    ASSERT_TRUE(fromPage && kept);
    EXPECT_EQ(same(fromPage.get(), kept.get()), 0) << "pixels differ";
    EXPECT_EQ(painter.picturesCached(), c.kept ? 1u : 0u);
  }
}

// Frames of a window on the software renderer draw only where something
// changed; after each kind of change the window shows what a drawing of the
// whole tree shows, from the first frame on.
TEST(Render, AFrameDrawnWhereItChangedShowsTheWholeTree) {
  HeadlessHarness h(240, 200, 240);
  h.engine().setPaintHeadlessFrames(true);
  h.stage().setColor(0x204020);
  const auto png = testsupport::makePng(48, 72, [](int x, int y) {
    const auto a = static_cast<std::uint32_t>(std::min(255, 90 + 5 * y));
    return a << 24 | static_cast<std::uint32_t>(x * 5) << 16 | static_cast<std::uint32_t>(y * 3) << 8 | 0x80u;
  });
  auto atlas = TextureAtlas::create(png, testsupport::atlasXml({{"card", {0, 0, 48, 72}}}), 1);
  ASSERT_TRUE(atlas);
  const auto card = [&](double x, double y, double turn, double scale) {
    auto image = std::make_shared<Image>(atlas->getTexture("card"));
    image->setPosition(x, y);
    image->setRotation(turn);
    image->setScale(scale);
    return image;
  };
  // A felt scaled over the whole stage, turned and upright cards, a label, a clipped group.
  auto felt = card(-5, -5, 0, 3.5);
  h.stage().addChild(felt);
  std::vector<std::shared_ptr<Image>> cards;
  for (int i = 0; i < 5; ++i) {
    cards.push_back(card(20 + 35 * i, 40 + 9 * i, i % 2 ? 0.3 * i : 0, i == 4 ? 0.6 : 1));
    h.stage().addChild(cards.back());
  }
  auto label = std::make_shared<TextField>(120, 30, "Pot 400", "MiguMix1PB", 18, 0xFFFFFF);
  label->setPosition(60, 150);
  h.stage().addChild(label);
  auto shade = std::make_shared<Quad>(240, 30, 0x000000);
  shade->setAlpha(0.3);
  h.stage().addChild(shade);
  auto clipped = std::make_shared<Sprite>();
  clipped->setClipRect(Rectangle{150, 120, 60, 50});
  auto inside = card(140, 110, 0.2, 1);
  clipped->addChild(inside);
  h.stage().addChild(clipped);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"a turned card moved between pixels", [&] { cards[1]->setPosition(cards[1]->x() + 3.5, cards[1]->y() + 2.25); }},
      {"an upright card moved", [&] { cards[0]->setX(cards[0]->x() + 7); }},
      {"a scaled card moved", [&] { cards[4]->setY(cards[4]->y() - 11.5); }},
      {"a label's text", [&] { label->setText("Pot 1,200"); }},
      {"the bottom card brought to the top",
       [&] { h.stage().setChildIndex(cards[0].get(), h.stage().numChildren() - 1); }},
      {"a card taken away", [&] { h.stage().removeChild(cards[2].get()); }},
      {"a card added under others", [&] { h.stage().addChildAt(card(90, 70, 0.5, 1), 2); }},
      {"a card faded", [&] { cards[3]->setAlpha(0.5); }},
      {"a card in the clipped group moved", [&] { inside->setX(inside->x() + 13); }},
      {"the felt moved", [&] { felt->setX(-4); }},
      {"a translucent quad moved", [&] { shade->setY(100.5); }},
      {"a card moved off the left edge", [&] { cards[1]->setX(-20); }},
  };
  SDL_Renderer* renderer = h.engine().window().renderer();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    change();
    // The second frame draws the pictures kept from the first.
    for (int frame = 0; frame < 2; ++frame) {
      h.stage().invalidate();
      h.step();
      SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 240, 200, 32, SDL_PIXELFORMAT_RGBA32));
      ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, window->pixels, window->pitch), 0);
      auto whole = h.capture();
      ASSERT_TRUE(whole);
      int differ = 0;
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 240; ++x) {
          const SDL_Color p = HeadlessHarness::pixel(window.get(), x, y), q = HeadlessHarness::pixel(whole.get(), x, y);
          if (p.r != q.r || p.g != q.g || p.b != q.b) ++differ;
        }
      EXPECT_EQ(differ, 0) << "frame " << frame;
    }
  }
}
