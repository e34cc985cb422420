#include "uikit/Control.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "KitFixture.h"
#include "display/ContentScale.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "support/TestImages.h"
#include "uikit/ToggleSwitch.h"

namespace {

// Counts its initialisations, layouts and stage resizes.
class Probe : public uikit::Control {
 public:
  int inits = 0, layouts = 0, resizes = 0;
  void follow() { setFollowsStageResize(true); }

 protected:
  void initialize() override { ++inits; }
  void layout() override {
    ++layouts;
    setActualSize(explicitWidth() >= 0 ? explicitWidth() : 10, 10);
  }
  void onStageResize() override {
    ++resizes;
    invalidate();
  }
};

using ControlTest = KitFixture;

TEST_F(ControlTest, ChangesLayOutOnceBeforeTheNextFrameAndInitialiseOnce) {
  auto probe = std::make_shared<Probe>();
  probe->setSize(50, 20);
  probe->setSize(60, 20);
  EXPECT_EQ(probe->layouts, 0);  // off the stage: nothing yet
  put(probe);
  EXPECT_EQ(probe->inits, 1);
  EXPECT_EQ(probe->layouts, 1);
  probe->setSize(70, 20);
  probe->invalidate();
  probe->setSize(80, 20);
  harness->step();
  EXPECT_EQ(probe->layouts, 2);
  harness->step(3);
  EXPECT_EQ(probe->layouts, 2);  // nothing changed, nothing laid out
  EXPECT_EQ(probe->controlWidth(), 80);
  probe->removeFromParent();
  put(probe);
  EXPECT_EQ(probe->inits, 1);
}

TEST_F(ControlTest, ASizeChangeLaysOutTheEnclosingControl) {
  auto outer = std::make_shared<Probe>();
  auto inner = std::make_shared<Probe>();
  outer->addChild(inner);
  put(outer);
  const int before = outer->layouts;
  inner->setSize(30, -1);
  harness->step();
  EXPECT_EQ(outer->layouts, before + 1);
  inner->invalidate();  // same size: the outer one is left alone
  harness->step();
  EXPECT_EQ(outer->layouts, before + 1);
}

TEST_F(ControlTest, FollowsStageResizesWhileOnTheStage) {
  auto probe = std::make_shared<Probe>();
  probe->follow();
  put(probe);
  stage().dispatchEventWith(display::Event::RESIZE);
  EXPECT_EQ(probe->resizes, 1);
  probe->removeFromParent();
  stage().dispatchEventWith(display::Event::RESIZE);
  EXPECT_EQ(probe->resizes, 1);
}

TEST_F(ControlTest, PicturesAreRemadeForANewContentScale) {
  auto toggle = put(std::make_shared<uikit::ToggleSwitch>(theme));
  auto* track = dynamic_cast<display::Image*>(toggle->getChildAt(0).get());
  ASSERT_TRUE(track && track->texture());
  EXPECT_EQ(track->texture()->scale(), 2);
  display::setContentScaleFactor(4.8);
  EXPECT_TRUE(harness->capture());
  EXPECT_DOUBLE_EQ(track->texture()->scale(), 4.8);
  EXPECT_NEAR(track->texture()->width(), uikit::ToggleSwitch::WIDTH, 0.25);
}

// Measures itself by the content scale, as a control of text does.
class ScaledProbe : public uikit::Control {
 protected:
  void layout() override { setActualSize(100 + display::contentScaleFactor(), 10); }
};

// Places by the size of its child and remembers what it found.
class Placer : public uikit::Control {
 public:
  std::shared_ptr<ScaledProbe> child = std::make_shared<ScaledProbe>();
  double childWidthSeen = 0;
  Placer() { addChild(child); }

 protected:
  void layout() override {
    childWidthSeen = child->controlWidth();
    setActualSize(childWidthSeen, 10);
  }
};

TEST_F(ControlTest, ANewContentScaleMeasuresTheChildrenBeforeTheirParentPlacesThem) {
  // The parent lays out again when it is drawn, or earlier when a stage
  // resize asked for it; either way the first frame is right.
  for (const bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "queued layout" : "drawn");
    display::setContentScaleFactor(2);
    auto placer = put(std::make_shared<Placer>());
    EXPECT_DOUBLE_EQ(placer->childWidthSeen, 102);
    display::setContentScaleFactor(4.8);
    if (queued) {
      placer->invalidate();
      harness->step();
    }
    EXPECT_TRUE(harness->capture());
    EXPECT_DOUBLE_EQ(placer->childWidthSeen, 104.8);
    placer->removeFromParent();
  }
}

}  // namespace

namespace {
// Fills the stage with a touchable ground, laid out again at each resize.
class StageFiller : public uikit::Control {
 public:
  StageFiller() { setFollowsStageResize(true); }
  std::shared_ptr<display::Quad> ground = std::make_shared<display::Quad>(1, 1, 0x808080);

 protected:
  void initialize() override { addChild(ground); }
  void layout() override {
    ground->setSize(stage()->stageWidth(), stage()->stageHeight());
    setActualSize(ground->quadWidth(), ground->quadHeight());
  }
};
}  // namespace

// A script's touches and dumps right after a resize see the layout the next
// frame would draw, not the one before the resize.
TEST_F(ControlTest, AfterAScriptedResizeTouchesAndDumpsSeeTheNewLayout) {
  // The stage keeps 2 pixels a unit, as the app fits it.
  stage().addEventListener(display::Event::RESIZE, [&](display::Event& e) {
    const auto* r = e.as<display::ResizeEvent>();
    stage().setStageSize(r->width() / 2.0, r->height() / 2.0);
  });
  auto filler = put(std::make_shared<StageFiller>());
  int taps = 0;
  filler->ground->addEventListener(display::TouchEvent::TOUCH, [&](display::Event& e) {
    if (e.as<display::TouchEvent>()->phase() == display::TouchPhase::ENDED) ++taps;
  });
  const std::string dir = testsupport::makeTempDir("poker-kit-resize");
  // 640 x 1400 pixels at 2 a unit: the stage is 700 units tall, no longer 480.
  auto r = harness->runScript("resize 640 1400\ntap 160 650\ndump " + dir + "/tree.json\n");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(taps, 1) << "the ground reaches the new bottom before the tap";
  std::ifstream in(dir + "/tree.json");
  const auto tree = nlohmann::json::parse(in);
  EXPECT_EQ(tree["children"].at(0)["bounds"][3], 700.0);
  std::filesystem::remove_all(dir);
}
