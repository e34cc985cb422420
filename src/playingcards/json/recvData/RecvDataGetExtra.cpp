/*
 * Turns a reply record with one integer, "value", into JSON and back.
 */
#include "playingcards/json/recvData/RecvDataGetExtra.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetExtra::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["value"] = value;
  return obj;
}

std::shared_ptr<RecvDataGetExtra> RecvDataGetExtra::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetExtra>(obj)) return same;
  // A record of another type is read through its JSON form, so one with no numeric "value" gives
  // 0, not nothing.
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetExtra> RecvDataGetExtra::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetExtra>();
  record->value = JsonRead::intOf(obj, "value");
  return record;
}

}  // namespace poker
