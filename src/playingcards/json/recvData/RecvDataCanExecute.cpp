/*
 * Carries one flag between a typed reply record and its JSON object, where it sits under
 * "canExecute".
 */
#include "playingcards/json/recvData/RecvDataCanExecute.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataCanExecute::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["canExecute"] = canExecute;
  return obj;
}

std::shared_ptr<RecvDataCanExecute> RecvDataCanExecute::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  // A record that already has this type comes back as the same shared object, so a change through
  // either pointer shows in both.
  if (auto same = std::dynamic_pointer_cast<RecvDataCanExecute>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataCanExecute> RecvDataCanExecute::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataCanExecute>();
  record->canExecute = JsonRead::boolOf(obj, "canExecute");
  return record;
}

}  // namespace poker
