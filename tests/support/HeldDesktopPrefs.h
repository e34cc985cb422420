#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/core/DesktopPrefs.h"

// A desktop that is slow to answer: each read waits until the test releases
// it (or, so that a wrong caller fails rather than hangs, until `patience`).
class HeldDesktopPrefs final : public platform::DesktopPrefs {
 public:
  explicit HeldDesktopPrefs(std::optional<bool> answer, std::chrono::seconds patience = std::chrono::seconds(10))
      : mAnswer(answer), mPatience(patience) {}

  [[nodiscard]] std::optional<bool> reduceMotion() const override {
    std::unique_lock hold(mLock);
    ++mReads;
    mChanged.notify_all();
    mChanged.wait_for(hold, mPatience, [this] { return mReleased; });
    ++mAnswered;
    return mAnswer;
  }

  void release() {
    const std::lock_guard hold(mLock);
    mReleased = true;
    mChanged.notify_all();
  }
  // Waits (up to `patience`) until a read has begun.
  bool waitForRead() const {
    std::unique_lock hold(mLock);
    return mChanged.wait_for(hold, mPatience, [this] { return mReads > 0; });
  }
  [[nodiscard]] int reads() const {
    const std::lock_guard hold(mLock);
    return mReads;
  }
  [[nodiscard]] int answered() const {
    const std::lock_guard hold(mLock);
    return mAnswered;
  }

 private:
  std::optional<bool> mAnswer;
  std::chrono::seconds mPatience;
  mutable std::mutex mLock;
  mutable std::condition_variable mChanged;
  mutable int mReads = 0, mAnswered = 0;
  bool mReleased = false;
};
