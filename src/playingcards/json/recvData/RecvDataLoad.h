#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"

namespace poker {

// The reply to "load".
struct RecvDataLoad : RecvDataBase {
  // The restored round, built as for a new round.
  std::shared_ptr<RecvDataNewRound> roundData;

  // The game info of the restored round, so that a reader looking for gameInfo finds it here too.
  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> gameInfo() const;
  [[nodiscard]] std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const override { return gameInfo(); }
  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataLoad> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataLoad> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataLoad> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
