#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// A job cut into slices, run off the UI thread: a worker thread runs the
// slices one after another while the UI thread polls for the end. Where no
// thread can be had (the browser build) each poll runs one slice on the
// caller's thread instead; in lockstep (headless runs, stepped frame by frame)
// each poll lets the worker run exactly one slice and waits for it, so a run
// repeats. The job's own data belongs to the worker until done() is seen true.
class SlicedWork {
 public:
  // Does one slice; true once the job is finished.
  using Slice = std::function<bool()>;

  // Starts the work at once.
  explicit SlicedWork(Slice slice);
  // Waits for the slice in progress and drops the rest.
  ~SlicedWork();
  SlicedWork(const SlicedWork&) = delete;
  SlicedWork& operator=(const SlicedWork&) = delete;

  // The UI thread's look: true once the job is finished (after it, the job's
  // data may be read). Runs or lets run one slice where there is no free thread.
  bool poll();
  [[nodiscard]] bool onThread() const { return mThread.joinable(); }

  // How the work of every later SlicedWork runs.
  static void setLockstep(bool lockstep);
  static void setThreads(bool threads);

 private:
  void run();

  Slice mSlice;
  bool mLockstep;
  std::mutex mMutex;
  std::condition_variable mWake;
  // Lockstep: the slices the worker may still run / has run.
  int mPermits = 0;
  int mSlicesRun = 0;
  bool mStop = false;
  bool mFinished = false;
  std::thread mThread;
};

}  // namespace platform
