#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/Player.h"
#include "playingcards/PlayersRank.h"

namespace poker {

class CardManager;
class JsonCmd;

// The seats in order and everything that depends on whose turn it is: the
// table, the dealer, the order of play, the exchange, the ante, betting and
// the pot, the round result with its statistics and the final ranking.
// Seat ids always equal positions in the seat list.
class PlayerManager {
 public:
  static constexpr std::int32_t TURN_TYPE_LEFT = 1;
  static constexpr std::int32_t TURN_TYPE_RIGHT = -1;
  static constexpr std::int32_t PLAYER_NUM_MAX = 8;
  // The largest amount a money rule or a bet may name: one seat can then win
  // the whole money of a full table without leaving 32 bits.
  static constexpr std::int32_t MONEY_MAX = INT32_MAX / PLAYER_NUM_MAX;
  // The largest round, betting-round or payment count a saved game may hold.
  static constexpr std::int32_t COUNTER_MAX = 1000000000;

  // Wires itself into the card manager for the deal and the printout.
  explicit PlayerManager(CardManager& cardManager);
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // Builds or adjusts the table: below 2 nothing changes, above 8 it stops at 8.
  void createPlayers(std::int32_t num = 4);
  void resetGame();
  void resetRound();
  // Dealer from Rand at a game's first round, then the next seat each round.
  void updateDealerPlayer();

  [[nodiscard]] Player* getDealerPlayer() const { return getPlayerById(mDealerPlayerId); }
  [[nodiscard]] Player* getCurrentPlayer() const;
  [[nodiscard]] Player* getHumanPlayer() const;
  [[nodiscard]] Player* getPlayerById(std::int32_t id) const;
  [[nodiscard]] std::int32_t getPlayersNum() const { return static_cast<std::int32_t>(mPlayers.size()); }
  [[nodiscard]] const std::vector<std::unique_ptr<Player>>& getPlayers() const { return mPlayers; }
  // The seat after `player` in turn order (the first seat for none), skipping
  // folded seats unless includeFolded; none for a seat not at the table.
  [[nodiscard]] Player* getNextPlayer(const Player* player, bool includeFolded = false) const;

  void startAnteRound();
  void startBettingRound();
  void startChangeRound();
  // The next seat to act, or none when the phase is over.
  Player* nextTurn();

  // The exchange command [seat id, card text]; reply RecvDataChange.
  bool doChange(JsonCmd& cmd);
  void doCalcHand();

  // Every seat pays the ante; false (nothing paid) when the table cannot hold it.
  bool doAnte();
  // Whether the bet total may become `total`: even when every seat still in
  // the round pays up to it, no seat, no pot and no seat winning that pot
  // leaves 32 bits. Calls up to an accepted total are then always safe.
  [[nodiscard]] bool canHoldBetTotal(std::int64_t total) const;
  // Whether every seat can pay the "ante" rule of a new round at this table.
  [[nodiscard]] bool canHoldNextAnte() const;
  // The longest bet list of a seat: a round in play has reached no betting round beyond it.
  [[nodiscard]] std::size_t getBetSlots() const;
  // The betting command [seat id, action, amount]; reply RecvDataBettingAction.
  bool doBettingAction(JsonCmd& cmd);
  [[nodiscard]] bool canCheckAction() const { return mLastBettedPlayerId == -1; }
  // The raise limit of the seat (default: the seat whose turn it is).
  [[nodiscard]] bool canRaiseAction(const Player* player = nullptr) const;
  [[nodiscard]] bool isFoldOver() const;

  // Winners among the unfolded seats and the pot shared among them.
  bool doRoundEnd();
  void updateRoundScore();
  void updateRank();
  void updateGameScore();

  [[nodiscard]] std::int32_t getRoundCounter() const { return mRoundCounter; }
  void setRoundCounter(std::int32_t n) { mRoundCounter = n; }
  void incrementRoundCounter() { ++mRoundCounter; }
  [[nodiscard]] std::int32_t getDealerPlayerId() const { return mDealerPlayerId; }
  void setDealerPlayerId(std::int32_t id) { mDealerPlayerId = id; }
  [[nodiscard]] std::int32_t getTurnId() const { return mTurnId; }
  [[nodiscard]] std::int32_t getBettingRoundCounter() const { return mBettingRoundCounter; }
  [[nodiscard]] bool getIsRoundStart() const { return mIsRoundStart; }
  [[nodiscard]] std::int32_t getPlayerFoldCounter() const { return mPlayerFoldCounter; }
  [[nodiscard]] std::int32_t getBot() const { return mBot; }
  [[nodiscard]] std::int32_t getBetCounter() const { return mBetCounter; }
  [[nodiscard]] std::int32_t getLastBettedPlayerId() const { return mLastBettedPlayerId; }
  [[nodiscard]] std::int32_t getLastBettedScore() const { return mLastBettedScore; }
  [[nodiscard]] std::int32_t getBettedScoreTotal() const { return mBettedScoreTotal; }
  [[nodiscard]] const std::vector<std::int32_t>& getWinnerPlayerIds() const { return mWinnerPlayerIds; }
  [[nodiscard]] std::int32_t getWinnerScore() const { return mWinnerScore; }

  // Round scores (true) or game scores (false) by seat id.
  [[nodiscard]] std::vector<std::int32_t> getScoreList(bool isRoundScore) const;
  [[nodiscard]] std::vector<std::string> getHandNames() const;
  // Highlight card strings by seat id; an empty list for a hand without highlight.
  [[nodiscard]] std::vector<std::vector<std::string>> getHilightCardsList() const;
  [[nodiscard]] std::vector<std::int32_t> getRankIds() const { return mNextPlayerRank.getRankIds(); }
  [[nodiscard]] std::vector<std::int32_t> getGameScoreByRank() const;
  [[nodiscard]] std::optional<std::string> getNextPlayerRank(const Player* player, bool isNumber) const {
    return mNextPlayerRank.getRank(player, isNumber);
  }
  [[nodiscard]] PlayersRank& getPlayersRank() { return mNextPlayerRank; }
  [[nodiscard]] const PlayersRank& getPlayersRank() const { return mNextPlayerRank; }

  // Player-info records: every seat for no ids (or a first element ""),
  // otherwise each listed id that names a seat, in the listed order.
  [[nodiscard]] std::vector<RecvDataSubPlayerInfo> getPlayersInf(const nlohmann::json& ids = nlohmann::json()) const;
  // The same records in their JSON form.
  [[nodiscard]] nlohmann::json getJsonPlayersInf(const nlohmann::json& ids = nlohmann::json()) const;
  [[nodiscard]] std::string printHands() const;

  [[nodiscard]] nlohmann::json save() const;
  // False when a field is missing or of the wrong kind, or the money or a
  // counter is beyond what a game reaches (fields read before stay).
  // Where the saved game's round stood, for the money checks.
  enum class Pot {
    InPlay,   // the round is being played: the bets still to be called must fit
    PaidOut,  // saved after the showdown: the winners hold the pot already
    NoRound,  // between games or rounds: the last round's figures are left over until the next one
  };
  bool load(const nlohmann::json& obj, Pot pot = Pot::InPlay);

  [[nodiscard]] CardManager& getCardManager() const { return mCardManager; }

 private:
  struct BetRequest;
  bool playBet(JsonCmd& cmd, Player& current, BetRequest& req);
  // The round has had an action; the seat whose turn it is, or none (with the refusal message).
  Player* startAction(JsonCmd& cmd);
  // Pays the difference between the seat's bet and `amount` above the bet total (checked by canHoldBetTotal).
  void addBet(Player& player, std::int32_t amount, bool isBetOrRaise);
  // The pot, bet totals and counters of a loaded game are ones play can reach.
  [[nodiscard]] bool isLoadedMoneyValid(Pot pot) const;
  // Whether each seat in the round paying `payment` into `pot` keeps every seat and the pot within 32 bits.
  [[nodiscard]] bool canHoldPayments(std::int64_t pot, const std::function<std::int64_t(const Player&)>& payment) const;
  void initTurn();
  void clearLastActions();
  void resetBetting();
  void renumber();

  CardManager& mCardManager;
  std::vector<std::unique_ptr<Player>> mPlayers;
  std::int32_t mRoundCounter = 0;
  std::int32_t mDealerPlayerId = -1;
  std::int32_t mTurnId = 0;
  std::int32_t mTurnType = TURN_TYPE_LEFT;
  std::int32_t mBettingRoundCounter = 0;
  bool mIsRoundStart = false;
  std::int32_t mPlayerFoldCounter = 0;

  std::int32_t mBot = 0;
  std::int32_t mBetCounter = 0;
  std::int32_t mLastBettedPlayerId = -1;
  std::int32_t mLastBettedScore = 0;
  std::int32_t mBettedScoreTotal = 0;

  std::vector<std::int32_t> mWinnerPlayerIds;
  std::int32_t mWinnerScore = 0;
  PlayersRank mNextPlayerRank;
};

}  // namespace poker
