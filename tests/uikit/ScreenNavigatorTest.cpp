/*
 * Moves a screen navigator between screens by name and by the screens' own events, and checks
 * slides, history and event order. SetUp() records the navigator's events before anything is
 * shown, so tests that look only at later steps clear the log first. Slides last 0.4 seconds: a
 * wait of 0.2 stops halfway, and 0.3 more carries past the end.
 */
#include "uikit/ScreenNavigator.h"

#include "KitFixture.h"
#include "uikit/PanelScreen.h"

namespace {

class ScreenNavigatorTest : public KitFixture {
 protected:
  // The base SetUp() comes first, as put() needs the stage it makes.
  void SetUp() override {
    KitFixture::SetUp();
    nav = std::make_shared<uikit::ScreenNavigator>(theme);
    nav->setSize(320, 480);
    nav->setTransitionDuration(0.4);
    setting = std::make_shared<uikit::PanelScreen>(theme);
    rule = std::make_shared<uikit::PanelScreen>(theme);
    // The map leads from an event a screen sends to the name of the screen to show.
    nav->addScreen("Setting", {setting, {{"showRule", "Rule"}}});
    nav->addScreen("Rule", {rule, {{"showSetting", "Setting"}}});
    record(*nav, log,
           {uikit::ScreenNavigator::CHANGE, uikit::ScreenNavigator::TRANSITION_START,
            uikit::ScreenNavigator::TRANSITION_COMPLETE});
    put(nav);
  }
  // A screen hangs on the navigator only while it is shown, sliding or being prepared, so this
  // tells which screens are present.
  bool onNav(const display::DisplayObject& o) const { return o.parent() == nav.get(); }

  std::shared_ptr<uikit::ScreenNavigator> nav;
  std::shared_ptr<uikit::PanelScreen> setting, rule;
  std::vector<std::string> log;
};

TEST_F(ScreenNavigatorTest, TheFirstScreenAppearsAtOnceSizedToTheNavigator) {
  EXPECT_EQ(nav->showScreen("Rule"), rule);
  EXPECT_FALSE(nav->isTransitionActive());
  EXPECT_TRUE(onNav(*rule));
  EXPECT_FALSE(onNav(*setting));
  EXPECT_EQ(rule->x(), 0);
  EXPECT_EQ(rule->controlWidth(), 320);
  EXPECT_EQ(rule->controlHeight(), 480);
  EXPECT_EQ(log, (std::vector<std::string>{"change", "transitionStart", "transitionComplete"}));
}

TEST_F(ScreenNavigatorTest, AScreensEventSlidesForwardAndGoingBackSlidesTheOtherWay) {
  nav->showScreen("Setting");
  log.clear();
  setting->dispatchEventWith("showRule");
  // The new screen is the active one from the start of the slide, not from its end.
  EXPECT_EQ(nav->activeScreenID(), "Rule");
  ASSERT_TRUE(nav->isTransitionActive());
  harness->wait(0.2);
  // Forward: the new screen comes from the right, the old one leaves to the left.
  EXPECT_GT(rule->x(), 0);
  EXPECT_LT(rule->x(), 320);
  EXPECT_LT(setting->x(), 0);
  EXPECT_TRUE(onNav(*setting));
  // Touches are off while two screens are moving, and on again once the slide is over.
  EXPECT_FALSE(nav->touchable());
  harness->wait(0.3);
  EXPECT_FALSE(nav->isTransitionActive());
  EXPECT_EQ(rule->x(), 0);
  EXPECT_FALSE(onNav(*setting));
  EXPECT_TRUE(nav->touchable());
  EXPECT_EQ(log, (std::vector<std::string>{"change", "transitionStart", "transitionComplete"}));

  rule->dispatchEventWith("showSetting");
  harness->wait(0.2);
  EXPECT_LT(setting->x(), 0);  // back: comes from the left
  EXPECT_GT(rule->x(), 0);
  harness->wait(0.3);
  // Going back removes the screen that was left from the history instead of adding a third entry.
  EXPECT_EQ(nav->history(), std::vector<std::string>{"Setting"});
  EXPECT_EQ(setting->x(), 0);
}

TEST_F(ScreenNavigatorTest, StartingOnTheSecondScreenStillSlidesBackFromTheFirst) {
  // The history grows from Rule to Rule, Setting; showing Rule again finds it one place back, so
  // the navigator returns there and drops Setting.
  nav->showScreen("Rule");
  rule->dispatchEventWith("showSetting");
  harness->wait(0.2);
  EXPECT_GT(setting->x(), 0);  // not in the history yet: forward
  harness->wait(0.3);
  setting->dispatchEventWith("showRule");
  harness->wait(0.2);
  EXPECT_LT(rule->x(), 0);  // the screen before: back
  harness->wait(0.3);
  EXPECT_EQ(nav->history(), std::vector<std::string>{"Rule"});
}

TEST_F(ScreenNavigatorTest, ShowingDuringASlideFinishesItFirst) {
  nav->showScreen("Setting");
  nav->showScreen("Rule");
  ASSERT_TRUE(nav->isTransitionActive());
  // The running slide is finished at once, and the way back then needs its own 0.4 seconds.
  nav->showScreen("Setting");
  harness->wait(0.5);
  EXPECT_EQ(nav->activeScreenID(), "Setting");
  EXPECT_TRUE(onNav(*setting));
  EXPECT_FALSE(onNav(*rule));
  EXPECT_EQ(setting->x(), 0);
  // The screen that was taken off is put back to 0 as well, ready for its next showing.
  EXPECT_EQ(rule->x(), 0);
}

TEST_F(ScreenNavigatorTest, UnknownOrActiveScreensChangeNothing) {
  nav->showScreen("Setting");
  log.clear();
  EXPECT_EQ(nav->showScreen("Nope"), nullptr);
  EXPECT_EQ(nav->showScreen("Setting"), setting);
  EXPECT_TRUE(log.empty());
  // With a single screen in the history there is nothing to go back to.
  EXPECT_EQ(nav->popScreen(), nullptr);
}

TEST_F(ScreenNavigatorTest, WithoutSkippingTheFirstScreenSlidesInToo) {
  nav->setSkipTransitionForFirstScreen(false);
  nav->showScreen("Setting");
  EXPECT_TRUE(nav->isTransitionActive());
  harness->wait(0.5);
  EXPECT_EQ(setting->x(), 0);
}

TEST_F(ScreenNavigatorTest, ARemovedScreensEventsLeadNowhere) {
  nav->showScreen("Setting");
  nav->removeScreen("Rule");
  // Setting still maps this event to Rule, but that name is no longer registered.
  setting->dispatchEventWith("showRule");
  EXPECT_EQ(nav->activeScreenID(), "Setting");
  EXPECT_FALSE(nav->isTransitionActive());
}

}  // namespace

namespace {

// A screen not shown yet is drawn once out of view while nothing moves, then
// taken off again; showing it later slides as before.
TEST_F(ScreenNavigatorTest, APreparedScreenIsDrawnOnceOutOfViewAndLeavesNothingBehind) {
  nav->showScreen("Setting");
  log.clear();
  nav->prepareScreen("Setting");  // the active one: nothing
  EXPECT_FALSE(nav->isPreparing());
  nav->prepareScreen("Nowhere");
  EXPECT_FALSE(nav->isPreparing());
  nav->prepareScreen("Rule");
  ASSERT_TRUE(nav->isPreparing());
  EXPECT_TRUE(onNav(*rule));
  EXPECT_GE(rule->x(), 320) << "beside the view, not over it";
  EXPECT_EQ(rule->controlWidth(), 320);
  const auto drawn = harness->engine().framesDrawn();
  // Two steps are enough to draw the prepared screen and take it off again.
  harness->step(2);
  EXPECT_GT(harness->engine().framesDrawn(), drawn) << "drawn once while it was there";
  EXPECT_FALSE(nav->isPreparing());
  EXPECT_FALSE(onNav(*rule));
  EXPECT_EQ(rule->x(), 0);
  EXPECT_EQ(nav->activeScreenID(), "Setting");
  EXPECT_EQ(nav->history(), (std::vector<std::string>{"Setting"}));
  EXPECT_TRUE(log.empty()) << "no navigation events";
  nav->prepareScreen("Rule");
  EXPECT_FALSE(nav->isPreparing()) << "prepared once";

  // Showing a screen while it is being prepared takes it over.
  auto other = std::make_shared<uikit::PanelScreen>(theme);
  nav->addScreen("Other", {other, {}});
  nav->prepareScreen("Other");
  ASSERT_TRUE(nav->isPreparing());
  nav->showScreen("Other");
  EXPECT_FALSE(nav->isPreparing());
  EXPECT_TRUE(onNav(*other));
  // 0.6 seconds outlasts the slide, after which the screen shown before has left.
  harness->wait(0.6);
  EXPECT_EQ(other->x(), 0);
  EXPECT_FALSE(onNav(*setting));
}

}  // namespace
