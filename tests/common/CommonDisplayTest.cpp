/*
 * Checks the shared display helpers and the progress bar by their resulting geometry, colours and
 * pixels. The engine given to CommonDisplay and the content scale outlive a single test, so the
 * tests that change them set them back at the end; otherwise later tests would run with the
 * changed values.
 */
#include <gtest/gtest.h>

#include "common/CommonDisplay.h"
#include "display/ContentScale.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "support/HeadlessHarness.h"
#include "utils/ProgressBar.h"

using poker::CommonDisplay;

TEST(CommonDisplay, SetPivotUsesTheUnrotatedUnscaledSize) {
  auto q = std::make_shared<display::Quad>(60, 90);
  q->setRotation(1.0);
  q->setScale(3);
  CommonDisplay::setPivot(q.get());
  // By default the pivot is the middle, 60 / 2 and 90 / 2; the scale of 3 must not turn it into 90
  // and 135.
  EXPECT_DOUBLE_EQ(q->pivotX(), 30);
  EXPECT_DOUBLE_EQ(q->pivotY(), 45);
  EXPECT_DOUBLE_EQ(q->rotation(), 1.0);
  EXPECT_DOUBLE_EQ(q->scaleY(), 3);
  CommonDisplay::setPivot(q.get(), 0, 1);
  EXPECT_DOUBLE_EQ(q->pivotX(), 0);
  EXPECT_DOUBLE_EQ(q->pivotY(), 90);
  CommonDisplay::setPivot(nullptr);  // nothing happens
}

TEST(CommonDisplay, TextFieldFactory) {
  auto t = CommonDisplay::createTextField();
  EXPECT_DOUBLE_EQ(t->fontSize(), 25);
  EXPECT_EQ(t->color(), 0xFFFFFFu);
  EXPECT_EQ(t->fontName(), "MiguMix1PB");
  EXPECT_TRUE(t->bold());
  EXPECT_EQ(t->autoSize(), display::AutoSize::BOTH_DIRECTIONS);
  EXPECT_EQ(t->filter(), CommonDisplay::sharedOutline());
  EXPECT_DOUBLE_EQ(CommonDisplay::sharedOutline()->strength(), 128);
  auto own = std::make_shared<display::GlowFilter>(0xFF0000);
  // A filter passed in replaces the shared outline, but with the flag false it is ignored and no
  // filter is set.
  EXPECT_EQ(CommonDisplay::createTextField(10, 0, "MiguMix1PR", true, own)->filter(), own);
  EXPECT_EQ(CommonDisplay::createTextField(10, 0, "MiguMix1PR", false, own)->filter(), nullptr);
}

TEST(CommonDisplay, ScreenShotCoversTheTopDownToTheObjectsBottom) {
  testsupport::HeadlessHarness h(640, 960, 320);
  // Has to run before setDisplayEngine(), as it checks the null result without an engine.
  EXPECT_EQ(CommonDisplay::createScreenShot(h.stage()), nullptr);  // no engine known yet
  CommonDisplay::setDisplayEngine(&h.engine());
  auto q = std::make_shared<display::Quad>(50, 100, 0xFF0000);
  q->setPosition(100, 50);
  h.stage().addChild(q);
  auto shot = CommonDisplay::createScreenShot(*q);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 300);  // (100 + 50) units at 2 pixels a unit
  // Pixel (250, 200) is unit (125, 100), inside the quad that spans 100 to 150 across and 50 to
  // 150 down.
  const SDL_Color inside = testsupport::HeadlessHarness::pixel(shot.get(), 250, 200);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  CommonDisplay::setDisplayEngine(nullptr);
}

TEST(ProgressBar, RatioIsClampedAndGrowsFromTheLeft) {
  // Set before the bar is built, because its ground takes its pixel size from this factor.
  display::setContentScaleFactor(2);
  poker::ProgressBar bar(175, 20);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0);
  EXPECT_DOUBLE_EQ(bar.bar()->x(), 4);
  // A border of 4 units on each side leaves 175 - 8 = 167 by 20 - 8 = 12.
  EXPECT_DOUBLE_EQ(bar.bar()->quadWidth(), 167);
  EXPECT_DOUBLE_EQ(bar.bar()->quadHeight(), 12);
  EXPECT_EQ(bar.bar()->vertexColor(display::Quad::TOP_LEFT), 0x00EEEEu);
  EXPECT_EQ(bar.bar()->vertexColor(display::Quad::BOTTOM_RIGHT), 0x00AAAAu);
  bar.setRatio(0.5);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0.5);
  EXPECT_NEAR(bar.bar()->getBounds(&bar).x, 4, 1e-9);
  // Half of 167 is 83.5, while the left edge stays at 4.
  EXPECT_NEAR(bar.bar()->getBounds(&bar).width, 83.5, 1e-9);
  bar.setRatio(3);
  EXPECT_DOUBLE_EQ(bar.ratio(), 1);
  bar.setRatio(-1);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0);
  // The ground is made at content scale: 175 x 20 units, 350 x 40 pixels.
  ASSERT_TRUE(bar.background()->texture());
  EXPECT_EQ(bar.background()->texture()->nativeWidth(), 350);
  EXPECT_DOUBLE_EQ(bar.background()->texture()->width(), 175);
  display::setContentScaleFactor(1);
}
