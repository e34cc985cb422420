/*
 * Checks how MultipleScreenSizeHelper divides a screen between the app and an ad strip, and how it
 * scales the root sprite to a design width of 320 units. The screen and ad rectangles come from
 * the two callbacks given to setSources or, without an answer from them, from the surface
 * rectangle and a strip 50 dp high. Sources, surface and density must be set before
 * initScreenSize, which computes the results that the static getters then return. All of this is
 * static state shared between tests.
 */
#include <gtest/gtest.h>

#include "common/MultipleScreenSizeHelper.h"
#include "display/ContentScale.h"
#include "display/Sprite.h"
#include "platform/core/DeviceFacts.h"

using poker::MultipleScreenSizeHelper;

namespace {
struct ScreenFitting : ::testing::Test {
  // The sources, the device facts and the content scale are global, so each is put back here, even
  // after a failed assertion; otherwise the next test would start from this one's screen.
  void TearDown() override {
    MultipleScreenSizeHelper::setSources({});
    platform::DeviceFacts::install(nullptr);
    display::setContentScaleFactor(1);
  }
  static void useDpi(double dpi) {
    platform::DeviceFactsData d;
    d.dpi = dpi;
    platform::DeviceFacts::install(std::make_shared<platform::FixedDeviceFacts>(d));
  }
};
}  // namespace

TEST_F(ScreenFitting, ScreenWithABannerStrip) {
  // The first callback gives the screen, the second the ad. The strip takes 100 of the 960 pixels,
  // so the app gets 640 x 860: scale 640 / 320 = 2, aspect 860 / 640 = 1.34375 and a design area
  // of 320 x 430.
  MultipleScreenSizeHelper::setSources({[] {
                                          return display::Rectangle{0, 0, 640, 960};
                                        },
                                        [] {
                                          return display::Rectangle{0, 860, 640, 100};
                                        }});
  auto root = std::make_shared<display::Sprite>();
  MultipleScreenSizeHelper::initScreenSize(root, MultipleScreenSizeHelper::AD_BOTTOM);
  EXPECT_EQ(MultipleScreenSizeHelper::appScreenRect(), (display::Rectangle{0, 0, 640, 860}));
  EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::contentScaleFactor(), 2);
  EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::aspect(), 1.34375);
  EXPECT_EQ(MultipleScreenSizeHelper::appRect(), (display::Rectangle{0, 0, 320, 430}));
  EXPECT_EQ(MultipleScreenSizeHelper::adScreenRect(), (display::Rectangle{0, 860, 640, 100}));
  EXPECT_EQ(MultipleScreenSizeHelper::getAdPosition(), "ad bottom");
  // The root covers the app area exactly, painted green.
  EXPECT_DOUBLE_EQ(root->scaleX(), 2);
  EXPECT_NEAR(root->width(), 640, 1e-9);
  EXPECT_NEAR(root->height(), 860, 1e-9);
  ASSERT_TRUE(root->getChildByName(MultipleScreenSizeHelper::PAINT_NAME));
  MultipleScreenSizeHelper::clearPaint(*root);
  EXPECT_EQ(root->numChildren(), 0u);
}

TEST_F(ScreenFitting, DensityBuckets) {
  struct Case {
    double dpi, pixels;
  };
  // The values sit on both sides of each threshold: below 200 dpi a dp is 1 pixel, from 200 it is
  // 1.5 and from 280 it is 2, so 50 dp give 50, 75 or 100 pixels. 460 shows that the factor stays
  // at 2.
  for (const Case c : {Case{199, 50}, Case{200, 75}, Case{279, 75}, Case{280, 100}, Case{460, 100}}) {
    useDpi(c.dpi);
    EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::dpToPixel(50), c.pixels) << c.dpi;
  }
}

TEST_F(ScreenFitting, DesktopFallbackAndResizeRecomputeFromScratch) {
  // At 96 dpi a dp is one pixel, which fixes the fallback strip at 50 pixels whatever machine runs
  // the test: 1136 - 50 = 1086.
  useDpi(96);
  auto root = std::make_shared<display::Sprite>();
  MultipleScreenSizeHelper::setSurfaceRect({0, 0, 640, 1136});
  MultipleScreenSizeHelper::initScreenSize(root, MultipleScreenSizeHelper::AD_BOTTOM);
  // The whole surface is the screen; a 50-pixel strip at y 0 is the ad.
  EXPECT_EQ(MultipleScreenSizeHelper::appScreenRect(), (display::Rectangle{0, 0, 640, 1086}));
  EXPECT_EQ(MultipleScreenSizeHelper::adScreenRect(), (display::Rectangle{0, 0, 640, 50}));

  // The same root is fitted a second time. Scale and aspect must come from the new surface alone,
  // 320 / 320 = 1 and 480 / 320 = 1.5, with nothing left of the earlier scale of 2.
  MultipleScreenSizeHelper::setSurfaceRect({0, 0, 320, 530});
  MultipleScreenSizeHelper::initScreenSize(root, MultipleScreenSizeHelper::AD_BOTTOM);
  EXPECT_EQ(MultipleScreenSizeHelper::appScreenRect(), (display::Rectangle{0, 0, 320, 480}));
  EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::contentScaleFactor(), 1);
  EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::aspect(), 1.5);
  EXPECT_DOUBLE_EQ(display::contentScaleFactor(), 1);
  EXPECT_EQ(root->numChildren(), 1u);  // one paint, not one per call
  // An ad bridge that gives no answer falls back too.
  MultipleScreenSizeHelper::setSources({[] { return std::nullopt; }, [] { return std::nullopt; }});
  // The 320 x 530 surface set above still applies, so the fallback gives the same 480 pixels of
  // height.
  MultipleScreenSizeHelper::initScreenSize(root);
  EXPECT_EQ(MultipleScreenSizeHelper::appScreenRect(), (display::Rectangle{0, 0, 320, 480}));
}

TEST_F(ScreenFitting, AnOffsetScreenKeepsItsOriginInDesignUnits) {
  // The app height is the screen height less the ad height, 1000 - 100 = 900, and not the ad's y.
  // At scale 2 that is 450 units, and the origin 20, 40 becomes 10, 20 in appRect while the root
  // itself stays at screen pixels.
  MultipleScreenSizeHelper::setSources({[] {
                                          return display::Rectangle{20, 40, 640, 1000};
                                        },
                                        [] {
                                          return display::Rectangle{20, 900, 640, 100};
                                        }});
  auto root = std::make_shared<display::Sprite>();
  MultipleScreenSizeHelper::initScreenSize(root);
  EXPECT_DOUBLE_EQ(root->x(), 20);
  EXPECT_DOUBLE_EQ(root->y(), 40);
  EXPECT_EQ(MultipleScreenSizeHelper::appRect(), (display::Rectangle{10, 20, 320, 450}));
  EXPECT_EQ(MultipleScreenSizeHelper::adScreenRect(), (display::Rectangle{20, 900, 640, 100}));
}

// Wider than 3:4, the app area keeps 3:4 of the screen's height, centred;
// tablet shapes and taller are fitted as they are.
TEST_F(ScreenFitting, AWideScreenShowsTheAppAreaCentredAtThreeToFour) {
  useDpi(96);
  struct Case {
    double width, height;
    display::Rectangle app;
  };
  // For 1366 x 768 the width is 768 * 3 / 4 = 576 and x is (1366 - 576) / 2 = 395. The 3:4 width
  // is taken from the full height, before the 50-pixel strip is cut off to leave 718.
  const Case cases[] = {
      {1366, 768, {395, 0, 576, 718}},
      {1920, 1080, {555, 0, 810, 1030}},
      {768, 1024, {0, 0, 768, 974}},  // exactly 3:4
      {640, 1136, {0, 0, 640, 1086}},
  };
  auto root = std::make_shared<display::Sprite>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    MultipleScreenSizeHelper::setSurfaceRect({0, 0, c.width, c.height});
    MultipleScreenSizeHelper::initScreenSize(root, MultipleScreenSizeHelper::AD_BOTTOM);
    EXPECT_EQ(MultipleScreenSizeHelper::appScreenRect(), c.app);
    EXPECT_DOUBLE_EQ(MultipleScreenSizeHelper::contentScaleFactor(), c.app.width / 320);
    EXPECT_DOUBLE_EQ(root->x(), c.app.x);
  }
}
