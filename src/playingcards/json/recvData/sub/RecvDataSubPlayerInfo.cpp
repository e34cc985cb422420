/*
 * Converts one seat, or a list of seats, between typed records and JSON. The list functions apply
 * the single-seat ones to each element, and the replies for a new round and for player info use
 * them for their "players" property.
 */
#include "playingcards/json/recvData/sub/RecvDataSubPlayerInfo.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataSubPlayerInfo::to_json() const {
  // Built in key order at the end of the map (the map's own order), which
  // saves the search of a keyed insert.
  nlohmann::json::object_t obj;
  // The hint affects speed, not the result: a key added out of order still lands in its sorted
  // place. A key added twice keeps its first value, since emplace_hint does not overwrite.
  const auto add = [&obj](const char* key, nlohmann::json value) {
    obj.emplace_hint(obj.end(), key, std::move(value));
  };
  add("cards", cards);
  add("gameScore", gameScore);
  add("id", id);
  add("isFold", isFold);
  // Unset is written as null here, not left out as in RecvDataSubGameInfo.
  add("lastAction", lastAction ? nlohmann::json(*lastAction) : nlohmann::json());
  add("lastBetTotal", lastBetTotal);
  add("name", name);
  add("rank", rank);
  add("type", type);
  return nlohmann::json(std::move(obj));
}

std::optional<RecvDataSubPlayerInfo> RecvDataSubPlayerInfo::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return std::nullopt;
  RecvDataSubPlayerInfo info;
  info.cards = JsonRead::stringListOf(obj, "cards");
  info.gameScore = JsonRead::intOf(obj, "gameScore");
  info.id = JsonRead::intOf(obj, "id");
  info.isFold = JsonRead::boolOf(obj, "isFold");
  info.lastAction = JsonRead::optStringOf(obj, "lastAction");
  info.lastBetTotal = JsonRead::intOf(obj, "lastBetTotal");
  info.name = JsonRead::stringOf(obj, "name");
  info.rank = JsonRead::stringOf(obj, "rank");
  info.type = JsonRead::intOf(obj, "type");
  return info;
}

std::vector<RecvDataSubPlayerInfo> RecvDataSubPlayerInfo::listOf(const nlohmann::json& array) {
  std::vector<RecvDataSubPlayerInfo> list;
  if (!array.is_array()) return list;
  list.reserve(array.size());
  // Skipped elements leave no gap: from [A, 5, B], with A and B objects, B ends at index 1, so
  // find a seat by id rather than by its place in the array.
  for (const auto& element : array)
    if (auto info = get(element)) list.push_back(std::move(*info));
  return list;
}

nlohmann::json RecvDataSubPlayerInfo::toJsonList(const std::vector<RecvDataSubPlayerInfo>& list) {
  // Starting from an array, not a default value, makes an empty list come out as [] instead of
  // null.
  nlohmann::json out = nlohmann::json::array();
  auto& elements = out.get_ref<nlohmann::json::array_t&>();
  elements.reserve(list.size());
  for (const auto& info : list)
    elements.push_back(info.to_json());
  return out;
}

}  // namespace poker
