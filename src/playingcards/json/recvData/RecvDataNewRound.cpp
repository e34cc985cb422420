/*
 * Maps the data of a starting round, with its counters, seats and game info, to JSON and back. The
 * nested parts go through their own converters, and RecvDataLoad embeds the whole object as its
 * round data.
 */
#include "playingcards/json/recvData/RecvDataNewRound.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

nlohmann::json RecvDataNewRound::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["gameCompleteNum"] = gameCompleteNum;
  obj["roundSeed"] = roundSeed;
  obj["jokerNum"] = jokerNum;
  obj["roundNum"] = roundNum;
  obj["totalRoundNum"] = totalRoundNum;
  obj["dealerId"] = dealerId;
  // An empty seat list is written as [], whereas absent game info is written as null.
  obj["players"] = RecvDataSubPlayerInfo::toJsonList(players);
  obj["gameInfo"] = gameInfo ? gameInfo->to_json() : nlohmann::json();
  return obj;
}

std::shared_ptr<RecvDataNewRound> RecvDataNewRound::get(const std::shared_ptr<RecvDataBase>& obj) {
  if (!obj) return nullptr;
  if (auto same = std::dynamic_pointer_cast<RecvDataNewRound>(obj)) return same;
  return get(obj->to_json());
}

std::shared_ptr<RecvDataNewRound> RecvDataNewRound::get(const nlohmann::json& obj) {
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataNewRound>();
  // The property names must match those in to_json letter for letter: a mismatch raises no error
  // here, and a roundNum of 3 would come back as 0.
  record->gameCompleteNum = JsonRead::intOf(obj, "gameCompleteNum");
  record->roundSeed = JsonRead::intOf(obj, "roundSeed");
  record->jokerNum = JsonRead::intOf(obj, "jokerNum");
  record->roundNum = JsonRead::intOf(obj, "roundNum");
  record->totalRoundNum = JsonRead::intOf(obj, "totalRoundNum");
  record->dealerId = JsonRead::intOf(obj, "dealerId");
  record->players = RecvDataSubPlayerInfo::listOf(JsonRead::field(obj, "players"));
  record->gameInfo = RecvDataSubGameInfo::get(JsonRead::field(obj, "gameInfo"));
  return record;
}

}  // namespace poker
