#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

namespace poker {

// The reply to "gpi".
struct RecvDataGetPlayersInfo : RecvDataBase {
  // Player-info objects.
  std::vector<RecvDataSubPlayerInfo> players;

  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataGetPlayersInfo> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataGetPlayersInfo> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataGetPlayersInfo> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
