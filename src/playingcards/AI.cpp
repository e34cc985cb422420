#include "playingcards/AI.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>
#include <string>

#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerHand.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

constexpr std::size_t HAND_SIZE = 5;
constexpr std::uint32_t ACE_HIGH_BIT = 1u << 14;
constexpr std::uint32_t ACE_LOW_BIT = 1u << 1;

// The hand read once: rank bits and suits of the natural cards.
struct DrawCards {
  std::array<std::uint32_t, HAND_SIZE> bit{};
  std::array<std::int32_t, HAND_SIZE> suit{};
  std::array<bool, HAND_SIZE> joker{};
};

// Four cards (the hand without `skip`) of one suit; jokers count as any suit.
bool isFlushDraw(const DrawCards& d, std::size_t skip) {
  std::int32_t suit = -1;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    if (i == skip || d.joker[i]) continue;
    if (suit < 0) {
      suit = d.suit[i];
    } else if (d.suit[i] != suit) {
      return false;
    }
  }
  return true;
}

// Four cards (the hand without `skip`) of different ranks that fit five
// consecutive ranks, the ace high or low, jokers filling the places left.
bool isStraightDraw(const DrawCards& d, std::size_t skip) {
  std::uint32_t mask = 0;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    if (i == skip || d.joker[i]) continue;
    if (mask & d.bit[i]) return false;
    mask |= d.bit[i];
  }
  const bool ace = (mask & ACE_HIGH_BIT) != 0;
  const std::uint32_t others = mask & ~ACE_HIGH_BIT;
  for (std::uint32_t low = 1; low <= 10; ++low) {
    const std::uint32_t window = 0x1Fu << low;
    if ((others & ~window) == 0 && (!ace || (window & (ACE_HIGH_BIT | ACE_LOW_BIT)) != 0)) return true;
  }
  return false;
}

}  // namespace

AI::AI(Player& player, PlayerManager& playerManager, CardManager& /*cardManager*/, PokerHand& pokerHand)
    : mPlayer(player), mPlayerManager(playerManager), mPokerHand(pokerHand) {}

int AI::drawRandom() {
  return Common::random();
}

std::optional<std::size_t> AI::findDrawOutsideCard(const CardList& cards) {
  if (cards.size() != HAND_SIZE) return std::nullopt;
  DrawCards d;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    d.joker[i] = cards[i]->isJoker();
    d.suit[i] = cards[i]->getSuit();
    d.bit[i] = d.joker[i] ? 0 : 1u << cards[i]->getRank();
  }
  // The lowest card is tried first as the one to give up.
  // A stable insertion sort: five places need no merge buffer from the heap.
  std::array<std::size_t, HAND_SIZE> order{};
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = 1; i < HAND_SIZE; ++i) {
    const std::size_t moving = order[i];
    std::size_t j = i;
    for (; j > 0 && d.bit[moving] < d.bit[order[j - 1]]; --j)
      order[j] = order[j - 1];
    order[j] = moving;
  }
  // With three suits or more among the natural cards no four of them share
  // one, so the flush passes would find nothing (most hands): they are skipped.
  std::uint32_t suits = 0;
  bool plainSuits = true;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    if (d.joker[i]) continue;
    if (d.suit[i] < 0 || d.suit[i] >= 32)
      plainSuits = false;
    else
      suits |= 1u << d.suit[i];
  }
  if (!plainSuits || std::popcount(suits) <= 2) {
    for (const auto skip : order) {
      if (isFlushDraw(d, skip) && isStraightDraw(d, skip)) return skip;
    }
    for (const auto skip : order) {
      if (isFlushDraw(d, skip)) return skip;
    }
  }
  for (const auto skip : order) {
    if (isStraightDraw(d, skip)) return skip;
  }
  return std::nullopt;
}

bool AI::isStOrFlushRichi() const {
  return mPokerHand.getHandRank() == PokerHand::HAND_RANK_HIGH_CARD &&
         findDrawOutsideCard(mPlayer.getCards()).has_value();
}

AI::BettingAction AI::betOrRaiseChoice() const {
  const std::int32_t bet = Rule::i().get(Rule::BET);
  if (mPlayerManager.getLastBettedPlayerId() == -1) return {mPlayer.getId(), Player::ACTION_BET, bet};
  if (mPlayerManager.canRaiseAction(&mPlayer)) return {mPlayer.getId(), Player::ACTION_RAISE, bet};
  return {mPlayer.getId(), Player::ACTION_CALL, 0};
}

AI::BettingAction AI::checkOrCallChoice() const {
  if (mPlayerManager.getLastBettedPlayerId() != -1) return {mPlayer.getId(), Player::ACTION_CALL, 0};
  // In the first betting round a computer seat bets rather than checks.
  if (mPlayerManager.getBettingRoundCounter() == 1) {
    return {mPlayer.getId(), Player::ACTION_BET, Rule::i().get(Rule::BET)};
  }
  return {mPlayer.getId(), Player::ACTION_CHECK, 0};
}

AI::BettingAction AI::getBettingAction() {
  mFoldPer = 0;
  mBetOrRaisePer = 0;
  const std::int32_t rank = mPokerHand.getHandRank();
  const bool nobodyBet = mPlayerManager.getLastBettedPlayerId() == -1;
  const std::int32_t round = mPlayerManager.getBettingRoundCounter();
  // Past 100 payments every weight below is at its end; the cap keeps the products small.
  const std::int32_t payments = std::clamp(mPlayerManager.getBetCounter(), 0, 100);
  // Compared as views: the constants' lengths are known without counting them.
  const std::string_view last = mPlayer.getLastAction();
  using V = std::string_view;
  const bool calledOrChecked = last == V(Player::ACTION_CALL) || last == V(Player::ACTION_CHECK);
  const bool betOrRaised = last == V(Player::ACTION_BET) || last == V(Player::ACTION_RAISE);

  if (rank >= PokerHand::HAND_RANK_ONE_PAIR) {
    if (nobodyBet && round > 1 && rank == PokerHand::HAND_RANK_ONE_PAIR) {
      mBetOrRaisePer = 10;
      mFoldPer = 5;
    } else {
      if (rank == PokerHand::HAND_RANK_ONE_PAIR) {
        mBetOrRaisePer = 60;
        mFoldPer = 10;
      } else if (rank == PokerHand::HAND_RANK_TWO_PAIR) {
        mBetOrRaisePer = 70;
      } else {
        mBetOrRaisePer = 100;
      }
      mBetOrRaisePer -= 3 * payments;
      if (calledOrChecked) mBetOrRaisePer = 0;
      if (betOrRaised) mFoldPer = 0;
    }
  } else if (round <= 1 && isStOrFlushRichi()) {
    mBetOrRaisePer = calledOrChecked ? 0 : 30;
  } else {
    // The strongest card's plain rank: below 5, or below a king after the
    // first betting round, the seat gives up without a draw.
    const std::int32_t plain = mPokerHand.getMostStrongCardRank() >> 4;
    if (plain < 5 || (round > 1 && plain < 13)) {
      mFoldPer = 100;
      return {mPlayer.getId(), Player::ACTION_FOLD, 0};
    }
    if (round > 1) {
      mFoldPer = 50;
    } else if (nobodyBet) {
      mBetOrRaisePer = 90;
      mFoldPer = 10;
    } else {
      mBetOrRaisePer = calledOrChecked ? 0 : 30;
      mFoldPer = 5 * payments;
    }
  }

  const int r = drawRandom();
  if (r < mFoldPer) return {mPlayer.getId(), Player::ACTION_FOLD, 0};
  if (r < mFoldPer + mBetOrRaisePer) return betOrRaiseChoice();
  return checkOrCallChoice();
}

CardList AI::getChangeCards() {
  return changeCardsFor(mPlayer.getCards(), mPokerHand, [] { return drawRandom(); });
}

CardList AI::changeCardsFor(const CardList& hand, const PokerHand& evaluated, const std::function<int()>& draw) {
  if (evaluated.getHandRank() >= PokerHand::HAND_RANK_ONE_PAIR) {
    const auto& kickers = evaluated.getAICardsKicker();
    return kickers ? CardList(*kickers) : CardList{};
  }
  if (const auto outside = findDrawOutsideCard(hand)) return {hand[*outside]};
  const int r = draw();
  const auto count = std::min(hand.size(), static_cast<std::size_t>(5 - r % 3));
  CardList sorted = hand;
  CardManager::sortCards(sorted);
  sorted.resize(count);
  return sorted;
}

}  // namespace poker
