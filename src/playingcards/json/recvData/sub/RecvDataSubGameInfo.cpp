/*
 * Maps the game info nested in several replies to JSON and back. The fields split into two groups:
 * the plain ones are written every time, while the optional ones appear only when set. Reading
 * mirrors this, so an unset field stays unset over a round trip instead of turning into zero or an
 * empty list.
 */
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

#include "playingcards/json/JsonRead.h"

namespace poker {

namespace {

// Tests whether a value is present, not what it is: a winnerScore of 0, an isTotalScoreUpdating of
// false and an empty list are all written. Only an unset field leaves its key out, with no null in
// its place.
template <class T>
void putOptional(nlohmann::json& obj, const char* key, const std::optional<T>& value) {
  if (value) obj[key] = *value;
}

}  // namespace

nlohmann::json RecvDataSubGameInfo::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["isPokerRoundStart"] = isPokerRoundStart;
  obj["turnId"] = turnId;
  obj["bettingRoundCounter"] = bettingRoundCounter;
  obj["lastBettedPlayerId"] = lastBettedPlayerId;
  obj["canCheckAction"] = canCheckAction;
  obj["canRaiseAction"] = canRaiseAction;
  obj["bot"] = bot;
  // From here on a key can be absent, so a reader must check for it before use. A new optional
  // field needs a line here and a matching opt read in get.
  putOptional(obj, "winnerListIds", winnerListIds);
  putOptional(obj, "handNameList", handNameList);
  putOptional(obj, "hilightCardsList", hilightCardsList);
  putOptional(obj, "roundScoreList", roundScoreList);
  putOptional(obj, "gameScoreList", gameScoreList);
  putOptional(obj, "winnerScore", winnerScore);
  putOptional(obj, "rankIds", rankIds);
  putOptional(obj, "gameScoreListByRank", gameScoreListByRank);
  putOptional(obj, "totalScore", totalScore);
  putOptional(obj, "totalScoreBest", totalScoreBest);
  putOptional(obj, "isTotalScoreUpdating", isTotalScoreUpdating);
  putOptional(obj, "currentFirstRenzokuNum", currentFirstRenzokuNum);
  return obj;
}

std::shared_ptr<RecvDataSubGameInfo> RecvDataSubGameInfo::get(const nlohmann::json& obj) {
  // The carrying replies rely on this: they pass in the "gameInfo" property as found, and null
  // there ends as a null pointer rather than a record of empty values.
  if (!obj.is_object()) return nullptr;
  auto record = std::make_shared<RecvDataSubGameInfo>();
  record->isPokerRoundStart = JsonRead::boolOf(obj, "isPokerRoundStart");
  record->turnId = JsonRead::intOf(obj, "turnId");
  record->bettingRoundCounter = JsonRead::intOf(obj, "bettingRoundCounter");
  record->lastBettedPlayerId = JsonRead::intOf(obj, "lastBettedPlayerId");
  record->canCheckAction = JsonRead::boolOf(obj, "canCheckAction");
  record->canRaiseAction = JsonRead::boolOf(obj, "canRaiseAction");
  record->bot = JsonRead::intOf(obj, "bot");
  // The opt readers keep "not sent" apart from "sent as zero or empty", which the plain readers
  // above cannot do.
  record->winnerListIds = JsonRead::optIntListOf(obj, "winnerListIds");
  record->handNameList = JsonRead::optStringListOf(obj, "handNameList");
  record->hilightCardsList = JsonRead::optStringListListOf(obj, "hilightCardsList");
  record->roundScoreList = JsonRead::optIntListOf(obj, "roundScoreList");
  record->gameScoreList = JsonRead::optIntListOf(obj, "gameScoreList");
  record->winnerScore = JsonRead::optIntOf(obj, "winnerScore");
  record->rankIds = JsonRead::optIntListOf(obj, "rankIds");
  record->gameScoreListByRank = JsonRead::optIntListOf(obj, "gameScoreListByRank");
  record->totalScore = JsonRead::optRealOf(obj, "totalScore");
  record->totalScoreBest = JsonRead::optRealOf(obj, "totalScoreBest");
  record->isTotalScoreUpdating = JsonRead::optBoolOf(obj, "isTotalScoreUpdating");
  record->currentFirstRenzokuNum = JsonRead::optIntOf(obj, "currentFirstRenzokuNum");
  return record;
}

}  // namespace poker
