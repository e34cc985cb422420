/*
 * Carries a list of cards between a reply record and the JSON property "cards", in the order
 * given, with no sorting of its own.
 */
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataSortSelectedCardsBySuit::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["cards"] = cards;
  return obj;
}

std::shared_ptr<RecvDataSortSelectedCardsBySuit> RecvDataSortSelectedCardsBySuit::get(
    const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  // The cast tests the runtime type, so a RecvDataGetSelectableCards with the same cards does not
  // match and gets a new record through JSON.
  if (auto same = std::dynamic_pointer_cast<RecvDataSortSelectedCardsBySuit>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataSortSelectedCardsBySuit> RecvDataSortSelectedCardsBySuit::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataSortSelectedCardsBySuit>();
  record->cards = JsonRead::stringListOf(obj, "cards");
  return record;
}

}  // namespace poker
