#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "display/DisplayTween.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "support/HeadlessHarness.h"
#include "support/TestImages.h"
#include "tween/Juggler.h"

using namespace display;

namespace {
// Two buttons side by side and a marker that a tween moves 100 units a second.
struct Scene {
  testsupport::HeadlessHarness h{640, 960};
  std::shared_ptr<Quad> left = std::make_shared<Quad>(100, 50, 0xFF0000);
  std::shared_ptr<Quad> right = std::make_shared<Quad>(100, 50, 0x0000FF);
  std::shared_ptr<Quad> marker = std::make_shared<Quad>(10, 10, 0xFFFFFF);
  std::shared_ptr<TextField> label = std::make_shared<TextField>(100, 20, "score 0", "MiguMix1PR", 12, 0xFFFFFF);
  int leftTaps = 0, rightTaps = 0, keys = 0, backKeys = 0;
  bool deactivated = false;

  Scene() {
    tween::Juggler::main().clear();
    left->setName("left");
    right->setName("right");
    right->setPosition(150, 0);
    marker->setName("marker");
    marker->setPosition(0, 300);
    label->setName("score");
    label->setPosition(0, 400);
    for (auto& o : {left, right, marker})
      h.stage().addChild(o);
    h.stage().addChild(label);
    auto onTap = [](int& counter) {
      return [&counter](Event& e) {
        if (e.as<TouchEvent>()->phase() == TouchPhase::ENDED) ++counter;
      };
    };
    left->addEventListener(TouchEvent::TOUCH, onTap(leftTaps));
    right->addEventListener(TouchEvent::TOUCH, onTap(rightTaps));
    h.stage().addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
      ++keys;
      if (e.as<KeyboardEvent>()->isBack()) ++backKeys;
    });
    h.stage().addEventListener(Event::DEACTIVATE, [this](Event&) { deactivated = true; });
    auto t = DisplayTween::create(marker, 2.0);
    DisplayTween::to(t, *marker, DisplayTween::Property::X, 200);
    tween::Juggler::main().add(t);
  }
  ~Scene() { tween::Juggler::main().clear(); }
};
}  // namespace

TEST(ScriptDriver, RunsAScriptAgainstTheHarness) {
  Scene s;
  const std::string dir = testsupport::makeTempDir("poker-script");
  const std::string script =
      "# a comment, then a blank line\n\n"
      "tap 50 25\n"
      "tap 200 25\n"
      "tap 200 25\n"
      "press 60 10\n"
      "move 300 10\n"
      "release 300 10\n"
      "wait 0.5\n"
      "key back\n"
      "key A\n"
      "background\n"
      "shot " +
      dir +
      "/shot.png\n"
      "dump " +
      dir +
      "/tree.json\n"
      "quit\n"
      "tap 50 25\n";
  auto r = s.h.runScript(script);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.quit);
  // The press began on the left button, so its release counts there.
  EXPECT_EQ(s.leftTaps, 2);
  EXPECT_EQ(s.rightTaps, 2);
  // 0.5 s is exactly 15 frames: the marker is a quarter of the way.
  EXPECT_EQ(s.h.engine().frameCount(), 15u);
  EXPECT_NEAR(s.marker->x(), 50, 1e-9);
  EXPECT_EQ(s.keys, 2);
  EXPECT_EQ(s.backKeys, 1);
  EXPECT_TRUE(s.deactivated);

  EXPECT_TRUE(std::filesystem::file_size(dir + "/shot.png") > 0);
  std::ifstream in(dir + "/tree.json");
  const auto tree = nlohmann::json::parse(in);
  EXPECT_EQ(tree["type"], "Stage");
  const auto& kids = tree["children"];
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[1]["name"], "right");
  EXPECT_EQ(kids[1]["bounds"], nlohmann::json({150.0, 0.0, 100.0, 50.0}));
  EXPECT_EQ(kids[3]["type"], "TextField");
  EXPECT_EQ(kids[3]["text"], "score 0");
  EXPECT_EQ(kids[3]["visible"], true);
  EXPECT_EQ(kids[3]["touchable"], true);
  std::filesystem::remove_all(dir);
}

TEST(ScriptDriver, TheHarnessFindsAndTapsObjectsByName) {
  Scene s;
  auto* right = s.h.find("right");
  ASSERT_EQ(right, s.right.get());
  EXPECT_EQ(s.h.find("nothing"), nullptr);
  s.h.tapOn(*right);
  EXPECT_EQ(s.rightTaps, 1);
  EXPECT_EQ(s.leftTaps, 0);
}

TEST(ScriptDriver, WaitAdvancesTimelinesExactly) {
  Scene s;
  ASSERT_TRUE(s.h.runScript("wait 1\n").ok);
  EXPECT_NEAR(s.marker->x(), 100, 1e-9);
  ASSERT_TRUE(s.h.runScript("wait 1.5\n").ok);  // past the end: stays at the target
  EXPECT_NEAR(s.marker->x(), 200, 1e-9);
}

TEST(ScriptDriver, ABadLineFailsWithItsLineNumber) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"tap 1 2\nwiat 1\n", 2, "unknown command"},
      {"tap 1\n", 1, "takes 2 arguments"},
      {"wait -1\n", 1, "bad duration"},
      {"wait 1\ntap x 2\n", 2, "bad coordinates"},
      {"key NoSuchKey\n", 1, "unknown key"},
      {"resize 0 10\n", 1, "bad size"},
      {"\n\nshot /nonexistent-dir/x.png\n", 3, "cannot write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    testsupport::HeadlessHarness h(320, 480, 320);
    auto r = h.runScript(c.script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line);
    EXPECT_NE(r.message.find("script:" + std::to_string(c.line) + ": "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
}

TEST(ScriptDriver, ResizeGivesTheStageANewSurface) {
  testsupport::HeadlessHarness h(320, 480, 320);
  int width = 0;
  h.stage().addEventListener(Event::RESIZE, [&](Event& e) { width = e.as<ResizeEvent>()->width(); });
  ASSERT_TRUE(h.runScript("resize 400 300\nwait 0.1\n").ok);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(h.engine().window().pixelWidth(), 400);
  auto shot = h.capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->h, 300);
}

TEST(ScriptDriver, AThrowingListenerOrHookDoesNotEndTheRun) {
  testsupport::HeadlessHarness h(320, 480, 320);
  h.stage().addEventListener(TouchEvent::TOUCH, [](Event&) { throw std::runtime_error("listener failed"); });
  int hookRuns = 0;
  h.engine().addFrameHook([&](double) -> bool {
    ++hookRuns;
    throw std::runtime_error("hook failed");
  });
  auto r = h.runScript("tap 10 10\nwait 0.1\ntap 10 10\n");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(hookRuns, 3);
}
