/*
 * Maps the reply to a card exchange to JSON and back, with the game info nested as an object of
 * its own.
 */
#include "playingcards/json/recvData/RecvDataChange.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataChange::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["playerId"] = playerId;
  obj["changeCards"] = changeCards;
  obj["changedCards"] = changedCards;
  // Without game info the key stays and holds null, which RecvDataSubGameInfo::get turns back into
  // no game info on reading, since null is not an object.
  obj["gameInfo"] = gameInfo ? gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataChange> RecvDataChange::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataChange>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataChange> RecvDataChange::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataChange>();
  record->playerId = JsonRead::intOf(obj, "playerId");
  record->changeCards = JsonRead::stringListOf(obj, "changeCards");
  record->changedCards = JsonRead::stringListOf(obj, "changedCards");
  record->gameInfo = RecvDataSubGameInfo::get(JsonRead::field(obj, "gameInfo"));
  return record;
}

}  // namespace poker
