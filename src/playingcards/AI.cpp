#include "playingcards/AI.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "common/Common.h"
#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerHand.h"
#include "playingcards/setting/Rule.h"

namespace poker {

namespace {

constexpr std::size_t HAND_SIZE = 5;

// Four cards (the hand without `skip`) of one suit; jokers count as any suit.
bool isFlushDraw(const CardList& cards, std::size_t skip) {
  std::int32_t suit = -1;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    if (i == skip || cards[i]->isJoker()) continue;
    if (suit < 0) {
      suit = cards[i]->getSuit();
    } else if (cards[i]->getSuit() != suit) {
      return false;
    }
  }
  return true;
}

// Four cards (the hand without `skip`) that fit five consecutive ranks, the
// ace high or low, jokers filling the places left.
bool isStraightDraw(const CardList& cards, std::size_t skip) {
  for (std::int32_t low = 1; low <= 10; ++low) {
    bool fits = true;
    std::uint32_t seen = 0;
    for (std::size_t i = 0; i < HAND_SIZE && fits; ++i) {
      if (i == skip || cards[i]->isJoker()) continue;
      std::int32_t rank = cards[i]->getRank();
      if (rank == 14 && low == 1) rank = 1;
      const std::uint32_t bit = 1u << rank;
      fits = rank >= low && rank <= low + 4 && (seen & bit) == 0;
      seen |= bit;
    }
    if (fits) return true;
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
  // The lowest card is tried first as the one to give up.
  std::array<std::size_t, HAND_SIZE> order{};
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return cards[a]->getRank() < cards[b]->getRank(); });
  for (const auto skip : order) {
    if (isFlushDraw(cards, skip) && isStraightDraw(cards, skip)) return skip;
  }
  for (const auto skip : order) {
    if (isFlushDraw(cards, skip)) return skip;
  }
  for (const auto skip : order) {
    if (isStraightDraw(cards, skip)) return skip;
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
  const std::int32_t payments = mPlayerManager.getBetCounter();
  const std::string& last = mPlayer.getLastAction();
  const bool calledOrChecked = last == Player::ACTION_CALL || last == Player::ACTION_CHECK;
  const bool betOrRaised = last == Player::ACTION_BET || last == Player::ACTION_RAISE;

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
  const CardList& hand = mPlayer.getCards();
  if (mPokerHand.getHandRank() >= PokerHand::HAND_RANK_ONE_PAIR) {
    const auto& kickers = mPokerHand.getAICardsKicker();
    return kickers ? CardList(*kickers) : CardList{};
  }
  if (const auto outside = findDrawOutsideCard(hand)) return {hand[*outside]};
  const int r = drawRandom();
  const auto count = std::min(hand.size(), static_cast<std::size_t>(5 - r % 3));
  CardList sorted = hand;
  CardManager::sortCards(sorted);
  sorted.resize(count);
  return sorted;
}

}  // namespace poker
