/*
 * Runs the same two tests of platform::SlicedWork in three modes: free-running, lockstep and
 * without a thread. The fixture sets the static switches before a test builds its work and puts
 * them back afterwards. Job supplies the slice function, which counts its calls and reports the
 * end at the tenth; the tests poll the work and compare that count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/SlicedWork.h"

namespace {

enum class Mode { FREE, LOCKSTEP, NO_THREAD };

struct SlicedWorkTest : ::testing::TestWithParam<Mode> {
  void SetUp() override {
    platform::SlicedWork::setLockstep(GetParam() == Mode::LOCKSTEP);
    platform::SlicedWork::setThreads(GetParam() != Mode::NO_THREAD);
  }
  // The switches are static, so without this reset one mode would leak into whatever test runs
  // next.
  void TearDown() override {
    platform::SlicedWork::setLockstep(false);
    platform::SlicedWork::setThreads(true);
  }
};

// A job of ten slices that notes which thread ran them.
struct Job {
  // Atomic because a worker thread may write these while the test reads them.
  std::atomic<int> slices{0};
  std::atomic<bool> onCaller{false};
  std::thread::id caller = std::this_thread::get_id();
  platform::SlicedWork::Slice slice() {
    // The lambda holds a bare pointer to the Job, so the Job must be declared before the work and
    // outlive it.
    return [this] {
      if (std::this_thread::get_id() == caller) onCaller = true;
      return ++slices == 10;
    };
  }
};

TEST_P(SlicedWorkTest, RunsEverySliceOnceAndSaysWhenDone) {
  Job job;
  platform::SlicedWork work(job.slice());
  int polls = 0;
  while (!work.poll()) {
    ++polls;
    // Lockstep and no thread: one slice a poll, never more.
    if (GetParam() == Mode::FREE) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    } else {
      // The tenth slice makes poll() return true, so this sees counts 1 to 9.
      EXPECT_EQ(job.slices, polls);
    }
    ASSERT_LT(polls, 100000);
  }
  EXPECT_EQ(job.slices, 10);
  EXPECT_TRUE(work.poll()) << "done stays done";
  EXPECT_EQ(job.slices, 10);
  EXPECT_EQ(job.onCaller, GetParam() == Mode::NO_THREAD);
  EXPECT_EQ(work.onThread(), GetParam() != Mode::NO_THREAD);
}

TEST_P(SlicedWorkTest, DroppedMidwayItStopsAfterTheSliceInProgress) {
  Job job;
  {
    platform::SlicedWork work(job.slice());
    if (GetParam() != Mode::FREE) {
      EXPECT_FALSE(work.poll());
    }
  }
  // Read after the work's destructor; a slice still running then would raise the count during the
  // sleep.
  const int ran = job.slices;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(job.slices, ran) << "nothing runs once it is gone";
  if (GetParam() != Mode::FREE) {
    EXPECT_EQ(ran, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SlicedWorkTest, ::testing::Values(Mode::FREE, Mode::LOCKSTEP, Mode::NO_THREAD),
                         [](const auto& info) {
                           return info.param == Mode::FREE       ? std::string("Free")
                                  : info.param == Mode::LOCKSTEP ? std::string("Lockstep")
                                                                 : std::string("NoThread");
                         });

}  // namespace
