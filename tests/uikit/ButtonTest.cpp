/*
 * Taps buttons and lays out buttons and groups on a headless stage, then checks the events sent
 * and the bounds that result. The fixture's put() adds an object and steps a frame, so sizes are
 * already laid out when put() returns. A later setSize() gets its own step before the new size is
 * read.
 */
#include "uikit/Button.h"

#include "KitFixture.h"
#include "display/Quad.h"
#include "uikit/HorizontalGroup.h"

namespace {

using ButtonTest = KitFixture;

TEST_F(ButtonTest, ATapSendsItsEventsInOrderAndDisabledSendsNone) {
  auto b = put(std::make_shared<uikit::Button>("閉じる", uikit::ButtonStyle::PLAIN, theme), 100, 100);
  std::vector<std::string> log;
  record(*b, log,
         {uikit::Button::MOUSE_DOWN, uikit::Button::MOUSE_OUT, display::Event::TRIGGERED, uikit::Button::CLICK});
  int bubbled = 0;
  // The stage is an ancestor of the button, so this counts the event only if it bubbles up.
  stage().addEventListener(display::Event::TRIGGERED, [&](display::Event&) { ++bubbled; });
  tapOn(*b);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseOut", "triggered", "click"}));
  EXPECT_EQ(bubbled, 1);
  // The recording listeners stay attached, so an emptied log shows whether the disabled button
  // still sends.
  log.clear();
  b->setIsEnabled(false);
  tapOn(*b);
  EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, ChevronStylesMakeRoomForTheChevron) {
  auto plain = put(std::make_shared<uikit::Button>("設定", uikit::ButtonStyle::PLAIN, theme));
  auto back = put(std::make_shared<uikit::Button>("設定", uikit::ButtonStyle::BACK, theme));
  auto forward = put(std::make_shared<uikit::Button>("設定", uikit::ButtonStyle::FORWARD, theme));
  EXPECT_GT(back->controlWidth(), plain->controlWidth() + 8);
  EXPECT_EQ(back->controlWidth(), forward->controlWidth());
  back->setSize(120, 44);
  harness->step();
  EXPECT_EQ(back->controlWidth(), 120);
  EXPECT_EQ(back->controlHeight(), 44);
  EXPECT_EQ(back->getBounds(back.get()), (display::Rectangle{0, 0, 120, 44}));  // the whole area takes touches

  // A label too long for a given width is set smaller and stays inside.
  auto narrow = put(std::make_shared<uikit::Button>("    Cancel    ", uikit::ButtonStyle::PLAIN, theme));
  narrow->setSize(60, 44);
  harness->step();
  EXPECT_EQ(narrow->getBounds(narrow.get()), (display::Rectangle{0, 0, 60, 44}));
}

TEST_F(ButtonTest, HorizontalGroupAlignsItsItemsWithAGap) {
  struct Case {
    uikit::HorizontalGroup::VAlign v;
    double smallY;
  } cases[] = {{uikit::HorizontalGroup::VAlign::TOP, 0},
               {uikit::HorizontalGroup::VAlign::MIDDLE, 5},
               {uikit::HorizontalGroup::VAlign::BOTTOM, 10}};
  for (const auto& c : cases) {
    auto g = std::make_shared<uikit::HorizontalGroup>(5, uikit::HorizontalGroup::HAlign::CENTER, c.v);
    auto big = std::make_shared<display::Quad>(40, 20);
    auto small = std::make_shared<display::Quad>(10, 10);
    small->setPivotX(5);  // placed by its bounds, whatever its pivot
    g->addItem(big);
    g->addItem(small);
    put(g);
    EXPECT_EQ(g->controlWidth(), 55);
    EXPECT_EQ(g->controlHeight(), 20);
    // The small quad starts after the big one and the gap: 40 + 5 = 45. Its spare height is 20 -
    // 10 = 10, which gives 0, 5 or 10 by alignment.
    EXPECT_EQ(small->getBounds(g.get()), (display::Rectangle{45, c.smallY, 10, 10}));
    g->setSize(100, 20);  // centred in a wider box
    harness->step();
    // (100 - 55) / 2 = 22.5 units are left on each side.
    EXPECT_EQ(big->getBounds(g.get()).x, 22.5);
  }
}

}  // namespace
