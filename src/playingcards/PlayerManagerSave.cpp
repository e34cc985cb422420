#include "playingcards/PlayerManager.h"

// The players' part of a saved game.
#include <algorithm>

#include "playingcards/json/SaveField.h"
#include "playingcards/util/Common.h"

namespace poker {

nlohmann::json PlayerManager::save() const {
  nlohmann::json players = nlohmann::json::array();
  for (const auto& p : mPlayers)
    players.push_back(p->save());
  return {{"mRoundCounter", mRoundCounter},
          {"mTurnId", mTurnId},
          {"mTurnType", mTurnType},
          {"mParentPlayerId", mDealerPlayerId},
          {"mPlayerFoldCounter", mPlayerFoldCounter},
          {"mBettingRoundCounter", mBettingRoundCounter},
          {"mBot", mBot},
          {"mBetCounter", mBetCounter},
          {"mIsRoundStart", mIsRoundStart},
          {"mLastBettedPlayerId", mLastBettedPlayerId},
          {"mLastBettedScore", mLastBettedScore},
          {"mBettedScoreTotal", mBettedScoreTotal},
          {"mWinnerPlayerIds", mWinnerPlayerIds},
          {"mWinnerScore", mWinnerScore},
          {"mPlayers", std::move(players)},
          {"mNextPlayerRank", mNextPlayerRank.save()}};
}

bool PlayerManager::load(const nlohmann::json& obj, Pot pot) {
  if (!obj.is_object()) return false;
  if (!SaveField::readInt(obj, "mRoundCounter", mRoundCounter) || !SaveField::readInt(obj, "mTurnId", mTurnId) ||
      !SaveField::readInt(obj, "mTurnType", mTurnType) ||
      !SaveField::readInt(obj, "mParentPlayerId", mDealerPlayerId) ||
      !SaveField::readInt(obj, "mPlayerFoldCounter", mPlayerFoldCounter) ||
      !SaveField::readInt(obj, "mBettingRoundCounter", mBettingRoundCounter) ||
      !SaveField::readInt(obj, "mBot", mBot) || !SaveField::readInt(obj, "mBetCounter", mBetCounter) ||
      !SaveField::readBool(obj, "mIsRoundStart", mIsRoundStart) ||
      !SaveField::readInt(obj, "mLastBettedPlayerId", mLastBettedPlayerId) ||
      !SaveField::readInt(obj, "mLastBettedScore", mLastBettedScore) ||
      !SaveField::readInt(obj, "mBettedScoreTotal", mBettedScoreTotal)) {
    return false;
  }
  if (mTurnType != TURN_TYPE_RIGHT) mTurnType = TURN_TYPE_LEFT;
  const auto winners = obj.find("mWinnerPlayerIds");
  if (winners == obj.end() || !winners->is_array()) return false;
  Common::arrayToVectorInt(&mWinnerPlayerIds, &*winners);
  if (!SaveField::readInt(obj, "mWinnerScore", mWinnerScore)) return false;
  const auto players = obj.find("mPlayers");
  if (players == obj.end() || !players->is_array() || players->size() > static_cast<std::size_t>(PLAYER_NUM_MAX)) {
    return false;
  }
  mPlayers.resize(players->size());
  for (std::size_t i = 0; i < players->size(); ++i) {
    if (!mPlayers[i]) {
      mPlayers[i] = std::make_unique<Player>(std::string(), *this, mCardManager, Player::TYPE_CPU);
      mPlayers[i]->setId(static_cast<std::int32_t>(i));
    }
    if (!mPlayers[i]->load((*players)[i])) return false;
  }
  // Ids are positions, whatever the record says.
  renumber();
  const auto rank = obj.find("mNextPlayerRank");
  if (rank == obj.end()) return false;
  if (!mNextPlayerRank.load(*rank, [this](std::int32_t id) { return getPlayerById(id) != nullptr; })) return false;
  return isLoadedMoneyValid(pot);
}

bool PlayerManager::isLoadedMoneyValid(Pot pot) const {
  // Counters only grow by one in play: far from the 32-bit end, so play never runs them past it.
  for (const std::int32_t counter : {mRoundCounter, mBettingRoundCounter, mBetCounter}) {
    if (counter < 0 || counter > COUNTER_MAX) return false;
  }
  if (mBot < 0 || mBettedScoreTotal < 0 || mLastBettedScore < 0 || mWinnerScore < 0) return false;
  // A new game keeps the last round's figures (of a table that may have had more seats) until its first round.
  if (pot == Pot::NoRound) return mPlayerFoldCounter >= 0;
  if (mPlayerFoldCounter < 0 || mPlayerFoldCounter > getPlayersNum()) return false;
  // After the showdown the winners hold the pot already: it is not won again.
  if (pot == Pot::PaidOut) return true;
  // The bets still to be called must fit, as they did when they were made.
  return canHoldBetTotal(mBettedScoreTotal);
}

}  // namespace poker
