/*
 * Checks how a progress bar lays out its fill, clamps its ratio and sizes its background texture
 * when the content scale is 2.
 */
#include <gtest/gtest.h>

#include "display/ContentScale.h"
#include "display/Quad.h"
#include "utils/ProgressBar.h"

TEST(ProgressBar, RatioIsClampedAndGrowsFromTheLeft) {
  display::setContentScaleFactor(2);
  poker::ProgressBar bar(175, 20);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0);
  EXPECT_DOUBLE_EQ(bar.bar()->x(), 4);
  // The fill is inset by 4 on each side: 175 - 8 = 167 and 20 - 8 = 12.
  EXPECT_DOUBLE_EQ(bar.bar()->quadWidth(), 167);
  EXPECT_DOUBLE_EQ(bar.bar()->quadHeight(), 12);
  EXPECT_EQ(bar.bar()->vertexColor(display::Quad::TOP_LEFT), 0x00EEEEu);
  EXPECT_EQ(bar.bar()->vertexColor(display::Quad::BOTTOM_RIGHT), 0x00AAAAu);
  bar.setRatio(0.5);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0.5);
  EXPECT_NEAR(bar.bar()->getBounds(&bar).x, 4, 1e-9);
  // Half of 167.
  EXPECT_NEAR(bar.bar()->getBounds(&bar).width, 83.5, 1e-9);
  bar.setRatio(3);
  EXPECT_DOUBLE_EQ(bar.ratio(), 1);
  bar.setRatio(-1);
  EXPECT_DOUBLE_EQ(bar.ratio(), 0);
  // The ground is made at content scale: 175 x 20 units, 350 x 40 pixels.
  ASSERT_TRUE(bar.background()->texture());
  EXPECT_EQ(bar.background()->texture()->nativeWidth(), 350);
  EXPECT_DOUBLE_EQ(bar.background()->texture()->width(), 175);
  // The factor is global, so it is put back for the tests that follow.
  display::setContentScaleFactor(1);
}
