/*
 * Drives the scene stack through a headless harness: scenes are pushed, popped and replaced, time
 * is moved on by single steps or by seconds, and the outcome is read from the stack, the root and
 * the scenes' own counters. A typical test places a first scene, asks for a switch, checks the
 * state half-way, then waits past the end and checks again. Scenes asked for by name turn up in
 * `made` in the order they were built; the first scene does not. An untouchable root marks a
 * switch under way. The covering tests also paint frames and count draws.
 */
#include "framework/SceneManager.h"

#include "framework/SceneFixture.h"

namespace {

using SceneManagerTest = SceneFixture;

// Counts the times it is drawn.
class DrawCounter : public display::DisplayObject {
 public:
  void render(display::Painter&, const display::RenderState&) override { ++draws; }
  [[nodiscard]] display::Rectangle localBounds() const override { return {0, 0, 1, 1}; }
  int draws = 0;
};

// The first scene with a counter in it, under frames that are all drawn.
class CoveredSceneTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    first = placeFirst();
    first->addChild(counter);
    harness->engine().setPaintHeadlessFrames(true);
  }
  // How many of the next `frames` frames, each drawn afresh, drew the first scene.
  int drawn(int frames = 1) {
    // Starting from 0 makes the result speak for this call alone: drawn(3) gives 3 if the scene
    // was painted throughout and 0 if it was hidden throughout.
    counter->draws = 0;
    for (int i = 0; i < frames; ++i) {
      // Nothing may have changed since the last frame; marking the stage as stale keeps a 0 from
      // meaning merely that there was nothing to redraw.
      harness->stage().invalidate();
      harness->step();
    }
    return counter->draws;
  }
  // Pushes "B", opaque or not, and waits until it has come in.
  std::shared_ptr<TestScene> pushB(bool opaque) {
    first->pushScene("B");
    made.back()->opaque = opaque;
    // Long enough for the slide, which is still moving at 0.15 s and over by 0.35 s in the push
    // test.
    harness->wait(0.35);
    return made.back();
  }
  std::shared_ptr<TestScene> first;
  std::shared_ptr<DrawCounter> counter = std::make_shared<DrawCounter>();
};

TEST_F(SceneManagerTest, ReplaceOnAnEmptyStackBecomesTheOnlySceneOnTheNextFrame) {
  auto s = poker::SceneBase::create<TestScene>("first");
  manager().replaceScene(s);
  EXPECT_EQ(s->parent(), root.get()) << "added at once";
  // Being on the root and being on the stack are separate steps: the scene joins the stack only
  // with the next frame, and touches stay blocked until then.
  EXPECT_TRUE(manager().scenes().empty());
  EXPECT_FALSE(root->touchable());
  harness->step();
  ASSERT_EQ(manager().scenes().size(), 1u);
  EXPECT_EQ(manager().currentScene(), s);
  EXPECT_TRUE(root->touchable());
  EXPECT_FALSE(s->canPopScene);
  EXPECT_EQ(s->changing, 0);
  EXPECT_EQ(s->shows, 0);
}

TEST_F(SceneManagerTest, PushSlidesUpAndTheOldSceneStaysCurrentUntilTheEnd) {
  auto first = placeFirst();
  first->pushScene("B", std::string("Score"));
  ASSERT_EQ(made.size(), 1u);
  auto b = made[0];
  EXPECT_EQ(params[0], "Score");
  EXPECT_EQ(first->hides, 1) << "hidden at the start of the push";
  EXPECT_DOUBLE_EQ(b->y(), 480);
  EXPECT_EQ(b->parent(), root.get());
  EXPECT_FALSE(root->touchable());
  harness->wait(0.15);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_GT(b->y(), 0);
  EXPECT_LT(b->y(), 480);
  harness->wait(0.2);
  EXPECT_EQ(manager().currentScene(), b);
  EXPECT_DOUBLE_EQ(b->y(), 0);
  EXPECT_TRUE(b->canPopScene);
  EXPECT_TRUE(root->touchable());
}

TEST_F(SceneManagerTest, PopSlidesDownRemovesTheSceneAndShowsTheOneBeneath) {
  auto first = placeFirst();
  first->pushScene("B");
  harness->wait(0.35);
  auto b = made[0];
  b->popScene();
  EXPECT_FALSE(root->touchable());
  EXPECT_EQ(manager().currentScene(), b) << "the leaving scene stays current until the end";
  harness->wait(0.35);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(first->shows, 1);
  EXPECT_TRUE(root->touchable());
}

TEST_F(SceneManagerTest, TheStackNeverPopsBelowItsFirstScene) {
  auto first = placeFirst();
  first->popScene();
  harness->wait(0.35);
  ASSERT_EQ(manager().scenes().size(), 1u);
  EXPECT_EQ(first->parent(), root.get());
  EXPECT_TRUE(root->touchable());

  // Two pops asked of the manager while the pushed scene slides out.
  first->pushScene("B");
  harness->wait(0.35);
  manager().popScene();
  manager().popScene();
  // Twice the 0.35 s of one slide, so a second pop that was merely put off until the first had
  // ended would be caught too.
  harness->wait(0.7);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_EQ(first->parent(), root.get());
  EXPECT_TRUE(root->touchable());
}

// A second back key or close while the top scene slides out, in either order,
// pops only that scene: the one beneath stays current and on the root.
TEST_F(SceneManagerTest, ALeavingSceneIgnoresTheBackKeyAndItsClose) {
  struct Case {
    const char* name;
    bool closeFirst, closeSecond;
  };
  for (const Case& c : {Case{"back, back", false, false}, Case{"close, back", true, false},
                        Case{"back, close", false, true}, Case{"close, close", true, true}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a stack of its own. A reset also leaves the manager without a root, so the
    // root is emptied and handed back before the first scene is placed.
    manager().reset();
    root->removeChildren();
    manager().setRootSprite(root);
    made.clear();
    auto first = placeFirst();
    first->pushScene("B");
    harness->wait(0.35);
    made.back()->pushScene("C");
    harness->wait(0.35);
    ASSERT_EQ(manager().scenes().size(), 3u);
    auto b = made.at(0), top = made.at(1);
    auto leave = [&](bool close) {
      if (close) {
        top->popScene();
      } else {
        harness->key("back");
      }
    };
    leave(c.closeFirst);
    harness->wait(0.1);
    leave(c.closeSecond);
    b->popScene();  // not the top yet: nothing
    // With the 0.1 s before it this makes 0.7 s, enough for two pops in a row; two scenes left of
    // three prove that only one took place.
    harness->wait(0.6);
    ASSERT_EQ(manager().scenes().size(), 2u);
    EXPECT_EQ(manager().currentScene(), b);
    EXPECT_EQ(b->parent(), root.get());
    EXPECT_TRUE(root->touchable());
    harness->key("back");
    harness->wait(0.35);
    EXPECT_EQ(manager().currentScene(), first) << "the scene beneath pops as usual once it is the top";
  }
}

TEST_F(SceneManagerTest, ReplaceFadesInThenDisposesTheOldScene) {
  auto first = placeFirst();
  first->replaceScene("C");
  auto c = made.at(0);
  EXPECT_EQ(first->changing, 1);
  EXPECT_DOUBLE_EQ(c->alpha(), 0);
  // The old scene must still be current at 0.25 s and be gone by 0.55 s, which brackets the end of
  // the fade.
  harness->wait(0.25);
  EXPECT_EQ(manager().currentScene(), first);
  harness->wait(0.3);
  EXPECT_EQ(manager().currentScene(), c);
  EXPECT_DOUBLE_EQ(c->alpha(), 1);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(manager().scenes().size(), 1u);
  EXPECT_FALSE(c->canPopScene);
  EXPECT_EQ(c->shows, 0);
}

// Reduced motion: every switch is a short cross-fade in place, and a scene
// fading out still ignores a second back key.
TEST_F(SceneManagerTest, ShortTransitionsCrossFadeEverySwitchInPlace) {
  manager().setShortTransitions([] { return 0.1; });
  auto first = placeFirst();
  first->pushScene("B");
  auto b = made.at(0);
  EXPECT_DOUBLE_EQ(b->y(), 0);
  EXPECT_DOUBLE_EQ(b->alpha(), 0);
  // Half of the 0.1 s fade; the 0.07 s that follow bring it to 0.12 s, just past the end.
  harness->wait(0.05);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_GT(b->alpha(), 0);
  harness->wait(0.07);
  EXPECT_EQ(manager().currentScene(), b);
  EXPECT_DOUBLE_EQ(b->alpha(), 1);

  harness->key("back");
  harness->wait(0.05);
  EXPECT_DOUBLE_EQ(b->y(), 0);
  EXPECT_LT(b->alpha(), 1);
  harness->key("back");
  harness->wait(0.07);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_EQ(b->parent(), nullptr);
  ASSERT_EQ(manager().scenes().size(), 1u) << "the second back key found the scene leaving";

  first->replaceScene("C");
  auto c = made.at(1);
  harness->wait(0.12);
  EXPECT_EQ(manager().currentScene(), c);
  EXPECT_DOUBLE_EQ(c->alpha(), 1);
  EXPECT_EQ(first->parent(), nullptr);

  manager().reset();
  EXPECT_EQ(manager().shortTransitions(), 0) << "the usual transitions after a reset";
}

TEST_F(SceneManagerTest, UnknownOrBrokenSceneNamesDoNothing) {
  auto first = placeFirst();
  for (const char* name : {"NoSuchScene", "Broken"}) {
    first->pushScene(name);
    first->replaceScene(name);
    // Outlasts both kinds of switch, so one that started in spite of the bad name would have ended
    // and left its mark.
    harness->wait(0.6);
    EXPECT_EQ(manager().currentScene(), first) << name;
    EXPECT_EQ(root->numChildren(), 1u) << name;
    EXPECT_TRUE(root->touchable()) << name;
    // Neither counter may move: the name has to fail before the current scene is told that it is
    // leaving.
    EXPECT_EQ(first->hides + first->changing, 0) << name;
  }
}

TEST_F(SceneManagerTest, TouchesAreBlockedDuringATransition) {
  poker::SceneParam button;
  button.name = "goMC";
  button.text = "Go";
  button.x = 160;
  button.y = 100;
  // With the pivot in the middle, the button is centred on 160, 100, the very point tapped below.
  button.pivotX = button.pivotY = 0.5;
  button.action = "custom";
  auto first = placeFirst({button});
  first->pushScene("B");
  harness->tap(160, 100);
  EXPECT_TRUE(first->customTaps.empty());
  harness->wait(0.35);
  made[0]->popScene();
  harness->wait(0.35);
  harness->tap(160, 100);
  EXPECT_EQ(first->customTaps, std::vector<std::string>{"goMC"});
}

TEST_F(SceneManagerTest, BackKeyPopsAPushedSceneAndIsSwallowedOnAReplacedOne) {
  auto first = placeFirst();
  harness->key("back");
  harness->wait(0.35);
  EXPECT_EQ(manager().currentScene(), first) << "a replaced scene is not popped";
  EXPECT_TRUE(sound->plays.empty());

  first->pushScene("B");
  harness->wait(0.35);
  harness->key("back");
  ASSERT_EQ(sound->plays.size(), 1u);
  EXPECT_NE(sound->plays[0].path.find("kachi03"), std::string::npos);
  EXPECT_DOUBLE_EQ(sound->plays[0].volume, 0.8);
  EXPECT_EQ(poker::SoundManager::instance().activeSounds().at(0)->getTag(), "System");
  harness->wait(0.35);
  EXPECT_EQ(manager().currentScene(), first);
  EXPECT_EQ(first->shows, 1);
}

TEST_F(SceneManagerTest, ReactivationShowsOnlyASceneThatCountedAsShown) {
  auto first = placeFirst();
  harness->runScript("background\nforeground\n");
  EXPECT_EQ(first->hides, 1);
  EXPECT_EQ(first->shows, 1);

  // Hiding by hand takes the scene out of the shown state. Going to the background then still adds
  // a hide, 2 to 3, but the return adds no show until onShow() brings that count to 2.
  manager().onHide();  // the store sheet opened
  EXPECT_EQ(first->hides, 2);
  harness->runScript("background\nforeground\n");
  EXPECT_EQ(first->hides, 3);
  EXPECT_EQ(first->shows, 1) << "not shown again by a mere reactivation";
  manager().onShow();  // the store sheet closed
  EXPECT_EQ(first->shows, 2);
}

TEST_F(SceneManagerTest, ResizeRelaysOutEveryScene) {
  auto first = placeFirst();
  first->pushScene("B");
  harness->wait(0.35);
  // Earlier layouts are of no interest, so the counts are taken after the push and each scene, the
  // covered one included, must gain exactly one.
  const int before = first->layouts, top = made[0]->layouts;
  harness->runScript("resize 640 1200\n");
  EXPECT_EQ(first->layouts, before + 1);
  EXPECT_EQ(made[0]->layouts, top + 1);
}

TEST_F(CoveredSceneTest, AnOpaqueSceneHidesTheOneBeneathOnlyOnceItHasComeIn) {
  first->pushScene("B");
  made.back()->opaque = true;
  EXPECT_EQ(drawn(3), 3) << "shown under the scene sliding in";
  harness->wait(0.35);
  EXPECT_EQ(drawn(3), 0);
  EXPECT_FALSE(first->visible());
  // No frame is stepped between the pop and the check: the scene beneath must be back before the
  // top one first moves aside, or a gap would show.
  made.back()->popScene();
  EXPECT_TRUE(first->visible()) << "back as soon as the pop starts";
  EXPECT_EQ(drawn(), 1);
  harness->wait(0.35);
  EXPECT_EQ(drawn(2), 2);
  EXPECT_EQ(manager().currentScene(), first);
}

TEST_F(CoveredSceneTest, TheSceneBeneathShowsWhileTheOpaqueOneDoesNotCoverTheStage) {
  // Small changes are enough: one unit, one hundredth of the scale or a slight turn already
  // uncovers part of the stage. Lambdas without captures convert to the plain function pointer.
  const struct {
    const char* what;
    void (*change)(display::DisplayObject&);
  } cases[] = {
      {"moved down", [](display::DisplayObject& s) { s.setY(1); }},
      {"moved left", [](display::DisplayObject& s) { s.setX(-1); }},
      {"shrunk", [](display::DisplayObject& s) { s.setScale(0.99); }},
      {"fading", [](display::DisplayObject& s) { s.setAlpha(0.5); }},
      {"turned", [](display::DisplayObject& s) { s.setRotation(0.01); }},
      {"hidden", [](display::DisplayObject& s) { s.setVisible(false); }},
  };
  auto b = pushB(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(drawn(), 0);
    c.change(*b);
    EXPECT_EQ(drawn(), 1) << "in the same frame";
    b->setPosition(0, 0);
    b->setScale(1);
    b->setAlpha(1);
    b->setRotation(0);
    b->setVisible(true);
  }
  EXPECT_EQ(drawn(), 0);
}

TEST_F(CoveredSceneTest, OnlyAnOpaqueSceneHidesTheStackBeneathIt) {
  auto plain = pushB(false);
  EXPECT_EQ(drawn(2), 2) << "a scene that claims nothing hides nothing";
  auto opaque = pushB(true);
  auto top = pushB(false);
  // From the bottom: first, plain, opaque, top. The opaque scene hides the two under it, while the
  // top one, not opaque, leaves it in view.
  ASSERT_EQ(manager().scenes().size(), 4u);
  EXPECT_EQ(drawn(2), 0);
  EXPECT_FALSE(plain->visible());
  EXPECT_TRUE(opaque->visible()) << "the scene above it covers nothing";
  manager().reset();
  EXPECT_TRUE(first->visible() && plain->visible()) << "what was hidden is shown again";
}

TEST_F(SceneManagerTest, NothingHappensWithoutARoot) {
  // After a reset there is no root to add scenes to, so the requests below must be dropped without
  // touching the scene.
  manager().reset();
  auto s = poker::SceneBase::create<TestScene>("first");
  manager().pushScene(s);
  manager().replaceScene(s);
  manager().popScene();
  harness->step();
  EXPECT_TRUE(manager().scenes().empty());
  EXPECT_EQ(s->parent(), nullptr);
}

}  // namespace
