/*
 * Writes the flag canSelect to a JSON object and reads it back into a record.
 */
#include "playingcards/json/recvData/RecvDataCanSelect.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataCanSelect::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["canSelect"] = canSelect;
  return obj;
}

std::shared_ptr<RecvDataCanSelect> RecvDataCanSelect::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataCanSelect>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataCanSelect> RecvDataCanSelect::get(const nlohmann::json& obj) {
  // Arrays, null and bare values give no record, while an empty object still gives one, with the
  // flag at its empty value.
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataCanSelect>();
  record->canSelect = JsonRead::boolOf(obj, "canSelect");
  return record;
}

}  // namespace poker
