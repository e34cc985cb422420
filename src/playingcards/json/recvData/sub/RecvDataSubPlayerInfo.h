#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

// One seat as the round and player-info replies carry it. Kept typed (and
// turned into JSON only by to_json) because every round start builds one per
// seat, and a JSON object per seat costs a dozen allocations.
struct RecvDataSubPlayerInfo {
  // The hand's card codes in hand order.
  std::vector<std::string> cards;
  std::int32_t gameScore = 0;
  std::int32_t id = 0;
  bool isFold = false;
  // The last action's name; unset (null in JSON) before the seat's first action of the round.
  std::optional<std::string> lastAction;
  std::int32_t lastBetTotal = 0;
  std::string name;
  // The rank label, already translated.
  std::string rank;
  std::int32_t type = 0;

  [[nodiscard]] nlohmann::json to_json() const;
  [[nodiscard]] bool operator==(const RecvDataSubPlayerInfo&) const = default;

  // Each field from the property of the same name; a missing property gives the
  // empty value, and "lastAction" stays unset unless it is a text. Nothing when
  // obj is not an object.
  [[nodiscard]] static std::optional<RecvDataSubPlayerInfo> get(const nlohmann::json& obj);
  // The records of every object element of an array, in order; none for anything else.
  [[nodiscard]] static std::vector<RecvDataSubPlayerInfo> listOf(const nlohmann::json& array);
  // A JSON array of the records' own forms.
  [[nodiscard]] static nlohmann::json toJsonList(const std::vector<RecvDataSubPlayerInfo>& list);
};

}  // namespace poker
