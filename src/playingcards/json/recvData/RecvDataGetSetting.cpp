/*
 * Maps a reply with a single integer, value, to a JSON object and back.
 */
#include "playingcards/json/recvData/RecvDataGetSetting.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetSetting::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["value"] = value;
  return obj;
}

std::shared_ptr<RecvDataGetSetting> RecvDataGetSetting::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetSetting>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetSetting> RecvDataGetSetting::get(const nlohmann::json& obj) {
  // Tested before a property is read, so text, number or array input ends with no record instead
  // of one filled with empty values.
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetSetting>();
  record->value = JsonRead::intOf(obj, "value");
  return record;
}

}  // namespace poker
