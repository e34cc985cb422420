// A picture turned by a quarter is drawn turned, not mirrored, by the
// software renderer of headless runs (the side seats' labels of the table).
#include <gtest/gtest.h>

#include <numbers>

#include "display/Image.h"
#include "display/TextureAtlas.h"
#include "support/HeadlessHarness.h"
#include "support/TestImages.h"

namespace {

using testsupport::HeadlessHarness;

TEST(QuarterTurn, APictureTurnedByAQuarterKeepsItsCornersWhereTheTurnPutsThem) {
  // 40 x 20 pixels: red on the left half, blue on the right.
  const auto png = testsupport::makePng(40, 20, [](int x, int) { return x < 20 ? 0xFFFF0000u : 0xFF0000FFu; });
  auto atlas = display::TextureAtlas::create(png, testsupport::atlasXml({{"strip", {0, 0, 40, 20}}}), 2);
  for (const double turn : {0.5, -0.5}) {
    HeadlessHarness h{640, 480};
    h.stage().setColor(0x000000);
    auto image = std::make_shared<display::Image>(atlas->getTexture("strip"));
    image->setPivotX(10);
    image->setPivotY(5);
    image->setPosition(160, 120);
    image->setScale(4);
    image->setRotation(turn * std::numbers::pi);
    h.stage().addChild(image);
    auto shot = h.capture();
    ASSERT_TRUE(shot);
    // y runs down the screen: a turn of +90 degrees takes the left half up, -90 down.
    const SDL_Color below = HeadlessHarness::pixel(shot.get(), 320, 240 + 40);
    const SDL_Color above = HeadlessHarness::pixel(shot.get(), 320, 240 - 40);
    const SDL_Color& red = turn > 0 ? above : below;
    const SDL_Color& blue = turn > 0 ? below : above;
    EXPECT_GT(red.r, 200) << turn;
    EXPECT_LT(red.b, 50) << turn;
    EXPECT_GT(blue.b, 200) << turn;
    EXPECT_LT(blue.r, 50) << turn;
  }
}

}  // namespace
