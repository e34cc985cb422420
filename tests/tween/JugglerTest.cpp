/*
 * Steps a Juggler by hand and checks what it holds, what counts as running and when entries go.
 * Animations given to add() are dropped once they finish, while attached ones stay until their
 * owner releases them. Some callbacks change the juggler in the middle of an advance, which
 * settles what the same frame may still run.
 */
#include "tween/Juggler.h"

#include <gtest/gtest.h>

#include <memory>

#include "tween/Timeline.h"
#include "tween/Tween.h"

namespace tween {
namespace {

TEST(Juggler, RunsOnlyWhileSomethingPlays) {
  Juggler j;
  EXPECT_FALSE(j.isRunning());
  auto paused = Timeline::create({.paused = true});
  paused->add(Tween::wait(1));
  j.add(paused);
  EXPECT_FALSE(j.isRunning());
  double v = 0;
  j.add(Tween::create(0.5)->to([&] { return v; }, [&](double x) { v = x; }, 1));
  EXPECT_TRUE(j.isRunning());
  j.advance(0.5);
  EXPECT_EQ(v, 1.0);
  EXPECT_FALSE(j.isRunning());
  EXPECT_EQ(j.size(), 1u);  // the finished tween is dropped, the paused timeline stays
}

TEST(Juggler, GlobalTimeScaleSpeedsEverythingUp) {
  Juggler j;
  j.setTimeScale(2);
  auto w = Tween::wait(0.5);
  j.add(w);
  j.advance(0.2);
  EXPECT_FALSE(w->isFinished());
  // At scale 2 the first step counts as 0.4 s of the 0.5 s wait; this one adds the missing 0.1 s.
  j.advance(0.05);
  EXPECT_TRUE(w->isFinished());
}

TEST(Juggler, AttachedTimelinesStayWhenFinishedAndGoWithTheirOwner) {
  Juggler j;
  int runs = 0;
  auto tl = Timeline::create({.removeFinished = true});
  tl->addCallback([&] { ++runs; });
  j.attach(tl);
  j.advance(0.1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(j.size(), 1u);
  tl->addCallback([&] { ++runs; });
  tl->restart();
  EXPECT_TRUE(j.isRunning());
  j.advance(0.1);
  EXPECT_EQ(runs, 2);
  // This was the owner's reference, so the next advance finds the timeline gone and drops its
  // entry.
  tl.reset();
  j.advance(0.1);
  EXPECT_EQ(j.size(), 0u);
}

TEST(Juggler, RemovalByIdAlsoFromACallbackOfTheSameFrame) {
  Juggler j;
  int secondRuns = 0;
  Juggler::Id second = 0;
  auto first = Timeline::create();
  // The id is captured by reference, since it is known only after both timelines are added.
  first->addCallback([&] { j.remove(second); });
  auto other = Timeline::create();
  other->addCallback([&] { ++secondRuns; });
  const auto firstId = j.add(first);
  second = j.add(other);
  EXPECT_NE(firstId, second);
  // The first timeline was added earlier and runs earlier, so it removes the other before its turn
  // in this frame.
  j.advance(0.1);
  EXPECT_EQ(secondRuns, 0);
  EXPECT_FALSE(j.contains(second));
  EXPECT_FALSE(j.remove(second));
}

TEST(Juggler, AnimationsAddedDuringAnAdvanceStartWithTheNextOne) {
  Juggler j;
  int runs = 0;
  auto tl = Timeline::create();
  tl->addCallback([&] {
    auto next = Timeline::create();
    next->addCallback([&] { ++runs; });
    j.add(next);
  });
  j.add(tl);
  j.advance(0.1);
  EXPECT_EQ(runs, 0);
  j.advance(0.1);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tween
