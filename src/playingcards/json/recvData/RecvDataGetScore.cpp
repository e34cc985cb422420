/*
 * Carries one number between a reply record and the JSON property "value".
 */
#include "playingcards/json/recvData/RecvDataGetScore.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetScore::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["value"] = value;
  return obj;
}

std::shared_ptr<RecvDataGetScore> RecvDataGetScore::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetScore>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetScore> RecvDataGetScore::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetScore>();
  // Read as a real, where RecvDataGetRule and RecvDataGetSetting read an integer from the same
  // key, so the record type asked for decides how "value" is taken.
  record->value = JsonRead::realOf(obj, "value");
  return record;
}

}  // namespace poker
