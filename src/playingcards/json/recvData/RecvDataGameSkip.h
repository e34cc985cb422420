#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

// The reply to "gSkip".
struct RecvDataGameSkip : RecvDataBase {
  // The game info after the last exchange of the skip.
  std::shared_ptr<RecvDataSubGameInfo> gameInfo;

  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo; }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else the fields of obj's own form, the game info
  // of obj taken over as it is (shared, not converted); nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataGameSkip> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataGameSkip> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataGameSkip> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
