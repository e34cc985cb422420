/*
 * Checks the geometry of the display tree: bounds of quads and containers, mapping points between
 * the spaces of different objects, the revision numbers that tell of changes, and moving children
 * between parents. Expected values are worked out by hand and compared to within 1e-9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "display/Quad.h"
#include "display/Sprite.h"

using namespace display;

namespace {
constexpr double PI = std::numbers::pi;

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.width, w, 1e-9);
  EXPECT_NEAR(r.height, h, 1e-9);
}
}  // namespace

// A point is taken relative to the pivot, scaled, rotated, then moved to the position; the bounds
// are the upright box around the result. For the scaled case, the left edge is 100 - 30 * 2 = 40
// and the top 100 - 45 * 0.5 = 77.5.
TEST(Transform, LeafBoundsInParentFollowPivotScaleAndRotation) {
  struct Case {
    const char* what;
    double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
    Rectangle expected;
  };
  const Case cases[] = {
      {"plain", 10, 20, 0, 0, 1, 1, 0, {10, 20, 60, 90}},
      {"centre anchor", 100, 100, 30, 45, 1, 1, 0, {70, 55, 60, 90}},
      {"scaled about its anchor", 100, 100, 30, 45, 2, 0.5, 0, {40, 77.5, 120, 45}},
      {"quarter turn about the centre", 100, 100, 30, 45, 1, 1, PI / 2, {55, 70, 90, 60}},
      {"half turn about the top-left", 0, 0, 0, 0, 1, 1, PI, {-60, -90, 60, 90}},
      {"negative scale flips", 0, 0, 0, 0, -1, 1, 0, {-60, 0, 60, 90}},
  };
  for (const auto& c : cases) {
    // Failures are raised inside expectRect, so the trace is what tells which case they belong to.
    SCOPED_TRACE(c.what);
    auto parent = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(60, 90);
    parent->addChild(q);
    q->setPosition(c.x, c.y);
    q->setPivotX(c.pivotX);
    q->setPivotY(c.pivotY);
    q->setScaleX(c.scaleX);
    q->setScaleY(c.scaleY);
    q->setRotation(c.rotation);
    expectRect(q->getBounds(parent.get()), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
  }
}

TEST(Transform, NestedRotationAndScaleComposeAndInvert) {
  auto root = std::make_shared<Sprite>();
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  auto card = std::make_shared<Quad>(60, 90);
  root->addChild(outer);
  outer->addChild(inner);
  inner->addChild(card);
  outer->setPosition(100, 50);
  outer->setScale(2);
  outer->setRotation(PI / 2);  // x axis points down
  inner->setPosition(10, 0);
  inner->setRotation(-PI / 2);  // back to upright
  // With the pivot at its middle, the card is centred on inner's origin. In outer's space inner's
  // quarter turn makes it 90 by 60 around (10, 0), so its left edge is 10 - 45 = -35.
  card->setPivotX(30);
  card->setPivotY(45);

  // The card's centre sits at inner's origin: outer maps (10, 0) to (100, 70).
  const Point centre = card->localToGlobal({30, 45});
  EXPECT_NEAR(centre.x, 100, 1e-9);
  EXPECT_NEAR(centre.y, 70, 1e-9);
  // Upright again and twice as large.
  expectRect(card->getBounds(root.get()), 40, -20, 120, 180);
  // The card's bounds seen from its grandparent's space.
  expectRect(card->getBounds(outer.get()), 10 - 45, -30, 90, 60);

  // Mapping to the card and back must return the starting point, also for points outside the card.
  for (Point p : {Point{0, 0}, Point{13, -7}, Point{250, 400}}) {
    const Point back = card->localToGlobal(card->globalToLocal(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
  }
  // A space that is not an ancestor: the same point expressed in both.
  const Point inCard = card->getTransformationMatrix(inner.get()).transform(0, 0);
  // The card's position in inner is (0, 0), so its top-left corner lies at minus the pivot.
  EXPECT_NEAR(inCard.x, -30, 1e-9);
  EXPECT_NEAR(inCard.y, -45, 1e-9);
  auto sibling = std::make_shared<Sprite>();
  root->addChild(sibling);
  // Placed exactly where the card's centre is in root, so that centre must come out as the
  // sibling's origin.
  sibling->setPosition(100, 70);
  const Point fromSibling = card->getTransformationMatrix(sibling.get()).transform(30, 45);
  EXPECT_NEAR(fromSibling.x, 0, 1e-9);
  EXPECT_NEAR(fromSibling.y, 0, 1e-9);
}

TEST(Transform, ContainerBoundsAreTheUnionAndEmptyOnesAPoint) {
  auto root = std::make_shared<Sprite>();
  auto group = std::make_shared<Sprite>();
  root->addChild(group);
  group->setPosition(5, 6);
  expectRect(group->getBounds(root.get()), 5, 6, 0, 0);

  auto a = std::make_shared<Quad>(10, 10);
  auto b = std::make_shared<Quad>(10, 10);
  a->setPosition(-10, 0);
  b->setPosition(20, 30);
  group->addChild(a);
  group->addChild(b);
  // The quads span -10 to 0 and 20 to 30 across, 0 to 10 and 30 to 40 down, so the union is 40 by
  // 40 from (-10, 0). In root it shifts by the group's (5, 6).
  expectRect(group->getBounds(group.get()), -10, 0, 40, 40);
  expectRect(group->getBounds(root.get()), -5, 6, 40, 40);
  EXPECT_NEAR(group->width(), 40, 1e-9);
  // The content is 40 wide, so a width of 80 means a scale of 2.
  group->setWidth(80);  // sets the scale
  EXPECT_NEAR(group->scaleX(), 2, 1e-9);
  EXPECT_NEAR(group->width(), 80, 1e-9);
}

TEST(Transform, ChangesMarkTheTreeAndIdenticalValuesDoNot) {
  auto root = std::make_shared<Sprite>();
  auto child = std::make_shared<Quad>(10, 10);
  root->addChild(child);
  auto r0 = root->revision();
  child->setX(0);  // unchanged value
  EXPECT_EQ(root->revision(), r0);
  // A change in a child must show in its parent's revision. Only a difference is checked, not a
  // direction or a step.
  child->setX(3);
  EXPECT_NE(root->revision(), r0);
  // The child's own content did not change with its position.
  auto c0 = child->revision();
  child->setRotation(1);
  EXPECT_EQ(child->revision(), c0);
  // Colour belongs to the child's own content, so unlike the rotation it changes the child's
  // revision.
  child->setColor(0xFF0000);
  EXPECT_NE(child->revision(), c0);
}

TEST(Transform, ReparentingMovesTheChildAndRefusesCycles) {
  auto a = std::make_shared<Sprite>();
  auto b = std::make_shared<Sprite>();
  auto c = std::make_shared<Quad>(1, 1);
  a->addChild(b);
  a->addChild(c);
  // Adding a child that already has a parent takes it out of the old one first, leaving only b in
  // a.
  b->addChild(c);
  EXPECT_EQ(c->parent(), b.get());
  EXPECT_EQ(a->numChildren(), 1u);
  // This would close a loop, so the call has to leave both parents as they were.
  b->addChild(a);  // a is b's ancestor
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a.get());
  a->setChildIndex(b.get(), 0);
  // The returned pointer shares ownership of the removed child.
  auto removed = a->removeChild(b.get());
  EXPECT_EQ(removed, b);
  EXPECT_EQ(b->parent(), nullptr);
}
