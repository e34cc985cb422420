#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "playingcards/Card.h"

namespace poker {

class CardManager;
class Player;
class PlayerManager;
class PokerHand;

// The computer players' strategy: a betting action and the cards to exchange,
// chosen from the seat's evaluated hand and the betting state. Its random
// draws come from Common::random (the platform's source, not the game's Rand).
class AI {
 public:
  struct BettingAction {
    std::int32_t playerId = 0;
    // One of Player's action constants.
    std::string_view action;
    std::int32_t amount = 0;
  };

  AI(Player& player, PlayerManager& playerManager, CardManager& cardManager, PokerHand& pokerHand);

  [[nodiscard]] BettingAction getBettingAction();
  // The cards to hand in, in no particular order.
  [[nodiscard]] CardList getChangeCards();
  // The same choice for any evaluated hand: its kickers from one pair up, else
  // the card outside a four-card draw, else the three to five lowest cards,
  // the count from `draw` (called only then).
  [[nodiscard]] static CardList changeCardsFor(const CardList& hand, const PokerHand& evaluated,
                                               const std::function<int()>& draw);

  // The position in the hand of the one card outside a four-card draw to a
  // straight flush, a flush or a straight (tested in that order; open-ended or
  // with one gap; jokers fill any place); nothing for a hand without a draw.
  [[nodiscard]] static std::optional<std::size_t> findDrawOutsideCard(const CardList& cards);
  // True for a no-pair hand one card short of a straight flush, flush or straight.
  [[nodiscard]] bool isStOrFlushRichi() const;

  [[nodiscard]] std::int32_t getFoldPer() const { return mFoldPer; }
  [[nodiscard]] std::int32_t getBetOrRaisePer() const { return mBetOrRaisePer; }

 private:
  [[nodiscard]] static int drawRandom();
  [[nodiscard]] BettingAction betOrRaiseChoice() const;
  [[nodiscard]] BettingAction checkOrCallChoice() const;

  Player& mPlayer;
  PlayerManager& mPlayerManager;
  PokerHand& mPokerHand;
  std::int32_t mFoldPer = 0;
  std::int32_t mBetOrRaisePer = 0;
};

}  // namespace poker
