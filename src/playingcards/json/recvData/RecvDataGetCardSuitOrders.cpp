/*
 * Carries a list of integers between a reply record and the JSON property "suits".
 */
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataGetCardSuitOrders::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  // The list becomes a JSON array in the same order, and an empty list is written as [] rather
  // than null, so the key always holds an array.
  obj["suits"] = suits;
  return obj;
}

std::shared_ptr<RecvDataGetCardSuitOrders> RecvDataGetCardSuitOrders::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataGetCardSuitOrders>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataGetCardSuitOrders> RecvDataGetCardSuitOrders::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataGetCardSuitOrders>();
  record->suits = JsonRead::intListOf(obj, "suits");
  return record;
}

}  // namespace poker
