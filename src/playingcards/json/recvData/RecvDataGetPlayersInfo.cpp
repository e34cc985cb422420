/*
 * Wraps a list of player infos in a JSON object and reads it back, leaving the form of each seat
 * to RecvDataSubPlayerInfo.
 */
#include "playingcards/json/recvData/RecvDataGetPlayersInfo.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetPlayersInfo::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["players"] = RecvDataSubPlayerInfo::toJsonList(players);
  return obj;
}

std::shared_ptr<RecvDataGetPlayersInfo> RecvDataGetPlayersInfo::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetPlayersInfo>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetPlayersInfo> RecvDataGetPlayersInfo::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetPlayersInfo>();
  // listOf skips elements that are not objects, so players can be shorter than the array.
  record->players = RecvDataSubPlayerInfo::listOf(JsonRead::field(obj, "players"));
  return record;
}

}  // namespace poker
