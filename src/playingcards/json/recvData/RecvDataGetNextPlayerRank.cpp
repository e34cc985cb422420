/*
 * Carries one optional text, rank, to and from a JSON object.
 */
#include "playingcards/json/recvData/RecvDataGetNextPlayerRank.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetNextPlayerRank::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  // An unset rank keeps its key with the value null, so "rank" is present in both cases; a set but
  // empty text is written as "" and stays distinct from unset.
  obj["rank"] = rank ? nlohmann::json(*rank) : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataGetNextPlayerRank> RecvDataGetNextPlayerRank::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetNextPlayerRank>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetNextPlayerRank> RecvDataGetNextPlayerRank::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetNextPlayerRank>();
  record->rank = JsonRead::optStringOf(obj, "rank");
  return record;
}

}  // namespace poker
