/*
 * Turns a reply holding the single flag canPass into a JSON object and back.
 */
#include "playingcards/json/recvData/RecvDataCanPass.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataCanPass::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["canPass"] = canPass;
  return obj;
}

std::shared_ptr<RecvDataCanPass> RecvDataCanPass::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataCanPass>(obj)) return same;
  // Another reply type is converted through its own JSON form, so only a property named "canPass"
  // in it can fill the flag.
  return get(obj->to_json());
}

std::shared_ptr<RecvDataCanPass> RecvDataCanPass::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataCanPass>();
  record->canPass = JsonRead::boolOf(obj, "canPass");
  return record;
}

}  // namespace poker
