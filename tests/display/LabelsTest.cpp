/*
 * Checks three label helpers: anchoring through the pivot, the text field factory's defaults and
 * filter choice, and a screenshot that ends at an object's bottom edge. Only the screenshot needs
 * a headless engine.
 */
#include <gtest/gtest.h>

#include "display/Anchor.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/ScreenShot.h"
#include "support/HeadlessHarness.h"

TEST(Labels, AnchorUsesTheUnrotatedUnscaledSize) {
  auto q = std::make_shared<display::Quad>(60, 90);
  q->setRotation(1.0);
  q->setScale(3);
  // Without fractions the pivot lands in the middle, 60 / 2 and 90 / 2; counting the scale of 3
  // would give 90 and 135.
  display::setAnchor(q.get());
  EXPECT_DOUBLE_EQ(q->pivotX(), 30);
  EXPECT_DOUBLE_EQ(q->pivotY(), 45);
  EXPECT_DOUBLE_EQ(q->rotation(), 1.0);
  EXPECT_DOUBLE_EQ(q->scaleY(), 3);
  display::setAnchor(q.get(), 0, 1);
  EXPECT_DOUBLE_EQ(q->pivotX(), 0);
  EXPECT_DOUBLE_EQ(q->pivotY(), 90);
  display::setAnchor(nullptr);  // nothing happens
}

TEST(Labels, TextFieldFactory) {
  auto t = display::createTextField();
  EXPECT_DOUBLE_EQ(t->fontSize(), 25);
  EXPECT_EQ(t->color(), 0xFFFFFFu);
  EXPECT_EQ(t->fontName(), "MiguMix1PB");
  EXPECT_TRUE(t->bold());
  EXPECT_EQ(t->autoSize(), display::AutoSize::BOTH_DIRECTIONS);
  // Pointer equality: the default filter is the shared outline object itself, not an equal copy.
  EXPECT_EQ(t->filter(), display::sharedOutline());
  EXPECT_DOUBLE_EQ(display::sharedOutline()->strength(), 128);
  auto own = std::make_shared<display::GlowFilter>(0xFF0000);
  EXPECT_EQ(display::createTextField(10, 0, "MiguMix1PR", true, own)->filter(), own);
  // With the fourth argument false, even a filter passed in is dropped.
  EXPECT_EQ(display::createTextField(10, 0, "MiguMix1PR", false, own)->filter(), nullptr);
}

TEST(Labels, ScreenShotCoversTheTopDownToTheObjectsBottom) {
  testsupport::HeadlessHarness h(640, 960, 320);
  auto q = std::make_shared<display::Quad>(50, 100, 0xFF0000);
  q->setPosition(100, 50);
  h.stage().addChild(q);
  auto shot = display::shotFromTop(h.engine(), *q, 320);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 300);  // (100 + 50) units at 2 pixels a unit
  // Pixel (250, 200) is unit (125, 100), inside the quad's 100 to 150 across and 50 to 150 down.
  const SDL_Color inside = testsupport::HeadlessHarness::pixel(shot.get(), 250, 200);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
}
