/*
 * Drives a timer queue with a manual clock, which SetUp installs as the current one and TearDown
 * takes out again, so time moves when a test sets it. Callbacks run inside update: each test
 * schedules timers, may move the clock, then updates and checks what ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Timers.h"

namespace {
struct TimersTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Timers timers;
  void SetUp() override { platform::Clock::install(clock); }
  void TearDown() override { platform::Clock::install(nullptr); }
};
}  // namespace

TEST_F(TimersTest, FireOnceWhenDueInDueOrder) {
  std::vector<std::string> log;
  timers.after(150, [&] { log.push_back("150"); });
  timers.after(1, [&] { log.push_back("1a"); });
  timers.after(1, [&] { log.push_back("1b"); });
  const auto cancelled = timers.after(50, [&] { log.push_back("cancelled"); });
  EXPECT_TRUE(timers.cancel(cancelled));
  EXPECT_FALSE(timers.cancel(cancelled));
  EXPECT_EQ(timers.millisToNext(), 1);
  timers.update();
  EXPECT_TRUE(log.empty());
  // At 149 the two 1 ms timers are overdue, while the one set for 150 still has a millisecond to
  // go.
  clock->set(149);
  timers.update();
  EXPECT_EQ(log, (std::vector<std::string>{"1a", "1b"}));
  clock->set(1000);
  timers.update();
  timers.update();
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(timers.pending(), 0u);
  EXPECT_EQ(timers.millisToNext(), -1);
}

TEST_F(TimersTest, ATimerSetByACallbackWaitsForTheNextUpdate) {
  int ticks = 0;
  std::function<void()> tick = [&] {
    if (++ticks < 11) timers.after(0, tick);
  };
  timers.after(0, tick);
  for (int frame = 1; frame <= 11; ++frame) {
    timers.update();
    EXPECT_EQ(ticks, frame);
  }
  timers.update();
  EXPECT_EQ(ticks, 11);
}

TEST_F(TimersTest, ACallbackMayCancelAnotherOrClearAll) {
  int fired = 0;
  // Declared ahead of the first callback, which captures it by reference and so sees the id
  // assigned below.
  platform::Timers::Id second = 0;
  timers.after(0, [&] {
    ++fired;
    timers.cancel(second);
  });
  second = timers.after(0, [&] { ++fired; });
  timers.after(0, [&] {
    ++fired;
    timers.clear();
  });
  timers.after(0, [&] { ++fired; });
  timers.update();
  // The first and third callbacks run; the second was cancelled and the fourth cleared.
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(timers.pending(), 0u);
}
