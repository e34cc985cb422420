/*
 * Maps the reply that brings back a saved round; the round data is the one thing stored, and the
 * game info is derived from it.
 */
#include "playingcards/json/recvData/RecvDataLoad.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

std::shared_ptr<RecvDataSubGameInfo> RecvDataLoad::gameInfo() const {
  return roundData ? roundData->gameInfo : nullptr;
}

nlohmann::json RecvDataLoad::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["roundData"] = roundData ? roundData->to_json() : nlohmann::json();
  // Repeats the game info beside the round data for readers of the top level. Reading back ignores
  // this copy and takes "roundData" alone, so a change made only here is lost.
  obj["gameInfo"] = roundData && roundData->gameInfo ? roundData->gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataLoad> RecvDataLoad::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataLoad>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataLoad> RecvDataLoad::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataLoad>();
  record->roundData = RecvDataNewRound::get(JsonRead::field(obj, "roundData"));
  return record;
}

}  // namespace poker
