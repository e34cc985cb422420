#include "tween/Animation.h"

#include <algorithm>

#include "tween/Timeline.h"

namespace tween {

Animation::~Animation() = default;

void Animation::setDelay(double seconds) {
  seconds = std::max(0.0, seconds);
  if (mParent != nullptr) {
    mStart += seconds - mDelay;
    mParent->reposition(this);
  }
  if (!mStarted) mDelayLeft = seconds;
  mDelay = seconds;
}

void Animation::setTimeScale(double scale) {
  if (!(scale > 0)) scale = 0;  // also catches NaN
  // Inside a running timeline the playhead must not jump: move the start so
  // that the current parent time still maps to the current own time.
  if (mParent != nullptr && mStarted && scale > 0) {
    mStart = mParent->mTime - mTime / scale;
    mParent->reposition(this);
  }
  mTimeScale = scale;
}

void Animation::pause() {
  mPaused = true;
}

void Animation::play() {
  if (!mPaused) return;
  mPaused = false;
  // A child resumes where it stood, not where its parent's time would put it.
  if (mParent != nullptr && mStarted && mTimeScale > 0) {
    mStart = mParent->mTime - mTime / mTimeScale;
    mParent->reposition(this);
  }
}

void Animation::kill() {
  if (mKilled) return;
  mKilled = true;
  ++mEpoch;
  if (mParent != nullptr) mParent->detach(this);
}

void Animation::advance(double dt) {
  if (mParent != nullptr || mPaused || mFinished || mKilled) return;
  if (!(dt > 0)) dt = 0;
  double d = dt * mTimeScale;
  if (mDelayLeft > 0) {
    if (d < mDelayLeft) {
      mDelayLeft -= d;
      return;
    }
    d -= mDelayLeft;
    mDelayLeft = 0;
  }
  renderTo(mTime + d);
}

void Animation::jumpToEnd() {
  if (mKilled || mFinished) return;
  mDelayLeft = 0;
  renderTo(std::max(mTime, duration()));
}

void Animation::restart() {
  if (mKilled) return;
  rewind();
  mDelayLeft = 0;
  mPaused = false;
  if (mParent != nullptr) {
    mStart = mParent->mTime;
    mParent->reposition(this);
  }
}

void Animation::rewind() {
  mTime = 0;
  mStarted = false;
  mFinished = false;
  ++mEpoch;
}

void Animation::invoke(const Callback& slot) {
  if (!slot) return;
  Callback fn = slot;
  fn();
}

}  // namespace tween
