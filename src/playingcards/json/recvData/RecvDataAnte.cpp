/*
 * Converts the ante reply to JSON and back, with the same property names in both directions.
 */
#include "playingcards/json/recvData/RecvDataAnte.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataAnte::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["anteScore"] = anteScore;
  // Without game info the property is still written, as null.
  obj["gameInfo"] = gameInfo ? gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataAnte> RecvDataAnte::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  // Hands back the same object, so changes made through the result show in the original.
  if (auto same = std::dynamic_pointer_cast<RecvDataAnte>(obj)) return same;
  // A record of another type goes through its JSON form, and only properties with matching names
  // carry over.
  return get(obj->to_json());
}

std::shared_ptr<RecvDataAnte> RecvDataAnte::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataAnte>();
  record->anteScore = JsonRead::intOf(obj, "anteScore");
  record->gameInfo = RecvDataSubGameInfo::get(JsonRead::field(obj, "gameInfo"));
  return record;
}

}  // namespace poker
