/*
 * Opens callouts at a small quad and checks which side they take and what closes them. open()
 * places the origin, shows the callout and steps a frame, so its bounds can be read at once. The
 * close count runs on through a test, over several callouts, so an expected number includes the
 * earlier closes.
 */
#include "uikit/Callout.h"

#include "KitFixture.h"
#include "display/Quad.h"
#include "display/TextField.h"

namespace {

class CalloutTest : public KitFixture {
 protected:
  std::shared_ptr<uikit::Callout> open(double originY) {
    origin = put(std::make_shared<display::Quad>(20, 20), 150, originY);
    auto label = std::make_shared<display::TextField>(0, 0, "ベットできる金額です。", "MiguMix1PR", 12, 0);
    label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
    auto c = uikit::Callout::show(label, origin, theme);
    c->addEventListener(uikit::Callout::CLOSE, [this](display::Event&) { ++closed; });
    harness->step();
    return c;
  }
  std::shared_ptr<display::Quad> origin;
  int closed = 0;
};

TEST_F(CalloutTest, PointsAtItsOriginFromBelowOrAbove) {
  auto below = open(100);
  EXPECT_TRUE(below->isBelowOrigin());
  // The origin's lower edge is at 100 + 20 = 120, where the callout begins.
  EXPECT_NEAR(below->getBounds(&stage()).y, 120, 0.01);
  below->close();
  // Only 30 - 20 = 10 units remain below this origin, too few for the callout.
  auto above = open(stage().stageHeight() - 30);
  EXPECT_FALSE(above->isBelowOrigin());
  EXPECT_LE(above->getBounds(&stage()).bottom(), stage().stageHeight() - 30 + 0.01);
  // Inside the stage on both sides.
  const display::Rectangle b = above->getBounds(&stage());
  EXPECT_GE(b.x, 0);
  EXPECT_LE(b.right(), 320);
}

TEST_F(CalloutTest, ClosesOnATouchThatBeginsOutsideOrOnIt) {
  auto c = open(100);
  harness->step(5);
  EXPECT_TRUE(c->isOpen());
  harness->tap(10, 400);
  EXPECT_FALSE(c->isOpen());
  EXPECT_EQ(closed, 1);

  c = open(100);
  tapOn(*c->content());
  EXPECT_FALSE(c->isOpen());
  EXPECT_EQ(closed, 2);

  c = open(100);
  c->setCloseOnTouchBeganInside(false);
  tapOn(*c->content());
  EXPECT_TRUE(c->isOpen());
  c->close();
  c->close();  // once only
  EXPECT_EQ(closed, 3);

  // Its origin's screen goes away: so does the callout.
  c = open(100);
  // Closing happens during the removal itself; no frame is stepped before the check.
  origin->removeFromParent();
  EXPECT_FALSE(c->isOpen());
  EXPECT_EQ(closed, 4);
}

}  // namespace
