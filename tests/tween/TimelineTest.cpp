/*
 * Checks how a timeline places its entries, plays them and survives changes made by its own
 * callbacks. Most tests build a root timeline from waits, callbacks, nested timelines and a tween
 * that moves x, then step it or jump to its end. What ran is read from a log that stamps entries
 * with the root's time, so both order and timing are compared at once. Later tests pause, clear,
 * kill or extend a timeline while it plays.
 */
#include "tween/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tween/Tween.h"

namespace tween {
namespace {

// Records what ran and at which time of the root timeline.
struct TimelineFixture : ::testing::Test {
  std::shared_ptr<Timeline> root = Timeline::create();
  std::vector<std::string> log;
  double x = 0;

  Animation::Callback rec(std::string what) {
    return [this, what] {
      std::ostringstream s;
      // The stamp is the root's playhead, so callbacks in a nested timeline also report root time:
      // local 1.4 at double speed, placed at 0.2, logs 0.9.
      s << what << "@" << root->time();
      log.push_back(s.str());
    };
  }
  std::shared_ptr<Tween> moveX(double duration, double to) {
    return Tween::create(duration)->to([this] { return x; }, [this](double v) { x = v; }, to);
  }

  // A tween 0..1 s, a callback at 0.5, a nested timeline at 0.2 running at
  // double speed with callbacks at its 0.2 and 1.4 (root 0.3 and 0.9), and a
  // callback at 1.2.
  void buildMixed() {
    root->insert(moveX(1.0, 10)->onStart(rec("A start"))->onComplete(rec("A end")), 0);
    root->insertCallback(rec("c"), 0.5);
    auto nested = Timeline::create({.timeScale = 2});
    nested->insertCallback(rec("n1"), 0.2);
    nested->insertCallback(rec("n2"), 1.4);
    root->insert(nested, 0.2);
    root->insertCallback(rec("late"), 1.2);
    root->onComplete(rec("done"));
  }
};

// The completion handler shares the time 1.2 with the last callback and must come after it.
const std::vector<std::string> MIXED_ORDER = {"A start@0", "n1@0.3",   "c@0.5",   "n2@0.9",
                                              "A end@1",   "late@1.2", "done@1.2"};

class StepSize : public TimelineFixture, public ::testing::WithParamInterface<double> {};

TEST_P(StepSize, EveryEntryRunsOnceInTimeOrderWhateverTheStep) {
  buildMixed();
  // The bound keeps a timeline that never finishes from hanging the test; the smallest step, 0.01,
  // needs only about 120 rounds for the 1.2 s.
  for (int i = 0; i < 1000 && !root->isFinished(); ++i)
    root->advance(GetParam());
  // One more step after the end shows that nothing runs a second time.
  root->advance(1);
  EXPECT_EQ(log, MIXED_ORDER);
  EXPECT_EQ(x, 10.0);
}

// The steps range from many frames between entries to 5.0, which crosses the whole timeline at
// once; 0.3 steps over the callback at 0.5 without landing on it.
INSTANTIATE_TEST_SUITE_P(Steps, StepSize, ::testing::Values(0.01, 0.1, 0.3, 0.5, 5.0));

TEST_F(TimelineFixture, JumpToEndRunsEverythingInTimeOrder) {
  buildMixed();
  root->pause();  // jumping works while paused too
  root->jumpToEnd();
  EXPECT_EQ(log, MIXED_ORDER);
  EXPECT_EQ(x, 10.0);
  EXPECT_TRUE(root->isFinished());
}

TEST_F(TimelineFixture, AddPlacesAtTheEndWithTheDelayOnTopInsertAtItsTime) {
  root->add(Tween::wait(1.0));
  // The end is at 1.0 here, so the delay puts the start at 1.25 and the half second brings the
  // duration to 1.75.
  root->add(Tween::wait(0.5)->delay(0.25)->onStart(rec("second")));
  root->insert(Tween::wait(0.1)->onStart(rec("at0")), 0);
  // Without a time, insert() places at 0, behind the entry already there.
  root->insert(Tween::wait(0.1)->onStart(rec("also0")));
  root->addCallback(rec("end"));
  EXPECT_DOUBLE_EQ(root->duration(), 1.75);
  root->jumpToEnd();
  EXPECT_EQ(log, (std::vector<std::string>{"at0@0", "also0@0", "second@1.25", "end@1.75"}));
}

TEST_F(TimelineFixture, NestedTimeScaleAndEntryOrderAtEqualTimes) {
  auto nested = Timeline::create({.timeScale = 2});
  nested->add(moveX(1.0, 4)->onComplete(rec("moved")));
  root->add(nested);
  root->addCallback(rec("after"));
  EXPECT_DOUBLE_EQ(root->duration(), 0.5);
  // A quarter second of the root is half a second of the nested timeline, so x is halfway to 4.
  root->advance(0.25);
  EXPECT_NEAR(x, 2.0, 1e-9);
  root->advance(0.25);
  // Both fall on 0.5, and the entry placed first runs first.
  EXPECT_EQ(log, (std::vector<std::string>{"moved@0.5", "after@0.5"}));
}

TEST_F(TimelineFixture, PauseKeepsThePlayheadAndPlayGoesOn) {
  root->add(moveX(1.0, 10));
  root->advance(0.4);
  root->pause();
  // The whole second is ignored, so x stays at 4 and not at its end value.
  root->advance(1.0);
  EXPECT_NEAR(x, 4.0, 1e-9);
  root->play();
  root->advance(0.2);
  EXPECT_NEAR(x, 6.0, 1e-9);
}

TEST_F(TimelineFixture, PausedChildResumesWhereItStood) {
  auto child = moveX(1.0, 10);
  root->add(child);
  // The wait keeps the root going past the child's original end at 1.0, leaving room for the
  // pause.
  root->add(Tween::wait(3));
  root->advance(0.3);
  child->pause();
  root->advance(0.5);
  EXPECT_NEAR(x, 3.0, 1e-9);
  child->play();
  // The child stood at 0.3, so it is now at 0.5 of its own time although the root is at 1.0.
  root->advance(0.2);
  EXPECT_NEAR(x, 5.0, 1e-9);
}

TEST_F(TimelineFixture, FinishedEntriesAreRemovedOnlyWhenAsked) {
  for (bool removal : {false, true}) {
    auto tl = Timeline::create({.removeFinished = removal});
    int runs = 0;
    tl->add(Tween::wait(1));
    tl->addCallback([&] { ++runs; });
    tl->add(Tween::wait(1));
    tl->advance(1.5);
    // At 1.5 the first wait and the callback are over; with removal only the second wait, half
    // done, is still held.
    EXPECT_EQ(tl->entryCount(), removal ? 1u : 3u) << removal;
    tl->advance(1);
    EXPECT_TRUE(tl->isFinished());
    // A replay runs again only what is still held.
    tl->restart();
    tl->advance(3);
    // With removal the callback is gone before the replay, so it counts once; otherwise each play
    // counts it.
    EXPECT_EQ(runs, removal ? 1 : 2) << removal;
  }
}

TEST_F(TimelineFixture, HandlersRunOncePerPlay) {
  int starts = 0, completes = 0;
  root->onStart([&] { ++starts; });
  root->onComplete([&] { ++completes; });
  root->add(Tween::wait(0.5));
  // Ten steps last twice as long as the wait, so the later ones would expose a handler that fires
  // again.
  for (int i = 0; i < 10; ++i)
    root->advance(0.1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  root->restart();
  root->advance(1);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(completes, 2);
}

TEST_F(TimelineFixture, CallbackThatClearsItsTimelineStopsTheStep) {
  root->add(moveX(1.0, 10));
  root->insertCallback(
      [this] {
        log.push_back("clear");
        root->clear();
      },
      0.5);
  root->insertCallback(rec("never"), 0.7);
  // The step is split at the callback's time: x is rendered up to 0.5, and clearing then stops
  // both the tween and the later callback.
  root->advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"clear"}));
  EXPECT_NEAR(x, 5.0, 1e-9);
  EXPECT_EQ(root->entryCount(), 0u);
}

TEST_F(TimelineFixture, CallbackThatKillsItsTimelineStopsEverything) {
  int completes = 0;
  root->onComplete([&] { ++completes; });
  root->insertCallback([this] { root->kill(); }, 0.1);
  root->insertCallback(rec("never"), 0.2);
  root->advance(1);
  // After a kill even a jump to the end runs no entry and no completion handler.
  root->jumpToEnd();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(completes, 0);
}

TEST_F(TimelineFixture, EntriesPlacedByACallbackRunInTheSameStepInTimeOrder) {
  root->add(Tween::wait(1.0));
  root->insertCallback(
      [this] {
        log.push_back("placer");
        root->insertCallback(rec("placed0.6"), 0.6);
        root->insertCallback(rec("placedNow"), 0.1);  // already passed: runs at once
        // The end is still 1.0 at this moment, so the new wait runs from 1.0 to 2.0 and lengthens
        // the step in progress.
        root->add(Tween::wait(1.0)->onComplete(rec("extended")));
      },
      0.5);
  root->insertCallback(rec("old0.8"), 0.8);
  root->advance(10);
  EXPECT_EQ(log, (std::vector<std::string>{"placer", "placedNow@0.5", "placed0.6@0.6", "old0.8@0.8", "extended@2"}));
}

TEST_F(TimelineFixture, EmptyTimelineCompletesOnItsFirstStep) {
  int completes = 0;
  root->onComplete([&] { ++completes; });
  // A step of zero is enough, as there is no time to wait for.
  root->advance(0);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(root->isFinished());
}

TEST_F(TimelineFixture, PlacingIntoItselfOrAnAncestorIsRefused) {
  auto child = Timeline::create();
  root->add(child);
  // The root already holds the child, so this would close a cycle; the call is ignored without an
  // error.
  child->add(root);
  root->add(root);
  EXPECT_EQ(root->entryCount(), 1u);
  EXPECT_EQ(child->entryCount(), 0u);
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(TimelineFixture, MovingAnEntryToAnotherTimelineTakesItOutOfTheFirst) {
  auto other = Timeline::create();
  auto entry = Tween::wait(1);
  root->add(entry);
  other->insert(entry, 2);
  EXPECT_EQ(root->entryCount(), 0u);
  EXPECT_EQ(entry->parent(), other.get());
  // The entry's second starts at 2 in its new timeline, which gives 3.
  EXPECT_DOUBLE_EQ(other->duration(), 3);
}

}  // namespace
}  // namespace tween
