/*
 * Asks the wrapped reader once on a detached thread and keeps the result in a mutex-guarded
 * Answer, which both sides own through a shared pointer.
 */
#include "platform/core/BackgroundDesktopPrefs.h"

#include <mutex>
#include <thread>

namespace platform {

struct BackgroundDesktopPrefs::Answer {
  mutable std::mutex lock;
  bool in = false;
  std::optional<bool> reduceMotion;
};

BackgroundDesktopPrefs::BackgroundDesktopPrefs(std::shared_ptr<const DesktopPrefs> reader)
    : mAnswer(std::make_shared<Answer>()) {
  if (!reader) {
    // Without a reader the answer counts as in at once, with no preference.
    mAnswer->in = true;
    return;
  }
  // Detached: the app need not wait at its end for a reader that hangs.
  std::thread([answer = mAnswer, reader = std::move(reader)] {
    // Read before the lock is taken, so callers polling the answer never wait for a slow reader.
    const std::optional<bool> read = reader->reduceMotion();
    const std::lock_guard hold(answer->lock);
    answer->reduceMotion = read;
    answer->in = true;
  }).detach();
}

std::optional<bool> BackgroundDesktopPrefs::reduceMotion() const {
  const std::lock_guard hold(mAnswer->lock);
  return mAnswer->reduceMotion;
}

bool BackgroundDesktopPrefs::answered() const {
  const std::lock_guard hold(mAnswer->lock);
  return mAnswer->in;
}

}  // namespace platform
