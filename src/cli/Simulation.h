#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "playingcards/PokerHand.h"

namespace poker {

class PokerGameEngine;

// Whole games with every seat on "auto" (the human seat too), on in-memory
// records so that no stored statistics are touched. One seed makes the run
// reproducible: it drives the game and round seeds and the strategy's source.
// Money is checked after every round: all that was paid in equals the pot
// shares plus the remainder of an uneven split.
class Simulation {
 public:
  struct Options {
    std::int64_t games = 1;
    std::int32_t players = 4;
    // Nothing: a seed is drawn and printed, so the run can be repeated.
    std::optional<std::int64_t> seed;
  };

  // Plays the games and prints the summary to `out`; a failure goes to `err`
  // with the seeds of the round it happened in. Returns the exit code: 0, 1
  // for a failed check or command, 2 for bad options.
  static int run(const Options& options, std::ostream& out, std::ostream& err);

 private:
  explicit Simulation(const Options& options);

  // An empty text when the round kept every rule; otherwise what went wrong.
  std::string playRound(PokerGameEngine& engine);
  [[nodiscard]] std::string checkMoney(const PokerGameEngine& engine, std::int64_t moneyBefore) const;
  void countRound(const PokerGameEngine& engine);
  [[nodiscard]] std::int32_t nextSeed();
  void printSummary(std::ostream& out, double seconds) const;

  Options mOptions;
  std::uint64_t mSeed = 0;
  std::uint64_t mSeedState = 0;
  std::int32_t mGameSeed = 0;
  std::int32_t mRoundSeed = 0;
  std::int64_t mGamesPlayed = 0;
  std::int64_t mRounds = 0;
  std::int64_t mFoldWins = 0;
  std::array<std::int64_t, PokerHand::HAND_RANK_COUNT> mShowdownHands{};
  // [seat][place], first place first.
  std::vector<std::vector<std::int64_t>> mPlaces;
};

}  // namespace poker
