#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "playingcards/Card.h"
#include "playingcards/PokerHand.h"

namespace poker {

// What each of the 32 holds of a five-card hand can come to at the draw.
// Exact odds: every draw of the missing cards from the unseen cards, once.
// Pot share: a seeded simulation against opponents who are dealt from the
// unseen cards and exchange by the computer players' own rule.
class DrawOdds {
 public:
  static constexpr unsigned HOLD_COUNT = 32;
  // The pot share's deals and seed unless told otherwise.
  static constexpr int DEFAULT_SAMPLES = 10000;
  static constexpr std::uint64_t DEFAULT_SEED = 1;

  struct Hold {
    // Bit i keeps the i-th card of the hand.
    unsigned mask = 0;
    CardList keep;
    // C(unseen, 5 - kept).
    std::uint64_t draws = 0;
    // Draws ending in each category (index 1-12; 0 stays 0).
    std::array<std::uint64_t, PokerHand::HAND_RANK_COUNT> counts{};
    // Expected share of the pot at the showdown (a win 1, a split among k 1/k)
    // and its standard error; set by estimateShares.
    double share = 0;
    double standardError = 0;
    // Within two standard errors of the best hold's share (the best included).
    bool tie = false;
  };

  // The cards of a deck with `jokers` jokers (0-2, joker 1 first) that the
  // hand does not hold.
  [[nodiscard]] static CardList unseenCards(const CardList& hand, int jokers);

  // The 32 holds in mask order with their draws and exact category counts.
  [[nodiscard]] static std::vector<Hold> exactOdds(const CardList& hand, const CardList& unseen);

  // Fills share, standardError and tie of every hold from `samples` deals of
  // `opponents` hands; the same seed gives the same figures. The opponents
  // exchange first; a draw the stock cannot give takes from the cards given
  // up, as the table refills its stock.
  static void estimateShares(std::vector<Hold>& holds, const CardList& hand, const CardList& unseen, int opponents,
                             int samples, std::uint64_t seed);

  // exactOdds and then estimateShares, worked a piece at a time so that the
  // work can be spread over frames or run on another thread; the figures are
  // the same as in one go. It owns what it reads.
  class Estimate {
   public:
    Estimate(CardList hand, CardList unseen, int opponents, int samples, std::uint64_t seed);
    ~Estimate();
    Estimate(Estimate&&) noexcept;
    Estimate& operator=(Estimate&&) noexcept;

    // Up to `draws` exact draws, then (once every hold is counted) up to
    // `deals` deals of the pot share; true once everything is done.
    bool advance(std::uint64_t draws, int deals);
    // Every hold's exact counts are in.
    [[nodiscard]] bool counted() const;
    [[nodiscard]] bool done() const;
    // Complete once done (the counts once counted).
    [[nodiscard]] const std::vector<Hold>& holds() const;

   private:
    struct Work;
    std::unique_ptr<Work> mWork;
  };
};

}  // namespace poker
