#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace platform {

// A uniform random number in [0, 1).
class UniformRandom {
 public:
  virtual ~UniformRandom() = default;
  [[nodiscard]] virtual double next() = 0;

  static UniformRandom& current();
  static void install(std::shared_ptr<UniformRandom> random);
};

// std::mt19937_64, seeded from std::random_device unless a seed is given.
class MersenneRandom final : public UniformRandom {
 public:
  MersenneRandom();
  explicit MersenneRandom(std::uint64_t seed);
  [[nodiscard]] double next() override;

 private:
  std::mt19937_64 mEngine;
};

}  // namespace platform
