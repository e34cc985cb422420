/*
 * Runs a job slice by slice on a worker thread, with one mutex guarding the counters and flags
 * that run() and poll() share. In lockstep poll() grants one permit and waits for that slice;
 * otherwise it only reads mFinished. Without a thread poll() calls the slice itself.
 */
#include "platform/core/SlicedWork.h"

#include <atomic>
#include <system_error>

namespace platform {

namespace {
std::atomic<bool> lockstepRuns{false};
std::atomic<bool> threadsAllowed{true};
}  // namespace

void SlicedWork::setLockstep(bool lockstep) {
  lockstepRuns = lockstep;
}

void SlicedWork::setThreads(bool threads) {
  threadsAllowed = threads;
}

SlicedWork::SlicedWork(Slice slice) : mSlice(std::move(slice)), mLockstep(lockstepRuns) {
  if (!threadsAllowed) return;
  try {
    mThread = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    // No thread to be had: poll() runs the slices itself.
  }
}

SlicedWork::~SlicedWork() {
  {
    std::lock_guard lock(mMutex);
    mStop = true;
  }
  // Wakes a lockstep worker that is waiting for a permit, which would otherwise block the join.
  mWake.notify_all();
  if (mThread.joinable()) mThread.join();
}

void SlicedWork::run() {
  std::unique_lock lock(mMutex);
  while (true) {
    if (mLockstep) mWake.wait(lock, [this] { return mStop || mPermits > 0; });
    if (mStop) return;
    if (mLockstep) --mPermits;
    // Unlocked during the slice, so poll() need not wait for it outside lockstep.
    lock.unlock();
    const bool finished = mSlice();
    lock.lock();
    ++mSlicesRun;
    if (finished) {
      mFinished = true;
      mWake.notify_all();
      return;
    }
    mWake.notify_all();
  }
}

bool SlicedWork::poll() {
  if (!mThread.joinable()) {
    if (!mFinished && !mStop) mFinished = mSlice();
    return mFinished;
  }
  std::unique_lock lock(mMutex);
  if (mLockstep && !mFinished) {
    const int target = mSlicesRun + 1;
    ++mPermits;
    mWake.notify_all();
    mWake.wait(lock, [&] { return mFinished || mSlicesRun >= target; });
  }
  return mFinished;
}

}  // namespace platform
