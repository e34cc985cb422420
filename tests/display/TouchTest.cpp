/*
 * Checks which object a touch or wheel event goes to and how the event then travels up the display
 * tree. Most tests build a small scene whose objects log what they receive, feed touches straight
 * into the stage, and compare the log. Others ask the stage for a hit directly, or send wheel
 * input through the engine of a headless harness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "support/HeadlessHarness.h"

using namespace display;

namespace {
// The back quad covers 0 to 100 on both axes and the front one 25 to 75. So (40, 40) lies in both,
// (90, 90) only in the back one, and (300, 300) on the bare stage. The listeners hold this scene's
// address, so a Scene must not be copied or moved.
struct Scene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(320, 480);
  std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
  std::shared_ptr<Quad> back = std::make_shared<Quad>(100, 100);
  std::shared_ptr<Quad> front = std::make_shared<Quad>(50, 50);
  // One entry per delivery, as receiver:phase:target, in the order the listeners ran.
  std::vector<std::string> log;

  Scene() {
    stage->addChild(layer);
    layer->addChild(back);
    layer->addChild(front);
    front->setPosition(25, 25);
    back->setName("back");
    front->setName("front");
    layer->setName("layer");
    for (DisplayObject* o : {static_cast<DisplayObject*>(back.get()), static_cast<DisplayObject*>(front.get()),
                             static_cast<DisplayObject*>(layer.get()), static_cast<DisplayObject*>(stage.get())}) {
      // Names are read when an event arrives, which is why the stage can be given its name after
      // this loop.
      o->addEventListener(TouchEvent::TOUCH, [this, o](Event& e) {
        auto* t = e.as<TouchEvent>();
        const char* phase = t->phase() == TouchPhase::BEGAN   ? "began"
                            : t->phase() == TouchPhase::MOVED ? "moved"
                            : t->phase() == TouchPhase::ENDED ? "ended"
                                                              : "hover";
        log.push_back(o->name() + ":" + phase + ":" + static_cast<DisplayObject*>(t->touch().target)->name());
      });
    }
    stage->setName("stage");
  }
};
}  // namespace

TEST(Touch, FrontmostObjectIsHitAndTheEventBubbles) {
  Scene s;
  s.stage->processTouch(0, TouchPhase::BEGAN, 40, 40);
  EXPECT_EQ(s.log, (std::vector<std::string>{"front:began:front", "layer:began:front", "stage:began:front"}));
  s.log.clear();
  // Touch 0 has not ended, so each further press uses an id of its own.
  s.stage->processTouch(1, TouchPhase::BEGAN, 90, 90);
  EXPECT_EQ(s.log.front(), "back:began:back");
  s.log.clear();
  s.stage->processTouch(2, TouchPhase::BEGAN, 300, 300);
  EXPECT_EQ(s.log, (std::vector<std::string>{"stage:began:stage"}));
}

TEST(Touch, InvisibleUntouchableAndGroupedObjects) {
  Scene s;
  s.front->setVisible(false);
  EXPECT_EQ(s.stage->hitTest({40, 40}), s.back.get());
  s.front->setVisible(true);
  s.front->setTouchable(false);
  EXPECT_EQ(s.stage->hitTest({40, 40}), s.back.get());
  s.layer->setTouchable(false);  // takes its children with it
  EXPECT_EQ(s.stage->hitTest({40, 40}), s.stage.get());
  s.layer->setTouchable(true);
  s.front->setTouchable(true);
  // As a touch group the layer answers for its children: the point is over the front quad, yet the
  // hit is the layer.
  s.layer->setTouchGroup(true);
  EXPECT_EQ(s.stage->hitTest({40, 40}), s.layer.get());
  // Rotated: the hit follows the shape, not the bounding box.
  s.layer->setTouchGroup(false);
  // The turned square has corners near (71, 71), (0, 141) and (-71, 71). The point (60, 10) is
  // inside its bounding box but maps to about (49, -35) in the quad, so it misses. (0, 60) maps to
  // about (42, 42) and hits. Both points avoid the front quad.
  s.back->setRotation(0.785398);  // 45 degrees about its top-left corner
  EXPECT_EQ(s.stage->hitTest({60, 10}), s.stage.get());
  EXPECT_EQ(s.stage->hitTest({0, 60}), s.back.get());
}

TEST(Touch, LaterPhasesGoToTheObjectTheTouchBeganOn) {
  Scene s;
  s.stage->processTouch(0, TouchPhase::BEGAN, 40, 40);
  s.log.clear();
  s.stage->processTouch(0, TouchPhase::MOVED, 300, 300);
  s.stage->processTouch(0, TouchPhase::ENDED, 300, 300);
  // Two phases with three receivers each; entries 0 and 3 are the first receiver of each phase.
  ASSERT_EQ(s.log.size(), 6u);
  EXPECT_EQ(s.log[0], "front:moved:front");
  EXPECT_EQ(s.log[3], "front:ended:front");
  EXPECT_EQ(s.stage->activeTouches(), 0u);
  // No touch in progress: moves and ends are ignored.
  s.log.clear();
  s.stage->processTouch(0, TouchPhase::MOVED, 40, 40);
  EXPECT_TRUE(s.log.empty());
}

TEST(Touch, StopPropagationKeepsAncestorsOut) {
  Scene s;
  // This listener sits on the front quad beside the logging one, which still records the event.
  // Only the layer and the stage are kept from hearing it.
  s.front->addEventListener(TouchEvent::TOUCH, [](Event& e) { e.stopPropagation(); });
  s.stage->processTouch(0, TouchPhase::BEGAN, 40, 40);
  EXPECT_EQ(s.log, (std::vector<std::string>{"front:began:front"}));
}

TEST(Touch, ListenersMayRemoveThemselvesOthersAndTheirOwner) {
  Scene s;
  int second = 0;
  ListenerId secondId = 0;
  // Both ids are captured by reference because neither has its final value when the lambda is
  // made. Dispatching must skip the second listener once it is removed, and must keep the quad
  // alive until the call returns.
  ListenerId firstId = s.front->addEventListener("triggered", [&](Event&) {
    s.front->removeEventListener(firstId);
    s.front->removeEventListener(secondId);
    s.front->removeFromParent();
    s.front.reset();  // the last outside reference goes
  });
  secondId = s.front->addEventListener("triggered", [&](Event&) { ++second; });
  // The listener empties s.front during the call, so the dispatch goes through a plain pointer.
  auto raw = s.front.get();
  raw->dispatchEventWith("triggered", true);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(s.layer->numChildren(), 1u);
}

TEST(Touch, TouchLocationInAnObjectsSpace) {
  Scene s;
  s.layer->setPosition(10, 20);
  s.layer->setScale(2);
  Point local;
  s.front->addEventListener(TouchEvent::TOUCH,
                            [&](Event& e) { local = e.as<TouchEvent>()->getLocation(s.front.get()); });
  // The stage point (70, 100) is (30, 40) in the layer, after taking off its position and halving.
  // Less the quad's (25, 25), that gives (5, 15).
  s.stage->processTouch(0, TouchPhase::BEGAN, 10 + 2 * 30, 20 + 2 * 40);
  EXPECT_NEAR(local.x, 5, 1e-9);
  EXPECT_NEAR(local.y, 15, 1e-9);
}

TEST(Touch, WheelGoesToTheObjectUnderTheMouseAndBubbles) {
  testsupport::HeadlessHarness h(320, 240, 320);
  auto list = std::make_shared<Sprite>();
  auto row = std::make_shared<Quad>(100, 30);
  list->addChild(row);
  h.stage().addChild(list);
  double scrolled = 0;
  list->addEventListener(WheelEvent::WHEEL, [&](Event& e) { scrolled += e.as<WheelEvent>()->dy(); });
  // The pointer is over the row, but the listener is on the list, so the 1.5 arrives only by
  // bubbling.
  platform::InputEvent w;
  w.type = platform::InputEvent::Type::WHEEL;
  w.x = 50;
  w.y = 10;
  w.wheelY = 1.5;
  h.engine().handle(w);
  EXPECT_DOUBLE_EQ(scrolled, 1.5);
  w.y = 100;  // over nothing: the stage hears it, the list does not
  h.engine().handle(w);
  EXPECT_DOUBLE_EQ(scrolled, 1.5);
}
