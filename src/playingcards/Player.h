#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/Card.h"
#include "playingcards/PokerHand.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

namespace poker {

class AI;
class CardManager;
class PlayerManager;

// One seat at the table: its hand and evaluation, its money and its record of
// the current round. Seats are owned by PlayerManager and never move (the
// seat's AI refers to it).
class Player {
 public:
  static constexpr std::int32_t TYPE_NONE = 0;
  static constexpr std::int32_t TYPE_HUMAN = 1;
  static constexpr std::int32_t TYPE_CPU = 2;
  static constexpr std::int32_t TYPE_LAN = 3;

  // Rank labels: catalogue message ids.
  static constexpr const char* RANK_FIRST = "１位";
  static constexpr const char* RANK_SECOND = "２位";
  static constexpr const char* RANK_NORMAL = "ふつう";
  static constexpr const char* RANK_LAST2 = "ドン２";
  static constexpr const char* RANK_LAST1 = "最下位";
  static constexpr const char* RANK_NONE = "なし";

  static constexpr const char* ACTION_FOLD = "fold";
  static constexpr const char* ACTION_CHECK = "check";
  static constexpr const char* ACTION_CALL = "call";
  static constexpr const char* ACTION_BET = "bet";
  static constexpr const char* ACTION_RAISE = "raise";
  static constexpr const char* ACTION_AUTO = "auto";

  Player(std::string name, PlayerManager& manager, CardManager& cardManager, std::int32_t type = TYPE_CPU);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // A new strategy object when the type changes.
  void setPlayerType(std::int32_t type);
  // Money back to the rule "gIm".
  void resetGame();
  // Everything of the round cleared; the name taken from the name table in use.
  void resetRound();

  [[nodiscard]] static int compareTotalRanks(const Player& a, const Player& b);

  // The cards to exchange for the text: "auto" (or any text for a computer
  // seat) asks the strategy, "all" gives the whole hand, any other text names
  // cards of the hand (strict: one unknown card gives nothing).
  [[nodiscard]] CardList getChangeCards(std::string_view text);
  // The seat's cards that occur in the list, in hand order, each once.
  [[nodiscard]] CardList sortChangeCards(const CardList& cards) const;
  [[nodiscard]] bool hasCard(const CardPtr& card) const;

  void addCard(const CardPtr& card);
  // Puts newCard at oldCard's position; false when oldCard is not in the hand.
  bool changeCard(const CardPtr& oldCard, const CardPtr& newCard);
  // Folds once: the evaluation keeps the hand it had.
  void doFold();
  void doCalcHand();

  [[nodiscard]] std::string getHandName() const;
  [[nodiscard]] std::int32_t getHandRank() const;
  // The highlight cards' strings; nothing for a hand without highlight.
  [[nodiscard]] std::optional<std::vector<std::string>> getHighlightCards() const;

  // Adds delta to the game score and the round score.
  void updateScore(std::int32_t delta);
  void setLastAction(std::string_view action, std::int32_t betTotal);
  void clearLastAction();

  // The player-info record of the replies, and its JSON form.
  [[nodiscard]] RecvDataSubPlayerInfo info() const;
  [[nodiscard]] nlohmann::json toJSON() const;
  // "id:{0} {1}\n" and the evaluation's printout.
  [[nodiscard]] std::string printHand(bool isShort = false) const;
  // printHand(isShort) added to the end of out.
  void appendHand(std::string& out, bool isShort = false) const;

  [[nodiscard]] nlohmann::json save() const;
  // Restores the seat from its record and evaluates the restored hand. False
  // when a field is missing or of the wrong kind (fields read before stay).
  bool load(const nlohmann::json& obj);

  [[nodiscard]] std::int32_t getId() const { return mId; }
  void setId(std::int32_t id) { mId = id; }
  [[nodiscard]] std::int32_t getType() const { return mType; }
  [[nodiscard]] bool isHuman() const { return mType == TYPE_HUMAN; }
  [[nodiscard]] const std::string& getName() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }
  // The rank label's message id.
  [[nodiscard]] const std::string& getRank() const { return mRank; }
  void setRank(std::string rank) { mRank = std::move(rank); }
  [[nodiscard]] std::int32_t getGameScore() const { return mGameScore; }
  void setGameScore(std::int32_t score) { mGameScore = score; }
  [[nodiscard]] std::int32_t getRoundScore() const { return mRoundScore; }
  [[nodiscard]] bool isFold() const { return mIsFold; }
  // Empty when cleared.
  [[nodiscard]] const std::string& getLastAction() const { return mLastAction; }
  [[nodiscard]] std::int32_t getLastBetTotal() const { return mLastBetTotal; }
  [[nodiscard]] std::vector<std::int32_t>& getBets() { return mBets; }
  [[nodiscard]] const std::vector<std::int32_t>& getBets() const { return mBets; }
  [[nodiscard]] std::vector<std::int32_t>& getRaiseCounters() { return mRaiseCounters; }
  [[nodiscard]] const std::vector<std::int32_t>& getRaiseCounters() const { return mRaiseCounters; }
  // This seat's total bet and raise count in the betting round in progress
  // (slot 0 is the ante), the lists grown to reach it.
  [[nodiscard]] std::int32_t& currentBet();
  [[nodiscard]] std::int32_t& currentRaises();
  // The same read only: 0 before the seat's first move of the round.
  [[nodiscard]] std::int32_t getCurrentBet() const;
  // Raises in the betting round in progress, or in every round up to it.
  [[nodiscard]] std::int32_t getRaises(bool upToCurrent) const;
  [[nodiscard]] const CardList& getCards() const { return mCards; }
  [[nodiscard]] PokerHand& getPokerHand() { return mPokerHand; }
  [[nodiscard]] const PokerHand& getPokerHand() const { return mPokerHand; }
  [[nodiscard]] AI& getAI() { return *mAI; }

 private:
  // The current betting round's index in mBets and mRaiseCounters.
  [[nodiscard]] std::size_t bettingSlot() const;

  PlayerManager& mPlayerManager;
  CardManager& mCardManager;
  std::int32_t mId = -1;
  std::int32_t mType = TYPE_NONE;
  std::string mName;
  std::string mRank = RANK_NONE;
  std::int32_t mGameScore = 0;
  std::int32_t mRoundScore = 0;
  bool mIsFold = false;
  std::string mLastAction;
  std::int32_t mLastBetTotal = 0;
  std::vector<std::int32_t> mBets;
  std::vector<std::int32_t> mRaiseCounters;
  PokerHand mPokerHand;
  CardList mCards;
  std::unique_ptr<AI> mAI;
};

}  // namespace poker
