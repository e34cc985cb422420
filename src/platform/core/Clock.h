#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// Milliseconds since the program started. Replaced by a virtual clock in
// headless runs and tests.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual std::int64_t millis() const = 0;
  // A number of milliseconds that differs from one run to the next, for seeds:
  // millis() itself on a clock moved by hand, so such runs repeat.
  [[nodiscard]] virtual std::int64_t seedMillis() const { return millis(); }

  static Clock& current();
  static void install(std::shared_ptr<Clock> clock);

  // The seed of the next deal: seedMillis() of the current clock, or once
  // seeds are fixed (a script's `seed`) the fixed seed, one more each time,
  // so a run deals the same cards each time it is played.
  [[nodiscard]] static std::int64_t nextSeed();
  // nullopt: from the clock again.
  static void fixSeeds(std::optional<std::int64_t> first);
};

// The real clock: steady time since the program started.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  [[nodiscard]] std::int64_t millis() const override;
  // The wall clock: time since program start is nearly the same in every run.
  [[nodiscard]] std::int64_t seedMillis() const override;

 private:
  std::int64_t mStartNanos;
};

// A clock moved only by hand.
class ManualClock final : public Clock {
 public:
  [[nodiscard]] std::int64_t millis() const override { return mMillis; }
  void set(std::int64_t ms) { mMillis = ms; }
  void advance(std::int64_t ms) { mMillis += ms; }

 private:
  std::int64_t mMillis = 0;
};

}  // namespace platform
