#include "platform/core/Timers.h"

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<Timers, Timers>;
}  // namespace

Timers::Id Timers::after(std::int64_t delayMs, std::function<void()> fn) {
  const Id id = mNextId++;
  mTimers.emplace(std::make_pair(Clock::current().millis() + (delayMs < 0 ? 0 : delayMs), id), std::move(fn));
  return id;
}

bool Timers::cancel(Id id) {
  for (auto it = mTimers.begin(); it != mTimers.end(); ++it) {
    if (it->first.second == id) {
      mTimers.erase(it);
      return true;
    }
  }
  return false;
}

void Timers::update() {
  const std::int64_t now = Clock::current().millis();
  // Only timers that exist now may fire; ones set by callbacks wait a round.
  const Id limit = mNextId;
  std::vector<std::pair<std::int64_t, Id>> due;
  for (const auto& [key, fn] : mTimers) {
    if (key.first > now) break;
    if (key.second < limit) due.push_back(key);
  }
  for (const auto& key : due) {
    auto it = mTimers.find(key);
    if (it == mTimers.end()) continue;  // cancelled by an earlier callback
    // Moved out first: the callback may set or cancel timers, or clear them all.
    auto fn = std::move(it->second);
    mTimers.erase(it);
    if (fn) fn();
  }
}

void Timers::clear() {
  mTimers.clear();
}

std::int64_t Timers::millisToNext() const {
  if (mTimers.empty()) return -1;
  const std::int64_t wait = mTimers.begin()->first.first - Clock::current().millis();
  return wait < 0 ? 0 : wait;
}

Timers& Timers::current() {
  return Slot::current();
}
void Timers::install(std::shared_ptr<Timers> timers) {
  Slot::install(std::move(timers));
}

}  // namespace platform
