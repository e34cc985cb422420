#include "platform/core/UniformRandom.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<UniformRandom, MersenneRandom>;
}  // namespace

UniformRandom& UniformRandom::current() {
  return Slot::current();
}
void UniformRandom::install(std::shared_ptr<UniformRandom> random) {
  Slot::install(std::move(random));
}

MersenneRandom::MersenneRandom() : mEngine(std::random_device{}()) {}
MersenneRandom::MersenneRandom(std::uint64_t seed) : mEngine(seed) {}

double MersenneRandom::next() {
  // 53 random bits give every double in [0, 1) that the mantissa can hold.
  return static_cast<double>(mEngine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace platform
