#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "tween/Animation.h"

namespace tween {

// The frame clock's side of animation: holds the top-level tweens and
// timelines and advances them by each frame's time. The display layer asks
// isRunning() to skip redraws while nothing moves.
//
// Animations added during an advance start with the next one; removing or
// killing an animation from a callback takes effect at once.
//
// The frame loop calls Juggler::main().advance(frameSeconds) once per frame
// and may skip drawing while !isRunning() and nothing else changed.
class Juggler {
 public:
  using Id = std::uint64_t;

  Juggler() = default;
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  // The app's frame clock, created on first use; timelines attach to it.
  static Juggler& main();

  // Owned: dropped once it has finished or been killed. Returns its id (0 for
  // a null animation).
  Id add(std::shared_ptr<Animation> animation);
  // Not owned: advanced while its owner keeps it; never dropped for having
  // finished (it may be restarted), dropped once it no longer exists.
  Id attach(std::weak_ptr<Animation> animation);
  // True when the id was present.
  bool remove(Id id);
  void clear();

  // Moves every playing animation on by dt seconds × the global time scale.
  void advance(double dt);
  // Whether an advance would move anything.
  [[nodiscard]] bool isRunning() const;
  [[nodiscard]] std::size_t size() const { return mEntries.size(); }
  [[nodiscard]] bool contains(Id id) const { return mEntries.count(id) != 0; }

  [[nodiscard]] double timeScale() const { return mTimeScale; }
  void setTimeScale(double scale) { mTimeScale = scale > 0 ? scale : 0; }

 private:
  struct Entry {
    std::shared_ptr<Animation> owned;
    std::weak_ptr<Animation> watched;
    [[nodiscard]] std::shared_ptr<Animation> get() const { return owned ? owned : watched.lock(); }
  };

  std::map<Id, Entry> mEntries;
  Id mNextId = 1;
  double mTimeScale = 1;
};

}  // namespace tween
