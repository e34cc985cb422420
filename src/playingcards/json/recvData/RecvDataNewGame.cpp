/*
 * Carries the integer gameSeed between a reply record and its JSON object.
 */
#include "playingcards/json/recvData/RecvDataNewGame.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataNewGame::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["gameSeed"] = gameSeed;
  return obj;
}

std::shared_ptr<RecvDataNewGame> RecvDataNewGame::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataNewGame>(obj)) return same;
  // A different reply type without "gameSeed" still yields a record, holding the empty value, so a
  // non-null result does not show that a seed was present.
  return get(obj->to_json());
}

std::shared_ptr<RecvDataNewGame> RecvDataNewGame::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataNewGame>();
  record->gameSeed = JsonRead::intOf(obj, "gameSeed");
  return record;
}

}  // namespace poker
