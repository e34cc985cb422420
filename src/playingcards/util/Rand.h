#pragma once

#include <cstdint>

namespace poker {

// The seeded pseudo-random generator of the deck shuffle and the first
// dealer. One stream for the whole program; it starts at 123456789.
class Rand {
 public:
  static void srand(std::int32_t seed);
  // The next value of the stream; may be negative.
  static std::int32_t rand();
  // |r rem n| with the remainder taking the sign of r: 0 to n - 1 for n > 0
  // (0 for n <= 0, which has no range).
  [[nodiscard]] static std::int32_t reduce(std::int32_t r, std::int32_t n);

  static constexpr std::int32_t START_STATE = 123456789;
};

}  // namespace poker
