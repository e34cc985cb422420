#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

// The game info the engine builds after a move, carried under "gameInfo".
// Lists by seat are indexed by seat id. The optional fields are set only when
// the engine state after the command is "round_end" or "game_end" (and
// gameScoreList also in the ante reply); unset ones are left out of to_json.
struct RecvDataSubGameInfo {
  bool isPokerRoundStart = false;
  std::int32_t turnId = 0;
  std::int32_t bettingRoundCounter = 0;
  // -1 when nobody has bet or raised in the current betting round.
  std::int32_t lastBettedPlayerId = 0;
  bool canCheckAction = false;
  bool canRaiseAction = false;
  // The pot.
  std::int32_t bot = 0;

  std::optional<std::vector<std::int32_t>> winnerListIds;
  std::optional<std::vector<std::string>> handNameList;
  std::optional<std::vector<std::vector<std::string>>> hilightCardsList;
  std::optional<std::vector<std::int32_t>> roundScoreList;
  std::optional<std::vector<std::int32_t>> gameScoreList;
  std::optional<std::int32_t> winnerScore;
  // Game end only: seat ids in final place order (-1 for a place not filled) and their scores.
  std::optional<std::vector<std::int32_t>> rankIds;
  std::optional<std::vector<std::int32_t>> gameScoreListByRank;
  std::optional<double> totalScore;
  std::optional<double> totalScoreBest;
  std::optional<bool> isTotalScoreUpdating;
  std::optional<std::int32_t> currentFirstRenzokuNum;

  [[nodiscard]] nlohmann::json to_json() const;

  // Each field from the property of the same name; a missing property gives
  // the empty value (unset for the optional fields). Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataSubGameInfo> get(const nlohmann::json& obj);
  // The same record back; nothing for nothing.
  [[nodiscard]] static std::shared_ptr<RecvDataSubGameInfo> get(const std::shared_ptr<RecvDataSubGameInfo>& obj) {
    return obj;
  }
  [[nodiscard]] static std::shared_ptr<RecvDataSubGameInfo> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
