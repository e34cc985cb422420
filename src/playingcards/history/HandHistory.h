#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/history/RingRecord.h"

namespace poker {

class Player;
class PlayerManager;

// Records the round in play as the engine runs it and keeps the finished
// rounds (record "History") and the finished games (record "GameLog").
//
// A round holds the seats with their money at the start, the dealer, the
// ante, every action in order with its amount and what it paid, every
// exchange with its count, and the end: the showdown hands, the winners, the
// payouts and every seat's money. The human's cards are always written (dealt,
// each exchange's cards out and in, the final hand); an opponent's only as the
// showdown shows them, so a folded opponent's cards are never written.
class HandHistory {
 public:
  static constexpr const char* RECORD = "History";
  static constexpr std::size_t MAX_ROUNDS = 50;
  // A round whose record would be larger keeps its first actions only and is marked "cut".
  static constexpr std::size_t MAX_ROUND_BYTES = 32 * 1024;
  static constexpr const char* GAME_LOG_RECORD = "GameLog";
  static constexpr std::size_t MAX_GAMES = 100;

  [[nodiscard]] static RingRecord rounds() { return RingRecord(RECORD, MAX_ROUNDS); }
  [[nodiscard]] static RingRecord games() { return RingRecord(GAME_LOG_RECORD, MAX_GAMES); }

  // A new game gets the next game number at its first recorded round.
  void newGame();
  // Drops the round being recorded (a game loaded in the middle of a round is not recorded).
  void clear() { mRound = nullptr; }
  // The number of the game in play, 0 until its first recorded round.
  [[nodiscard]] std::int64_t game() const { return mGame; }
  // A saved game goes on under the number it had (0: none yet).
  void resumeGame(std::int64_t game) {
    mGame = game > 0 ? game : 0;
    mRound = nullptr;
  }

  void beginRound(const PlayerManager& players, std::int32_t ante);
  void ante(const PlayerManager& players, std::int32_t ante);
  // A betting action: `amount` the bet or raise (the call's payment for a call), `paid` what the seat paid.
  void bet(const Player& seat, const std::string& action, std::int32_t amount, std::int32_t paid,
           std::int32_t bettingRound);
  void exchange(const Player& seat, const std::vector<std::string>& out, const std::vector<std::string>& in,
                std::int32_t bettingRound);
  // Ends the round and writes it; nothing when no round is being recorded.
  void endRound(const PlayerManager& players);
  // Writes the summary of the game that just ended into the game log.
  void endGame(const PlayerManager& players, std::int32_t startMoney, const std::string& date);

  [[nodiscard]] bool recording() const { return mRound.is_object(); }
  // The round last ended, as it was written; null before one ends.
  [[nodiscard]] const nlohmann::json& lastRound() const { return mLast; }

 private:
  void add(nlohmann::json action);

  nlohmann::json mRound;
  nlohmann::json mLast;
  std::int64_t mGame = 0;
  std::size_t mBytes = 0;
};

}  // namespace poker
