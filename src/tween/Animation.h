#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace tween {

class Timeline;

// Base of everything that plays over time: tweens, timelines and timeline
// callbacks. Times are seconds. An animation is either a child of a Timeline,
// which places it at a start time and renders it in the timeline's time, or
// top-level, driven by advance() (usually through a Juggler).
//
// Animations are always owned by std::shared_ptr (they are made by factories),
// so that a callback that drops the last outside reference does not free an
// animation while it is running: it finishes its current step and then goes.
// An owner that is destroyed from inside a callback should kill() the
// animations whose callbacks point back at it.
class Animation : public std::enable_shared_from_this<Animation> {
 public:
  using Callback = std::function<void()>;

  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  virtual ~Animation();

  // Own length in own time, without the delay. A timeline's is the end of its
  // last entry.
  [[nodiscard]] virtual double duration() const = 0;
  // Own playhead, from 0 to duration().
  [[nodiscard]] double time() const { return mTime; }

  // Waiting time before the start; inside a timeline it is added to the
  // position the animation is placed at.
  [[nodiscard]] double delay() const { return mDelay; }
  void setDelay(double seconds);

  // Own time runs at parent time (or dt) multiplied by this; 0 stops it.
  [[nodiscard]] double timeScale() const { return mTimeScale; }
  void setTimeScale(double scale);

  // A paused animation keeps its playhead; play() goes on from there.
  [[nodiscard]] bool isPaused() const { return mPaused; }
  void pause();
  void play();

  // Reached its end (its completion has run), or its target is gone.
  [[nodiscard]] bool isFinished() const { return mFinished; }
  // Stopped for good by kill().
  [[nodiscard]] bool isKilled() const { return mKilled; }
  // Would change something if time went on.
  [[nodiscard]] bool isRunning() const { return !mPaused && !mFinished && !mKilled; }

  // Stops for good: no further rendering or callbacks; leaves its timeline.
  void kill();

  [[nodiscard]] Timeline* parent() const { return mParent; }

  // Top-level driving: moves the playhead by dt × time scale (the delay is
  // used up first). Does nothing while paused, finished or killed, or when
  // the animation is a timeline's child (its timeline drives it).
  void advance(double dt);

  // Moves the playhead to the end at once, running everything pending in
  // time order, also when paused.
  void jumpToEnd();

  // Plays again from time 0 (the delay is not waited again) and unpauses.
  // Start values already captured by tweens are kept.
  void restart();

 protected:
  Animation() = default;

  // Renders at own time t (never earlier than time()); runs what becomes due.
  virtual void renderTo(double t) = 0;
  // Own time of the next discrete event (a start, an end, a callback)
  // strictly after own time t; infinity when there is none.
  [[nodiscard]] virtual double nextEventAfter(double t) const = 0;
  // Back to "not started" for a replay.
  virtual void rewind();

  // Runs a handler from a copy, so the handler may replace its slot or
  // destroy the object that holds it.
  static void invoke(const Callback& slot);

  static constexpr double EPS = 1e-9;
  static constexpr double NEVER = std::numeric_limits<double>::infinity();

  double mTime = 0;
  double mDelay = 0;
  double mDelayLeft = 0;
  double mTimeScale = 1;
  // Start time in the parent's time (position + delay).
  double mStart = 0;
  Timeline* mParent = nullptr;
  bool mPaused = false;
  bool mStarted = false;
  bool mFinished = false;
  bool mKilled = false;
  // Changes whenever the playhead is reset or the animation is cleared or
  // killed, so that a step interrupted by such a callback stops at once.
  std::uint64_t mEpoch = 0;

  friend class Timeline;
};

}  // namespace tween
