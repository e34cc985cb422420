/*
 * Carries a list of card texts between a reply record and the JSON property "cards".
 */
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetSelectableCards::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["cards"] = cards;
  return obj;
}

std::shared_ptr<RecvDataGetSelectableCards> RecvDataGetSelectableCards::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetSelectableCards>(obj)) return same;
  // RecvDataSortSelectedCardsBySuit uses the same key and list form, so its cards come across; a
  // reply without "cards" gives a record with an empty list.
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetSelectableCards> RecvDataGetSelectableCards::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetSelectableCards>();
  record->cards = JsonRead::stringListOf(obj, "cards");
  return record;
}

}  // namespace poker
