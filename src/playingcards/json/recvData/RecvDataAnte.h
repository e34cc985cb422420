#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

// The reply to "ante".
struct RecvDataAnte : RecvDataBase {
  // The ante each seat paid (rule "ante").
  std::int32_t anteScore = 0;
  // Its gameScoreList is filled.
  std::shared_ptr<RecvDataSubGameInfo> gameInfo;

  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo; }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataAnte> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataAnte> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataAnte> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
