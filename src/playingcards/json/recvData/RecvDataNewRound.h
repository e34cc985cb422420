#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

namespace poker {

// The reply to "new_round"; also the round data of the load reply.
struct RecvDataNewRound : RecvDataBase {
  // Count of completed games, always 0.
  std::int32_t gameCompleteNum = 0;
  // The seed the deck was shuffled with.
  std::int32_t roundSeed = 0;
  // Jokers in this round's deck (0-2).
  std::int32_t jokerNum = 0;
  // This round's number, from 1.
  std::int32_t roundNum = 0;
  // Rounds per game (rule "nR").
  std::int32_t totalRoundNum = 0;
  // The dealer's seat id.
  std::int32_t dealerId = 0;
  // Player-info objects, one per seat in seat order, as the seats wrote them.
  std::vector<RecvDataSubPlayerInfo> players;
  std::shared_ptr<RecvDataSubGameInfo> gameInfo;

  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo; }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataNewRound> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataNewRound> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataNewRound> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
