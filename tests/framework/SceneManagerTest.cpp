#include "framework/SceneManager.h"

#include "framework/SceneFixture.h"

namespace {

using SceneManagerTest = SceneFixture;

TEST_F(SceneManagerTest, ReplaceOnAnEmptyStackBecomesTheOnlySceneOnTheNextFrame) {
  auto s = poker::SceneBase::create<TestScene>("first");
  manager().replaceScene(s);
  EXPECT_EQ(s->parent(), root.get()) << "added at once";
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

TEST_F(SceneManagerTest, PopOfTheOnlySceneEmptiesTheStackWithoutShowing) {
  auto first = placeFirst();
  first->popScene();
  harness->wait(0.35);
  EXPECT_TRUE(manager().scenes().empty());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->shows, 0);
  EXPECT_TRUE(root->touchable());
}

TEST_F(SceneManagerTest, ReplaceFadesInThenDisposesTheOldScene) {
  auto first = placeFirst();
  first->replaceScene("C");
  auto c = made.at(0);
  EXPECT_EQ(first->changing, 1);
  EXPECT_DOUBLE_EQ(c->alpha(), 0);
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

TEST_F(SceneManagerTest, UnknownOrBrokenSceneNamesDoNothing) {
  auto first = placeFirst();
  for (const char* name : {"NoSuchScene", "Broken"}) {
    first->pushScene(name);
    first->replaceScene(name);
    harness->wait(0.6);
    EXPECT_EQ(manager().currentScene(), first) << name;
    EXPECT_EQ(root->numChildren(), 1u) << name;
    EXPECT_TRUE(root->touchable()) << name;
    EXPECT_EQ(first->hides + first->changing, 0) << name;
  }
}

TEST_F(SceneManagerTest, TouchesAreBlockedDuringATransition) {
  poker::SceneParam button;
  button.name = "goMC";
  button.text = "Go";
  button.x = 160;
  button.y = 100;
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
  const int before = first->layouts, top = made[0]->layouts;
  harness->runScript("resize 640 1200\n");
  EXPECT_EQ(first->layouts, before + 1);
  EXPECT_EQ(made[0]->layouts, top + 1);
}

TEST_F(SceneManagerTest, NothingHappensWithoutARoot) {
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
