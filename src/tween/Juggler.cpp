/*
 * Advances registered animations once per frame and drops the entries that are done. Owned and
 * watched animations share one map ordered by id, so they advance in the order they were
 * registered.
 */
#include "tween/Juggler.h"

#include <utility>
#include <vector>

#include "tween/Tween.h"

namespace tween {

Juggler& Juggler::main() {
  static Juggler instance;
  return instance;
}

Juggler::Id Juggler::add(std::shared_ptr<Animation> animation) {
  if (!animation) return 0;
  // Ids start at 1, which leaves 0 free to mean that nothing was registered.
  const Id id = mNextId++;
  mEntries.emplace(id, Entry{std::move(animation), {}});
  return id;
}

Juggler::Id Juggler::attach(std::weak_ptr<Animation> animation) {
  if (animation.expired()) return 0;
  const Id id = mNextId++;
  mEntries.emplace(id, Entry{nullptr, std::move(animation)});
  return id;
}

bool Juggler::remove(Id id) {
  return mEntries.erase(id) != 0;
}

void Juggler::clear() {
  mEntries.clear();
}

void Juggler::advance(double dt) {
  if (!(dt > 0)) dt = 0;
  // Callbacks may add or remove entries while animations run, so the loop walks a copy. Its shared
  // pointers also keep each animation alive until the frame is over.
  std::vector<std::pair<Id, std::shared_ptr<Animation>>> snapshot;
  snapshot.reserve(mEntries.size());
  for (const auto& [id, entry] : mEntries)
    snapshot.emplace_back(id, entry.get());
  for (const auto& [id, animation] : snapshot) {
    // Removed by an earlier callback of this frame.
    if (mEntries.count(id) == 0) continue;
    if (animation) animation->advance(dt * mTimeScale);
  }
  for (auto it = mEntries.begin(); it != mEntries.end();) {
    const Entry& e = it->second;
    const bool drop = e.owned ? (e.owned->isFinished() || e.owned->isKilled()) : e.watched.expired();
    it = drop ? mEntries.erase(it) : std::next(it);
  }
}

bool Juggler::isRunning() const {
  if (mTimeScale <= 0) return false;
  for (const auto& [id, entry] : mEntries) {
    const auto a = entry.get();
    // A timeline's child is skipped because its own advance() does nothing; a time scale of 0
    // likewise means no movement.
    if (!a || !a->isRunning() || a->parent() != nullptr || a->timeScale() <= 0) continue;
    if (const auto* t = dynamic_cast<const Tween*>(a.get()); t != nullptr && !t->targetAlive()) continue;
    return true;
  }
  return false;
}

}  // namespace tween
