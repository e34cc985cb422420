#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "playingcards/DrawOdds.h"

namespace poker {

// poker-cli --odds: for five given cards, every hold's exact category counts
// over all draws from the unseen cards and, against opponents, its share of
// the pot from a seeded simulation.
class OddsReport {
 public:
  static constexpr int OPPONENTS_MIN = 1;
  static constexpr int OPPONENTS_MAX = 7;
  static constexpr int JOKERS_MAX = 2;
  static constexpr std::int64_t DEFAULT_SAMPLES = DrawOdds::DEFAULT_SAMPLES;
  static constexpr std::int64_t SAMPLES_MAX = 10000000;
  static constexpr auto DEFAULT_SEED = static_cast<std::int64_t>(DrawOdds::DEFAULT_SEED);

  struct Options {
    std::string cards;
    std::int64_t jokers = 0;
    std::optional<std::int64_t> opponents;
    std::int64_t samples = DEFAULT_SAMPLES;
    std::int64_t seed = DEFAULT_SEED;
    bool json = false;
  };

  // Prints the report to `out`; bad cards or options go to `err`. Returns the
  // exit code: 0, or 2 for bad input.
  static int run(const Options& options, std::ostream& out, std::ostream& err);
};

}  // namespace poker
