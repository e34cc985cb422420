#include "platform/core/UniformRandom.h"

namespace platform {

namespace {
std::shared_ptr<UniformRandom>& slot() {
  static std::shared_ptr<UniformRandom> random = std::make_shared<MersenneRandom>();
  return random;
}
}  // namespace

UniformRandom& UniformRandom::current() { return *slot(); }
void UniformRandom::install(std::shared_ptr<UniformRandom> random) {
  slot() = random ? std::move(random) : std::make_shared<MersenneRandom>();
}

MersenneRandom::MersenneRandom() : mEngine(std::random_device{}()) {}
MersenneRandom::MersenneRandom(std::uint64_t seed) : mEngine(seed) {}

double MersenneRandom::next() {
  // 53 random bits give every double in [0, 1) that the mantissa can hold.
  return static_cast<double>(mEngine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace platform
