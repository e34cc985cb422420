#include "platform/core/Clock.h"

#include <chrono>

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

using Slot = ServiceSlot<Clock, SteadyClock>;
}  // namespace

SteadyClock::SteadyClock() : mStartNanos(nowNanos()) {}
std::int64_t SteadyClock::millis() const {
  return (nowNanos() - mStartNanos) / 1000000;
}

Clock& Clock::current() {
  return Slot::current();
}
void Clock::install(std::shared_ptr<Clock> clock) {
  Slot::install(std::move(clock));
}

}  // namespace platform
