/*
 * Converts the betting action reply to JSON and back. Both directions use the same property names,
 * so a field added to one must be added to the other.
 */
#include "playingcards/json/recvData/RecvDataBettingAction.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataBettingAction::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["action"] = action;
  obj["playerId"] = playerId;
  obj["bet"] = bet;
  obj["total"] = total;
  obj["score"] = score;
  obj["gameInfo"] = gameInfo ? gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataBettingAction> RecvDataBettingAction::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  // A record that already has this type is shared, not copied; another type is rebuilt from its
  // JSON below.
  if (auto same = std::dynamic_pointer_cast<RecvDataBettingAction>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataBettingAction> RecvDataBettingAction::get(const nlohmann::json& obj) {
  // Past this check a record is always returned, with "" or 0 for text and number fields that are
  // missing or of the wrong type.
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataBettingAction>();
  record->action = JsonRead::stringOf(obj, "action");
  record->playerId = JsonRead::intOf(obj, "playerId");
  record->bet = JsonRead::intOf(obj, "bet");
  record->total = JsonRead::intOf(obj, "total");
  record->score = JsonRead::intOf(obj, "score");
  record->gameInfo = RecvDataSubGameInfo::get(JsonRead::field(obj, "gameInfo"));
  return record;
}

}  // namespace poker
