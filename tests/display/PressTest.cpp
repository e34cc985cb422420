/*
 * Drives a pressable quad with simulated touches and checks the order in which its hooks ran.
 * Pressable has the hooks it sets append a word to one log, the harness sends press, move and
 * release, and the tests compare the whole log, so a missing, extra or reordered hook fails.
 */
#include "display/Press.h"

#include <gtest/gtest.h>

#include "display/Quad.h"
#include "support/HeadlessHarness.h"

namespace {

// A bare quad made pressable: the log shows the hooks in the order they ran.
struct Pressable {
  // quad and log stand before press because press binds to *quad and its hooks write to log
  // through this. For the same reason a Pressable must stay where it was built.
  std::shared_ptr<display::Quad> quad = std::make_shared<display::Quad>(100, 40);
  std::vector<std::string> log;
  display::Press press{*quad,
                       {.accepts = {},
                        .showDown = [this] { log.emplace_back("down"); },
                        .showUp = [this] { log.emplace_back("up"); },
                        .onDown = [this](const display::TouchEvent&) { log.emplace_back("began"); },
                        .onCancel = [this](const display::TouchEvent&) { log.emplace_back("cancel"); },
                        .onRelease = [this](const display::TouchEvent&) { log.emplace_back("release"); },
                        .onAbort = [this] { log.emplace_back("abort"); }}};
};

TEST(PressTest, ReleaseWithinTheDragLimitClicksBeyondItCancels) {
  testsupport::HeadlessHarness h(640, 960, 320);
  Pressable p;
  p.quad->setPosition(100, 100);
  h.stage().addChild(p.quad);
  struct Case {
    // Distance past the quad's right edge at x 200: the finger ends at 240, still a release, or at
    // 260, a cancel.
    double outside;
    std::vector<std::string> expect;
  } cases[] = {{40, {"down", "began", "up", "release"}}, {60, {"down", "began", "up", "cancel"}}};
  for (const auto& c : cases) {
    p.log.clear();
    h.press(150, 120);
    h.move(200 + c.outside, 120);
    h.release(200 + c.outside, 120);
    EXPECT_EQ(p.log, c.expect) << c.outside;
    EXPECT_FALSE(p.press.isDown());
  }
}

TEST(PressTest, ACancelEventFromBelowEndsThePressWithoutARelease) {
  testsupport::HeadlessHarness h(640, 960, 320);
  Pressable p;
  h.stage().addChild(p.quad);
  h.press(50, 20);
  ASSERT_TRUE(p.press.isDown());
  p.quad->dispatchEventWith(display::Press::CANCEL, true);
  h.release(50, 20);
  EXPECT_EQ(p.log, (std::vector<std::string>{"down", "began", "up", "abort"}));
}

}  // namespace
