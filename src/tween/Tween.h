#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tween/Animation.h"
#include "tween/Ease.h"

namespace tween {

// Moves numeric properties of any target from their values at the tween's
// start to target values over a duration, along an ease. Properties are
// reached through getter/setter functions, so the library knows nothing of
// what it moves.
//
// The tween holds a liveness token of its target (any std::weak_ptr, e.g. one
// made from the target's shared_ptr): once the token has expired the tween
// calls no getter, setter or callback again and finishes silently, so its
// timeline or juggler drops it. Getters and setters may therefore capture a
// raw pointer to the target.
//
//   auto t = Tween::create(sprite, 0.5, Ease::quartOut)
//                ->to([s = sprite.get()] { return s->x(); }, [s = sprite.get()](double v) { s->setX(v); }, 120)
//                ->by(getRotation, setRotation, 0.5)   // relative to the value at the start
//                ->delay(0.1)
//                ->onComplete([] { ... });
//
// Start values (and the targets of relative properties) are read when the
// tween starts, not when it is made; a replay keeps them.
class Tween final : public Animation {
  // Only the factories can make the key (make_shared needs a public constructor).
  struct Key {
    explicit Key() = default;
  };

 public:
  Tween(Key, std::weak_ptr<void> alive, bool hasAlive, double duration, EaseFn ease);

  using Getter = std::function<double()>;
  using Setter = std::function<void(double)>;

  // A tween of a target that may go away.
  static std::shared_ptr<Tween> create(std::weak_ptr<void> alive, double duration, EaseFn ease = Ease::linear);
  // A tween whose setters are always safe to call.
  static std::shared_ptr<Tween> create(double duration, EaseFn ease = Ease::linear);
  // A pause: takes time and moves nothing.
  static std::shared_ptr<Tween> wait(double duration);

  // Property to an absolute value.
  std::shared_ptr<Tween> to(Getter get, Setter set, double target);
  // Property to its start value plus delta.
  std::shared_ptr<Tween> by(Getter get, Setter set, double delta);
  // Property from a given value (set at the start) to a target.
  std::shared_ptr<Tween> fromTo(Setter set, double from, double target);
  // Sets the delay (before placing it in a timeline, or at any time).
  std::shared_ptr<Tween> delay(double seconds);
  using Animation::delay;
  std::shared_ptr<Tween> onStart(Callback fn);
  // After every render, once the properties are set.
  std::shared_ptr<Tween> onUpdate(Callback fn);
  std::shared_ptr<Tween> onComplete(Callback fn);

  [[nodiscard]] double duration() const override { return mDuration; }
  [[nodiscard]] EaseFn ease() const { return mEase; }
  // True while the tween has no token or its token's target still exists.
  [[nodiscard]] bool targetAlive() const { return !mHasAlive || !mAlive.expired(); }

 protected:
  void renderTo(double t) override;
  [[nodiscard]] double nextEventAfter(double t) const override;

 private:
  struct Property {
    Getter get;
    Setter set;
    double target = 0;
    bool relative = false;
    bool hasFrom = false;
    double from = 0;
    // Values used while playing, fixed at the start.
    double start = 0;
    double end = 0;
  };

  std::shared_ptr<Tween> self();
  // Adds p and returns this tween, for chaining.
  std::shared_ptr<Tween> addProperty(Property p);
  static void capture(Property& p);
  // Called when the target is found gone: stop without a trace.
  void die();

  std::weak_ptr<void> mAlive;
  bool mHasAlive;
  double mDuration;
  EaseFn mEase;
  std::vector<Property> mProperties;
  bool mCaptured = false;
  Callback mOnStart;
  Callback mOnUpdate;
  Callback mOnComplete;
};

}  // namespace tween
