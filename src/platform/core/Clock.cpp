/*
 * Measures run time on the steady clock, which wall-clock changes do not move, and takes seeds
 * from the system clock unless they are fixed. The static accessors go through the service slot,
 * while the fixed seed is kept apart and outlives a change of clock.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <optional>

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The moment the program started: read once, during static initialisation
// (before main), so the clock does not start at its first reading.
std::int64_t programStartNanos() {
  static const std::int64_t start = nowNanos();
  return start;
}
// Its initialiser makes the call that fixes the start time.
[[maybe_unused]] const std::int64_t gProgramStart = programStartNanos();

using Slot = ServiceSlot<Clock, SteadyClock>;

std::optional<std::int64_t> gFixedSeed;
}  // namespace

SteadyClock::SteadyClock() : mStartNanos(programStartNanos()) {}
std::int64_t SteadyClock::millis() const {
  return (nowNanos() - mStartNanos) / 1000000;
}

std::int64_t SteadyClock::seedMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Clock& Clock::current() {
  return Slot::current();
}
std::int64_t Clock::nextSeed() {
  // After fixSeeds(7) the calls return 7, 8, 9, and the clock is not asked.
  if (gFixedSeed) return (*gFixedSeed)++;
  return current().seedMillis();
}

void Clock::fixSeeds(std::optional<std::int64_t> first) {
  gFixedSeed = first;
}

void Clock::install(std::shared_ptr<Clock> clock) {
  Slot::install(std::move(clock));
}

}  // namespace platform
