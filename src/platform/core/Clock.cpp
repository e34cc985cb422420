#include "platform/core/Clock.h"

#include <chrono>

namespace platform {

namespace {
std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::shared_ptr<Clock>& slot() {
  static std::shared_ptr<Clock> clock = std::make_shared<SteadyClock>();
  return clock;
}
}  // namespace

SteadyClock::SteadyClock() : mStartNanos(nowNanos()) {}
std::int64_t SteadyClock::millis() const { return (nowNanos() - mStartNanos) / 1000000; }

Clock& Clock::current() { return *slot(); }
void Clock::install(std::shared_ptr<Clock> clock) { slot() = clock ? std::move(clock) : std::make_shared<SteadyClock>(); }

}  // namespace platform
