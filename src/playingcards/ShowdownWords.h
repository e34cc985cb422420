#pragma once

#include <string>
#include <vector>

#include "playingcards/PokerHand.h"

namespace poker {

// A showdown told in words from two evaluations: the hand with the ranks that
// decide it, what each joker stands for, and why one hand beats another, read
// from the card codes place by place as the total ranks compare them. Texts
// come from the catalogue.
class ShowdownWords {
 public:
  // "Kings and Fives, Ace kicker"; without the kicker when withKicker is off.
  [[nodiscard]] static std::string describe(const PokerHand& hand, bool withKicker = true);
  // "Joker as K♠" for each joker in the hand, in ranking order.
  [[nodiscard]] static std::vector<std::string> jokers(const PokerHand& hand);
  // The first ranking place whose code decides between the hands (they have
  // the same category); -1 when the category decides or they are equal.
  [[nodiscard]] static int decidingPlace(const PokerHand& winner, const PokerHand& loser);
  // The winner's cards that play the rank of the deciding place (both cards of
  // a deciding pair, a kicker), as card strings; none when the category decides
  // or the hands are equal.
  [[nodiscard]] static std::vector<std::string> decidingCards(const PokerHand& winner, const PokerHand& loser);
  // Why winner beats loser: "beats Kings and Threes: second pair 5 over 3",
  // "beats Two Pair" when the category decides, "Split: equal hands" for equal hands.
  [[nodiscard]] static std::string beats(const PokerHand& winner, const PokerHand& loser);
  // The two lines of the showdown: the winner's hand and its jokers, then beats().
  [[nodiscard]] static std::string explain(const PokerHand& winner, const PokerHand& loser);
};

}  // namespace poker
