#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

// The reply to "change"; both lists are empty when the seat exchanged nothing.
struct RecvDataChange : RecvDataBase {
  // The exchanging seat.
  std::int32_t playerId = 0;
  // The cards given up, in hand order.
  std::vector<std::string> changeCards;
  // The cards drawn; changedCards[i] takes the place of changeCards[i].
  std::vector<std::string> changedCards;
  std::shared_ptr<RecvDataSubGameInfo> gameInfo;

  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo; }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataChange> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataChange> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataChange> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
