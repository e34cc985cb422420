/*
 * Checks the playback rules of TimeLineCustom: starting, holding, resuming, re-initialising and
 * forced completion. Each test builds a timeline on the fixture's own Juggler, fills it with
 * tweens and callbacks that write to a shared log, and moves time by hand through frames or
 * clock.advance. Nothing depends on real time, so the order in the log and the value of x show
 * exactly which entries ran and when. The later tests cover callbacks that change the timeline
 * while it is running.
 */
#include "common/TimeLineCustom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tween/Juggler.h"
#include "tween/Tween.h"

namespace poker {
namespace {

using tween::Tween;

struct TimeLineCustomFixture : ::testing::Test {
  tween::Juggler clock;
  std::vector<std::string> log;
  double x = 0;

  // The timeline is given a plain pointer to the clock. Timelines are locals of the test body, so
  // they are gone before the fixture and its clock are destroyed.
  std::shared_ptr<TimeLineCustom> make(const std::string& name, tween::TimelineVars vars = {}) {
    return TimeLineCustom::create(name, std::move(vars), &clock);
  }
  tween::Animation::Callback rec(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  std::shared_ptr<Tween> moveX(double duration, double to) {
    return Tween::create(duration)->to([this] { return x; }, [this](double v) { x = v; }, to);
  }
  // The default step is 1/30 s, so 10 frames are about 0.33 s and 30 frames are 1 s; the waits in
  // the tests are chosen against these sums.
  void frames(int n, double dt = 1.0 / 30) {
    for (int i = 0; i < n; ++i)
      clock.advance(dt);
  }
};

TEST_F(TimeLineCustomFixture, NewTimelineKeepsItsHandlersAndRemovesFinishedEntries) {
  auto tl = make("Am:Ani", {.onComplete = rec("complete")});
  EXPECT_EQ(tl->name(), "Am:Ani");
  EXPECT_FALSE(tl->isHeld());
  EXPECT_TRUE(tl->removesFinished());
  tl->add(Tween::wait(0.1));
  tl->addCallback(rec("cb"));
  tl->startT();
  frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "complete"}));
  EXPECT_EQ(tl->entryCount(), 0u);
}

TEST_F(TimeLineCustomFixture, StartTOnAHeldTimelineDoesNothingResumeTPlaysOn) {
  // Being created paused and being held are different states: startT does play a timeline that was
  // merely created paused, but does nothing after pauseT until resumeT lifts the hold. The
  // callback at 0.1 s then needs 4 frames, about 0.13 s.
  auto tl = make("held", {.paused = true});
  tl->pauseT();
  tl->insertCallback(rec("cb"), 0.1);
  tl->startT();
  frames(30);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tl->time(), 0.0);
  tl->resumeT();
  EXPECT_FALSE(tl->isHeld());
  frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
}

TEST_F(TimeLineCustomFixture, ResumeTGoesOnFromWhereTheTimelineStood) {
  auto tl = make("ui");
  tl->add(moveX(1.0, 10));
  tl->startT();
  // 0.3 s of a 1 s move to 10 bring x to 3. The 5 s spent on hold do not count, and 0.2 s more
  // bring x to 5; a restart or a jump would give another value.
  clock.advance(0.3);
  tl->pauseT();
  clock.advance(5);
  EXPECT_NEAR(x, 3.0, 1e-9);
  tl->startT();  // held: no restart
  tl->resumeT();
  clock.advance(0.2);
  EXPECT_NEAR(x, 5.0, 1e-9);
}

TEST_F(TimeLineCustomFixture, TwoPlacementsInOneFrameEachAfterReInitBothRun) {
  auto tl = make("ui");
  tl->add(Tween::wait(0.2));
  tl->startT();
  frames(10);  // the timeline has played to its end
  // No frame passes between the two rounds, so the second reInit must not lose the first entry.
  // Both waits of 0.3 s start at 0 and fit into the 10 frames that follow.
  for (const char* name : {"first", "second"}) {
    tl->reInit();
    tl->insert(Tween::wait(0.3)->onComplete(rec(name)), 0);
    tl->startT();
  }
  frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimeLineCustomFixture, ReInitAfterAdvanceForcesCompletionThenEmptiesAndClearsHandlers) {
  for (bool held : {false, true}) {
    log.clear();
    x = 0;
    auto tl = make("main");
    tl->eventCallback("onComplete", rec("complete"));
    tl->add(moveX(1.0, 10));
    tl->insertCallback(rec("cb"), 0.5);
    tl->startT();
    // At 0.2 s the callback at 0.5 s is still ahead and x is only 2. reInit first plays the rest,
    // which logs "cb" before "complete" and takes x to 10, and only then empties the timeline.
    clock.advance(0.2);
    if (held) tl->pauseT();  // the hold does not block reInit
    tl->reInit();
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "complete"})) << held;
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(tl->entryCount(), 0u);
    // The old handler is gone: a later run does not call it.
    tl->resumeT();
    tl->add(Tween::wait(0.1));
    tl->startT();
    frames(10);
    EXPECT_EQ(log.size(), 2u) << held;
  }
}

TEST_F(TimeLineCustomFixture, ReInitBeforeTheFirstAdvanceKeepsEntriesAndHandlers) {
  auto tl = make("ani");
  tl->eventCallback("onComplete", rec("complete"));
  tl->add(Tween::wait(0.1));
  tl->addCallback(rec("cb"));
  // No time has passed yet, so there is nothing to force: both entries and the completion handler
  // stay and run normally after startT.
  tl->reInit();
  EXPECT_EQ(tl->entryCount(), 2u);
  tl->startT();
  frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "complete"}));
}

TEST_F(TimeLineCustomFixture, CompleteForceRunsEverythingInTimeOrder) {
  auto tl = make("ani", {.paused = true});
  tl->eventCallback("onStart", rec("start"));
  tl->eventCallback("onComplete", rec("complete"));
  tl->add(moveX(0.5, 4)->onComplete(rec("move")));
  // Inserted after the move was added but due earlier, so the log must follow time and not the
  // order of adding. "last" is appended at 0.5 s, where the move ends, and follows it.
  tl->insertCallback(rec("at0.2"), 0.2);
  tl->addCallback(rec("last"));
  tl->completeForce();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "at0.2", "move", "last", "complete"}));
  EXPECT_EQ(x, 4.0);
}

TEST_F(TimeLineCustomFixture, CompleteForceAllAlsoCompletesEntriesPlacedByCallbacks) {
  for (bool all : {false, true}) {
    log.clear();
    auto tl = make("end");
    tl->eventCallback("onComplete", rec("complete"));
    tl->add(Tween::wait(0.5));
    // The callback holds a raw pointer because a shared one, stored inside the timeline's own
    // entry, would keep the timeline alive forever. Its additions move the end from 0.5 s to 1 s,
    // beyond the end that a plain completeForce was heading for.
    tl->addCallback([this, raw = tl.get()] {
      log.push_back("placer");
      raw->add(Tween::wait(0.5));
      raw->addCallback(rec("placed"));
    });
    tl->startT();
    tl->completeForce(all);
    if (all) {
      EXPECT_EQ(log, (std::vector<std::string>{"placer", "placed", "complete"}));
    } else {
      // The end moved: the new entries wait for the timeline to play on.
      EXPECT_EQ(log, (std::vector<std::string>{"placer"}));
      frames(30);
      EXPECT_EQ(log, (std::vector<std::string>{"placer", "placed", "complete"}));
    }
  }
}

TEST_F(TimeLineCustomFixture, HugeTimeScaleEndsAHalfSecondPauseInOneFrame) {
  auto tl = make("main");
  // One frame counts as 10000 / 30, about 333 s, far more than the half second to wait.
  tl->timeScale(10000);
  tl->add(Tween::wait(0.5));
  tl->addCallback(rec("done"));
  tl->startT();
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TimeLineCustomFixture, RestartRunsOnlyWhatIsPendingOrNew) {
  auto tl = make("main");
  tl->addCallback(rec("old"));
  tl->add(Tween::wait(0.1));
  tl->startT();
  frames(5);
  // The first run has finished and removed its entries, so the second startT finds just this wait
  // and "old" is not logged twice.
  tl->add(Tween::wait(0.1)->onComplete(rec("new")));
  tl->startT();
  frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"old", "new"}));
}

TEST_F(TimeLineCustomFixture, UnknownEventKindIsRefusedAndEmptyHandlerClears) {
  auto tl = make("x");
  // The return value tells whether the event kind is known. An empty handler for a known kind is
  // accepted and removes the earlier one, so "c" never reaches the log.
  EXPECT_FALSE(tl->eventCallback("onUpdate", rec("u")));
  EXPECT_TRUE(tl->eventCallback("onComplete", rec("c")));
  EXPECT_TRUE(tl->eventCallback("onComplete", nullptr));
  tl->add(Tween::wait(0.01));
  tl->startT();
  frames(2);
  EXPECT_TRUE(log.empty());
}

// The sequencing pattern of the table: a root's completion re-initialises the
// shared timeline from inside its own run and places the next root.
TEST_F(TimeLineCustomFixture, CompletionThatReInitsTheSharedTimelineChainsRoots) {
  auto shared = make("Am:Ani", {.paused = true});
  int next = 0;
  std::function<void()> place = [&] {
    if (next == 3) return;
    const std::string name = "root" + std::to_string(next++);
    auto root = make(name);
    // Delay and wait add up to 0.02 s, less than one frame of about 0.033 s, so each frame
    // finishes exactly one root.
    root->add(Tween::wait(0.01)->delay(0.01));
    // The name is captured by value because it is a local of place, which has returned by the time
    // the handler runs; log and place outlive the handler and are captured by reference.
    root->eventCallback("onComplete", [&, name] {
      log.push_back(name);
      place();
    });
    shared->reInit();
    shared->add(root);
    shared->startT();
  };
  place();
  frames(1);  // 1/30 s: root0 completes and places root1, which waits for the next frame
  EXPECT_EQ(log, (std::vector<std::string>{"root0"}));
  frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"root0", "root1", "root2"}));
}

TEST_F(TimeLineCustomFixture, ForcedCompletionDoesNotRunWhatACallbackRestartedItWith) {
  auto tl = make("Am:End");
  tl->add(Tween::wait(0.001));
  tl->addCallback([this, raw = tl.get()] {
    log.push_back("doEnd");
    // The callback empties and restarts the timeline while completeForce is still running it. The
    // forced run must stop there, or it would also log "nextDoEnd"; that entry waits for the next
    // frame.
    raw->reInit();
    raw->add(Tween::wait(0.001));
    raw->addCallback(rec("nextDoEnd"));
    raw->startT();
  });
  tl->startT();
  tl->completeForce();
  EXPECT_EQ(log, (std::vector<std::string>{"doEnd"}));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"doEnd", "nextDoEnd"}));
}

TEST_F(TimeLineCustomFixture, TheFrameClockForgetsADestroyedTimeline) {
  auto tl = make("gone");
  tl->add(Tween::wait(1));
  tl->startT();
  EXPECT_TRUE(clock.isRunning());
  // This drops the last reference, as the clock does not keep a timeline alive. The frame that
  // follows gives the clock a chance to discard its entry before the size is checked.
  tl.reset();
  frames(1);
  EXPECT_EQ(clock.size(), 0u);
  EXPECT_FALSE(clock.isRunning());
}

}  // namespace
}  // namespace poker
