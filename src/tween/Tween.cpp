/*
 * Moves a list of numeric properties through setters as time is rendered. The chained calls only
 * store properties, handlers and a delay; the work happens in renderTo, which the parent drives
 * with the tween's own time. The first render fixes start and end values, later ones interpolate
 * between them, and the last one writes the end values and closes the tween. Handlers may kill or
 * restart the tween or destroy its target, so the state is checked again after they run.
 */
#include "tween/Tween.h"

#include <algorithm>

namespace tween {

namespace {

// Zero, negative and NaN lengths all become 0, because NaN fails the comparison too.
double clampDuration(double d) {
  return d > 0 ? d : 0;
}

}  // namespace

Tween::Tween(Key, std::weak_ptr<void> alive, bool hasAlive, double duration, EaseFn ease)
    : mAlive(std::move(alive)),
      mHasAlive(hasAlive),
      mDuration(clampDuration(duration)),
      mEase(ease != nullptr ? ease : Ease::linear) {}

std::shared_ptr<Tween> Tween::create(std::weak_ptr<void> alive, double duration, EaseFn ease) {
  return std::make_shared<Tween>(Key{}, std::move(alive), true, duration, ease);
}

std::shared_ptr<Tween> Tween::create(double duration, EaseFn ease) {
  return std::make_shared<Tween>(Key{}, std::weak_ptr<void>{}, false, duration, ease);
}

std::shared_ptr<Tween> Tween::wait(double duration) {
  return create(duration);
}

std::shared_ptr<Tween> Tween::self() {
  return std::static_pointer_cast<Tween>(shared_from_this());
}

std::shared_ptr<Tween> Tween::to(Getter get, Setter set, double target) {
  return addProperty({.get = std::move(get), .set = std::move(set), .target = target});
}

std::shared_ptr<Tween> Tween::by(Getter get, Setter set, double delta) {
  return addProperty({.get = std::move(get), .set = std::move(set), .target = delta, .relative = true});
}

std::shared_ptr<Tween> Tween::fromTo(Setter set, double from, double target) {
  return addProperty({.get = {}, .set = std::move(set), .target = target, .hasFrom = true, .from = from});
}

std::shared_ptr<Tween> Tween::delay(double seconds) {
  setDelay(seconds);
  return self();
}

std::shared_ptr<Tween> Tween::onStart(Callback fn) {
  mOnStart = std::move(fn);
  return self();
}

std::shared_ptr<Tween> Tween::onUpdate(Callback fn) {
  mOnUpdate = std::move(fn);
  return self();
}

std::shared_ptr<Tween> Tween::onComplete(Callback fn) {
  mOnComplete = std::move(fn);
  return self();
}

std::shared_ptr<Tween> Tween::addProperty(Property p) {
  // A property added after the start begins where it stands now.
  if (mCaptured) capture(p);
  mProperties.push_back(std::move(p));
  return self();
}

// With a getter returning 20, by(5) gives start 20 and end 25, while to(5) gives start 20 and end
// 5. Without a getter or a from value the start is 0.
void Tween::capture(Property& p) {
  p.start = p.hasFrom ? p.from : (p.get ? p.get() : 0);
  p.end = p.relative ? p.start + p.target : p.target;
}

void Tween::die() {
  mFinished = true;
  mStarted = true;
}

// Gives the timeline the next time it must stop at. For a length of 0.5: -1 gives 0, 0.2 gives
// 0.5, and 0.5 gives NEVER.
double Tween::nextEventAfter(double t) const {
  if (t < -EPS) return 0;
  if (t < mDuration - EPS) return mDuration;
  return NEVER;
}

void Tween::renderTo(double t) {
  if (mFinished || mKilled) return;
  // A handler may drop the last outside reference, so this one keeps the tween alive until the
  // return.
  auto keep = shared_from_this();
  const auto epoch = mEpoch;
  auto interrupted = [&] { return mKilled || mEpoch != epoch || mFinished; };
  if (!targetAlive()) return die();
  // Rendering again at the same time changes nothing.
  if (mStarted && t <= mTime) return;
  if (!mStarted) {
    mStarted = true;
    if (!mCaptured) {
      mCaptured = true;
      for (auto& p : mProperties)
        capture(p);
    }
    invoke(mOnStart);
    if (interrupted()) return;
    if (!targetAlive()) return die();
  }
  const bool done = t >= mDuration - EPS;
  mTime = done ? mDuration : std::max(0.0, t);
  // A tween of length 0 is already done at t = 0, so the division by mDuration is not reached.
  const double k = done ? 1 : mEase(mTime / mDuration);
  for (auto& p : mProperties) {
    if (!p.set) continue;
    // The exact end value, not start + (end - start) * 1, which can be off by
    // a rounding step.
    p.set(done ? p.end : p.start + (p.end - p.start) * k);
  }
  invoke(mOnUpdate);
  if (interrupted()) return;
  if (done) {
    // Set before the handler runs, so that onComplete sees a finished tween and a nested render
    // returns at once.
    mFinished = true;
    if (targetAlive()) invoke(mOnComplete);
  }
}

}  // namespace tween
