/*
 * Shows alerts on a headless stage, taps their buttons and checks what is reported and when they
 * close. An alert is shown for a display object but is placed above everything in the app's root.
 * It closes through one of its buttons or when that object's screen leaves the stage, and the
 * callback tells the two apart by index.
 */
#include "uikit/Alert.h"

#include <any>

#include "KitFixture.h"
#include "display/Quad.h"

namespace {

using AlertTest = KitFixture;

TEST_F(AlertTest, EachButtonClosesItWithItsIndex) {
  for (int which : {0, 1}) {
    auto host = put(std::make_shared<display::Sprite>());
    std::vector<int> callbacks, events;
    auto alert = uikit::Alert::show(
        "アラート", "初期状態に戻しますか？", {"    OK    ", "    Cancel    "}, *host,
        [&](int i) { callbacks.push_back(i); }, theme);
    alert->addEventListener(uikit::Alert::CLOSE,
                            [&](display::Event& e) { events.push_back(std::any_cast<int>(e.data())); });
    // A frame passes before the alert is examined and tapped.
    harness->step();
    ASSERT_TRUE(alert->isOpen());
    EXPECT_EQ(alert->titleField()->text(), "アラート");
    EXPECT_EQ(alert->messageField()->text(), "初期状態に戻しますか？");
    ASSERT_EQ(alert->buttons().size(), 2u);
    tapOn(*alert->buttons()[static_cast<std::size_t>(which)]);
    EXPECT_FALSE(alert->isOpen());
    // Comparing whole lists also shows that the callback and the event each came exactly once.
    EXPECT_EQ(callbacks, std::vector<int>{which});
    EXPECT_EQ(events, std::vector<int>{which});
  }
}

TEST_F(AlertTest, ModalItTakesEveryTouchAndSitsInTheMiddle) {
  auto beneath = put(std::make_shared<display::Quad>(320, 480));
  int touches = 0;
  beneath->addEventListener(display::TouchEvent::TOUCH, [&](display::Event&) { ++touches; });
  // The alert is shown for the very object that listens for touches, and still covers it.
  auto alert = uikit::Alert::show("", "次回のゲームから有効になります", {"    OK    "}, *beneath, nullptr, theme);
  harness->step();
  harness->tap(10, 10);
  harness->tap(300, 450);
  EXPECT_EQ(touches, 0);
  EXPECT_TRUE(alert->isOpen());
  // The panel is the parent of the button; its bounds are taken in stage coordinates to compare
  // them with the stage's middle.
  const display::Rectangle panel = alert->buttons()[0]->parent()->getBounds(&stage());
  EXPECT_NEAR(panel.x + panel.width / 2, 160, 0.5);
  EXPECT_NEAR(panel.y + panel.height / 2, stage().stageHeight() / 2, 0.5);
  tapOn(*alert->buttons()[0]);
  EXPECT_FALSE(alert->isOpen());
  harness->tap(10, 10);
  // The same point reaches the object now, so it was the alert that took the earlier touches.
  EXPECT_GT(touches, 0);
}

TEST_F(AlertTest, ClosesWithoutAButtonWhenItsScreenLeaves) {
  auto root = put(std::make_shared<display::Sprite>());
  auto screen = std::make_shared<display::Sprite>();
  root->addChild(screen);
  std::vector<int> callbacks;
  auto alert = uikit::Alert::show(
      "アラート", "", {"OK"}, *screen, [&](int i) { callbacks.push_back(i); }, theme);
  EXPECT_EQ(alert->parent(), root.get());  // above everything of the app's root
  root->removeChild(screen.get());
  EXPECT_FALSE(alert->isOpen());
  // No button was pressed, so the callback gets -1, which cannot be mistaken for a button's index.
  EXPECT_EQ(callbacks, std::vector<int>{-1});
}

}  // namespace
