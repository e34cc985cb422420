#include "playingcards/util/Rand.h"

namespace poker {

namespace {

// Unsigned so that left shifts drop bits past bit 31 without undefined
// behaviour; right shifts go through the signed value (arithmetic).
std::uint32_t gLast = static_cast<std::uint32_t>(Rand::START_STATE);

constexpr std::uint32_t K = 1705808741u;

std::uint32_t sar(std::uint32_t x, int n) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(x) >> n);
}

std::uint32_t stepK(std::uint32_t x) {
  return x ^ (K << (x & 3u));
}

std::uint32_t stepMix(std::uint32_t x) {
  return x ^ sar(x, 3) ^ sar(x, 4) ^ (x << 3) ^ (x << 4);
}

}  // namespace

void Rand::srand(std::int32_t seed) {
  gLast = static_cast<std::uint32_t>(seed);
}

std::int32_t Rand::rand() {
  std::uint32_t x = gLast;
  x = stepK(x);
  x = stepMix(x);
  x = stepK(x);
  x = stepMix(x);
  x = stepK(x);
  x = x ^ 213226092u ^ sar(x, 4) ^ (x << 3) ^ (x << 4);
  gLast = x;
  return static_cast<std::int32_t>(x);
}

std::int32_t Rand::reduce(std::int32_t r, std::int32_t n) {
  if (n <= 0) return 0;
  const std::int32_t m = r % n;
  return m < 0 ? -m : m;
}

}  // namespace poker
