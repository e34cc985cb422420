/*
 * Checks in what order an AnimationManager starts its animations, ends them and calls the
 * continuation. Each fake animation writes a line to the fixture's log when it is executed and
 * when it ends, and the continuation adds its own. A test starts a list, advances the shared
 * juggler by some frames and compares the whole log, so a missing, extra or misplaced call shows
 * up. Lines logged before the first frame come from the manager's call itself, not from the
 * passing of time.
 */
#include "game/view/animation/AnimationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TimeLineCustom.h"
#include "game/view/animation/AnimationBase.h"
#include "tween/Juggler.h"
#include "tween/Tween.h"

namespace {

using poker::AnimationBase;
using poker::AnimationManager;
using poker::JsonCmd;

// An animation that plays a pause of `seconds` (or ends at once when it does not apply).
class Step : public AnimationBase {
 public:
  // The log is kept by reference, so it must outlive the step; the tests make their steps as
  // locals while the log belongs to the fixture.
  Step(AnimationManager& manager, std::vector<std::string>& log, std::string name, double seconds, bool applies = true)
      : AnimationBase(manager), mLog(log), mName(std::move(name)), mSeconds(seconds), mApplies(applies) {}
  void execute() override {
    mLog.push_back("execute " + mName + " " + param().cmd);
    if (!mApplies) {
      // Ends from inside execute with no timeline made, so a list of such steps runs through
      // without a frame passing.
      end();
      return;
    }
    auto root = createTimelineRoot(mName);
    root->add(tween::Tween::wait(mSeconds));
    playRoot(root);
  }
  void end() override {
    // Logged before the base call, so "end a" stands ahead of whatever ending it sets off, such as
    // "execute b".
    mLog.push_back("end " + mName);
    AnimationBase::end();
  }

 private:
  std::vector<std::string>& mLog;
  std::string mName;
  double mSeconds;
  bool mApplies;
};

class AnimationManagerTest : public ::testing::Test {
 protected:
  static void frames(int n) {
    // One frame is 1/30 s, so a 0.1 s pause needs three of them.
    for (int i = 0; i < n; ++i)
      tween::Juggler::main().advance(1.0 / 30);
  }
  AnimationManager::Callback continuation() {
    return [this](const JsonCmd& reply) { log.push_back("continue " + reply.cmd); };
  }

  std::vector<std::string> log;
  AnimationManager manager{nullptr};
};

TEST_F(AnimationManagerTest, RunsTheListInOrderAndContinuesOnALaterFrame) {
  Step a(manager, log, "a", 0.1), b(manager, log, "b", 0.1);
  manager.execute({&a, &b}, JsonCmd::create("ba"), continuation());
  EXPECT_EQ(log, (std::vector<std::string>{"execute a ba"}));
  // Four frames are 0.133 s: longer than one 0.1 s pause, shorter than two, so a has ended and b
  // is still playing.
  frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"execute a ba", "end a", "execute b ba"}));
  frames(4);
  // Stops the test here if lines are missing, since the indexing below would run past the end.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "end b");
  EXPECT_EQ(log[4], "continue ba");
  EXPECT_FALSE(manager.isRunning());
}

TEST_F(AnimationManagerTest, ExecuteIsIgnoredWhileASequenceRunsEvenDuringItsLastAnimation) {
  Step a(manager, log, "a", 0.5), other(manager, log, "other", 0.1);
  manager.execute({&a}, JsonCmd::create("first"), continuation());
  ASSERT_TRUE(manager.isRunning()) << "the list is empty but its last animation still plays";
  EXPECT_FALSE(manager.execute({&other}, JsonCmd::create("second"), continuation())) << "refused, not dropped unseen";
  // One second outlasts the 0.5 s pause. With no "other" line by then, the refused list was not
  // queued for later either.
  frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"execute a first", "end a", "continue first"}));
}

TEST_F(AnimationManagerTest, AListOfAnimationsThatDoNotApplyContinuesOneFrameLater) {
  Step a(manager, log, "a", 0, false), b(manager, log, "b", 0, false);
  manager.execute({&a, &b}, JsonCmd::create("ante"), continuation());
  // Both steps are over when execute returns, but the continuation has not been called: it waits
  // for a frame even when there was nothing to play.
  EXPECT_EQ(log, (std::vector<std::string>{"execute a ante", "end a", "execute b ante", "end b"}));
  EXPECT_FALSE(manager.isRunning()) << "free for the next list";
  frames(1);
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log.back(), "continue ante");
}

TEST_F(AnimationManagerTest, ForcedCompletionShowsTheRunningOneSkipsTheRestAndContinuesAtOnce) {
  Step a(manager, log, "a", 1), b(manager, log, "b", 1), c(manager, log, "c", 1);
  manager.execute({&a, &b, &c}, JsonCmd::create("change"), continuation());
  // The steps still waiting get end without execute, so an animation's end must not count on its
  // execute having run.
  manager.completeForce();
  EXPECT_EQ(log, (std::vector<std::string>{"execute a change", "end a", "end b", "end c", "continue change"}));
  EXPECT_FALSE(manager.isConpleteForcing());
  // Two seconds outlast the one second pause, so a timeline left in the juggler would show as a
  // second "end a".
  frames(60);
  EXPECT_EQ(log.size(), 5u) << "nothing runs twice";
}

TEST_F(AnimationManagerTest, AContinuationStartingASequenceDuringForcingHasItSkippedAndContinuesOnTheNextPlay) {
  Step a(manager, log, "a", 1), next(manager, log, "next", 1);
  manager.execute({&a}, JsonCmd::create("one"), [&](const JsonCmd&) {
    log.push_back("continue one");
    // Runs inside completeForce, so next is ended without being executed, and its own continuation
    // is left for the following frame.
    manager.execute({&next}, JsonCmd::create("two"), continuation());
  });
  manager.completeForce();
  EXPECT_EQ(log, (std::vector<std::string>{"execute a one", "end a", "continue one", "end next"}));
  frames(1);
  EXPECT_EQ(log.back(), "continue two");
}

TEST_F(AnimationManagerTest, AResetAfterForcingDropsTheContinuationPlacedMeanwhile) {
  // A table reset forces what runs, then resets: the reply of the table it
  // replaced must not play on into the new one.
  Step a(manager, log, "a", 1), next(manager, log, "next", 1);
  manager.execute({&a}, JsonCmd::create("one"), [&](const JsonCmd&) {
    log.push_back("continue one");
    manager.execute({&next}, JsonCmd::create("two"), continuation());
  });
  manager.completeForce();
  manager.reset();
  // Without the reset "continue two" would come on the first of these frames, as in the test
  // above.
  frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"execute a one", "end a", "continue one", "end next"}));
}

TEST_F(AnimationManagerTest, ResetEndsTheCurrentAnimationWithoutContinuing) {
  Step a(manager, log, "a", 1), b(manager, log, "b", 1);
  manager.execute({&a, &b}, JsonCmd::create("ba"), continuation());
  // Unlike forced completion, b gets no end line: the rest of the list is dropped.
  manager.reset();
  frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"execute a ba", "end a"}));
  EXPECT_FALSE(manager.isRunning());
}

TEST_F(AnimationManagerTest, PauseHoldsBothTimelinesUntilResumed) {
  Step a(manager, log, "a", 0.1);
  // Paused before anything runs, so the hold must also apply to a sequence started later. The step
  // is still executed; its timeline stands still.
  manager.pause();
  manager.execute({&a}, JsonCmd::create("ba"), continuation());
  frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"execute a ba"})) << "a held timeline does not start";
  manager.resume();
  frames(6);
  EXPECT_EQ(log.back(), "continue ba");
}

TEST_F(AnimationManagerTest, AtTimeScale10000AHalfSecondIsOverWithinAFrame) {
  Step a(manager, log, "a", 0.5);
  manager.timeScale(10000);
  manager.execute({&a}, JsonCmd::create("ba"), continuation());
  // The half second shrinks to 0.00005 s; the second frame leaves room for a continuation that
  // comes a frame after the end.
  frames(2);
  EXPECT_EQ(log.back(), "continue ba");
}

}  // namespace
