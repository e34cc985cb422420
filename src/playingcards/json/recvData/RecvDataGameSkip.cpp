/*
 * Maps a reply that carries nothing but game info, and builds one from another reply's game info.
 */
#include "playingcards/json/recvData/RecvDataGameSkip.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGameSkip::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["gameInfo"] = gameInfo ? gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataGameSkip> RecvDataGameSkip::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGameSkip>(obj)) return same;
  auto record = std::make_shared<RecvDataGameSkip>();
  // Asking through getGameInfo, not through JSON, also reaches info that is nested deeper: a
  // RecvDataLoad supplies the one inside its round data.
  record->gameInfo = obj->getGameInfo();
  return record;
}

std::shared_ptr<RecvDataGameSkip> RecvDataGameSkip::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGameSkip>();
  record->gameInfo = RecvDataSubGameInfo::get(JsonRead::field(obj, "gameInfo"));
  return record;
}

}  // namespace poker
