#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

// The reply to "ba".
struct RecvDataBettingAction : RecvDataBase {
  // "fold", "check", "call", "bet" or "raise" (never "auto").
  std::string action;
  // The acting seat.
  std::int32_t playerId = 0;
  // The amount named or chosen; 0 when none was named, and for check and call.
  std::int32_t bet = 0;
  // The seat's total bet in the current betting round after the action.
  std::int32_t total = 0;
  // The seat's game score after the action.
  std::int32_t score = 0;
  std::shared_ptr<RecvDataSubGameInfo> gameInfo;

  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo; }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataBettingAction> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataBettingAction> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataBettingAction> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
