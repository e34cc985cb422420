#include "tween/Timeline.h"

#include <algorithm>

namespace tween {

namespace {

// A callback placed in a timeline: an entry of length 0 that runs once when
// the playhead reaches it.
class CallbackEntry final : public Animation {
 public:
  explicit CallbackEntry(Callback fn) : mFn(std::move(fn)) {}
  [[nodiscard]] double duration() const override { return 0; }

 protected:
  void renderTo(double /*t*/) override {
    if (mFinished || mKilled) return;
    auto keep = shared_from_this();
    mStarted = true;
    mFinished = true;
    invoke(mFn);
  }
  [[nodiscard]] double nextEventAfter(double t) const override { return t < -EPS ? 0 : NEVER; }

 private:
  Callback mFn;
};

// An upper bound on sub-steps in one render, so that callbacks that keep
// placing entries at the current time cannot hang the frame loop.
constexpr int MAX_SUB_STEPS = 1'000'000;

}  // namespace

std::shared_ptr<Timeline> Timeline::create(Vars vars) {
  struct Made : Timeline {
    explicit Made(Vars v) : Timeline(std::move(v)) {}
  };
  return std::make_shared<Made>(std::move(vars));
}

Timeline::Timeline(Vars vars)
    : mOnStart(std::move(vars.onStart)), mOnComplete(std::move(vars.onComplete)), mRemoveFinished(vars.removeFinished) {
  mPaused = vars.paused;
  mTimeScale = vars.timeScale > 0 ? vars.timeScale : 0;
}

Timeline::~Timeline() {
  for (auto& e : mEntries)
    e->mParent = nullptr;
}

void Timeline::add(std::shared_ptr<Animation> entry) {
  place(std::move(entry), duration());
}

void Timeline::insert(std::shared_ptr<Animation> entry, double time) {
  place(std::move(entry), time);
}

void Timeline::addCallback(Callback fn) {
  add(std::make_shared<CallbackEntry>(std::move(fn)));
}

void Timeline::insertCallback(Callback fn, double time) {
  insert(std::make_shared<CallbackEntry>(std::move(fn)), time);
}

bool Timeline::remove(const std::shared_ptr<Animation>& entry) {
  if (!entry || entry->mParent != this) return false;
  detach(entry.get());
  return true;
}

void Timeline::clear() {
  for (auto& e : mEntries)
    e->mParent = nullptr;
  mEntries.clear();
  ++mEpoch;
}

double Timeline::duration() const {
  double end = 0;
  for (const auto& e : mEntries) {
    const double d = e->duration();
    // A stopped entry (time scale 0) counts with its unscaled length.
    end = std::max(end, e->mStart + (e->mTimeScale > 0 ? d / e->mTimeScale : d));
  }
  return end;
}

bool Timeline::hasPending() const {
  return std::any_of(mEntries.begin(), mEntries.end(), [](const auto& e) { return !e->mFinished && !e->mKilled; });
}

void Timeline::place(std::shared_ptr<Animation> entry, double position) {
  if (!entry || entry->mKilled) return;
  // Placing a timeline inside itself or inside one of its own entries would
  // make a cycle.
  for (const Animation* a = this; a != nullptr; a = a->mParent) {
    if (a == entry.get()) return;
  }
  if (entry->mParent != nullptr) entry->mParent->detach(entry.get());
  entry->mParent = this;
  entry->mStart = std::max(0.0, position) + entry->mDelay;
  const auto at = std::upper_bound(mEntries.begin(), mEntries.end(), entry->mStart,
                                   [](double start, const auto& e) { return start < e->mStart; });
  mEntries.insert(at, std::move(entry));
  mPlaced = true;
  // A finished timeline that gets new work is open again.
  mFinished = false;
}

void Timeline::reposition(Animation* entry) {
  const auto it = std::find_if(mEntries.begin(), mEntries.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it == mEntries.end()) return;
  auto held = std::move(*it);
  mEntries.erase(it);
  const auto at = std::upper_bound(mEntries.begin(), mEntries.end(), held->mStart,
                                   [](double start, const auto& e) { return start < e->mStart; });
  mEntries.insert(at, std::move(held));
}

void Timeline::detach(Animation* entry) {
  const auto it = std::find_if(mEntries.begin(), mEntries.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it == mEntries.end()) return;
  (*it)->mParent = nullptr;
  mEntries.erase(it);
}

void Timeline::rewind() {
  Animation::rewind();
  for (auto& e : mEntries) {
    e->rewind();
    e->mDelayLeft = 0;
  }
}

double Timeline::nextEventAfter(double t) const {
  double best = NEVER;
  for (const auto& e : mEntries) {
    if (e->mFinished || e->mKilled || e->mPaused) continue;
    double at = NEVER;
    if (e->mStart > t + EPS) {
      at = e->mStart;
    } else if (e->mTimeScale > 0) {
      const double local = std::max((t - e->mStart) * e->mTimeScale, e->mTime);
      const double next = e->nextEventAfter(local);
      if (next < NEVER) at = e->mStart + next / e->mTimeScale;
    }
    // Events due now are rendered by the current step; only later ones count.
    if (at > t + EPS) best = std::min(best, at);
  }
  return best;
}

bool Timeline::hasDueUnstarted(double t) const {
  return std::any_of(mEntries.begin(), mEntries.end(), [t](const auto& e) {
    return !e->mStarted && !e->mFinished && !e->mKilled && !e->mPaused && e->mStart <= t + EPS;
  });
}

bool Timeline::renderEntries(double t, std::uint64_t epoch) {
  const auto snapshot = mEntries;
  for (const auto& e : snapshot) {
    if (e->mParent != this || e->mFinished || e->mKilled || e->mPaused) continue;
    if (e->mStart > t + EPS) continue;
    const double local = e->mTimeScale > 0 ? (t - e->mStart) * e->mTimeScale : e->mTime;
    e->renderTo(std::max(local, e->mTime));
    if (mKilled || mEpoch != epoch) return false;
    if (mRemoveFinished && e->mFinished && e->mParent == this) detach(e.get());
  }
  return true;
}

void Timeline::renderTo(double target) {
  if (mKilled || mFinished) return;
  auto keep = shared_from_this();
  const auto epoch = mEpoch;
  target = std::max(target, mTime);
  if (!mStarted) {
    mStarted = true;
    invoke(mOnStart);
    if (mKilled || mEpoch != epoch) return;
  }
  // Step from event to event, so that everything between the old and the
  // new playhead runs in time order, whatever the depth of nesting.
  for (int steps = 0; steps < MAX_SUB_STEPS; ++steps) {
    const double limit = std::max(mTime, std::min(target, duration()));
    // Entries due at the current time (at 0, or placed behind the playhead)
    // start there before the playhead moves on.
    const double step = hasDueUnstarted(mTime) ? mTime : std::min(limit, nextEventAfter(mTime));
    mPlaced = false;
    mTime = step;
    if (!renderEntries(step, epoch)) return;
    if (step >= limit && !mPlaced) break;
  }
  if (!hasPending() && target >= duration() - EPS) {
    mFinished = true;
    invoke(mOnComplete);
  }
}

}  // namespace tween
