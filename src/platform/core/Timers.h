#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

// One-shot timers on the program's Clock. They fire between frames, when the
// frame loop calls update(); a timer set from a callback fires at the earliest
// on the next update, so a chain of zero-delay timers advances once a frame.
class Timers {
 public:
  using Id = std::uint64_t;

  // Runs fn once, delayMs milliseconds from now. Returns an id for cancel().
  Id after(std::int64_t delayMs, std::function<void()> fn);
  // Returns false when the timer had already fired or was cancelled.
  bool cancel(Id id);
  // Fires every timer that is due at the clock's current time, in due order.
  void update();
  void clear();

  [[nodiscard]] std::size_t pending() const { return mTimers.size(); }
  // Milliseconds until the next timer is due (0 when overdue), or -1 with none.
  [[nodiscard]] std::int64_t millisToNext() const;

  static Timers& current();
  static void install(std::shared_ptr<Timers> timers);

 private:
  // Keyed by (due, id) so that equal due times fire in the order they were set.
  std::map<std::pair<std::int64_t, Id>, std::function<void()>> mTimers;
  Id mNextId = 1;
};

}  // namespace platform
