/*
 * Turns records into JSON and back, and checks what the static get functions make of missing,
 * mistyped and foreign input. A pointer to the same class comes back as it is, a record of another
 * class is read by its field names, and a JSON object builds a new record. Input that is no object
 * gives null as a whole, while a bad or missing property only leaves that one field empty. Game
 * info is followed through the records that carry it, either shared by pointer or rebuilt from
 * JSON.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataCanExecute.h"
#include "playingcards/json/recvData/RecvDataCanPass.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataGameSkip.h"
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"
#include "playingcards/json/recvData/RecvDataGetNextPlayerRank.h"
#include "playingcards/json/recvData/RecvDataGetPlayersInfo.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/RecvDataNewGame.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {
namespace {

using nlohmann::json;

// A finished round for four players. The round scores add up to 0, and each game score is 3000
// plus the round score, such as 3000 - 150 = 2850. rankIds and gameScoreListByRank stay unset, so
// the record mixes set and unset fields.
std::shared_ptr<RecvDataSubGameInfo> roundEndInfo() {
  auto info = std::make_shared<RecvDataSubGameInfo>();
  info->isPokerRoundStart = true;
  info->turnId = 2;
  info->bettingRoundCounter = 1;
  info->lastBettedPlayerId = -1;
  info->canCheckAction = true;
  info->canRaiseAction = true;
  info->bot = 450;
  info->winnerListIds = std::vector<std::int32_t>{1, 3};
  info->handNameList = std::vector<std::string>{"ワンペア", "ツーペア", "", "ツーペア"};
  info->hilightCardsList = std::vector<std::vector<std::string>>{{"S01", "H01"}, {}, {}, {"J01C12"}};
  info->roundScoreList = std::vector<std::int32_t>{-150, 225, -150, 75};
  info->gameScoreList = std::vector<std::int32_t>{2850, 3225, 2850, 3075};
  info->winnerScore = 225;
  info->totalScore = 2850.0;
  info->totalScoreBest = 4100.0;
  // This false and the 0 below are set values and must not be taken for fields never assigned.
  info->isTotalScoreUpdating = false;
  info->currentFirstRenzokuNum = 0;
  return info;
}

// Only id 0 gets type 1. The outer braces become a JSON object because each inner pair starts with
// a string key, while the two strings under cards become an array.
json playerInfo(int id) {
  std::string name = "P";
  name += std::to_string(id);
  return {{"id", id},          {"type", id == 0 ? 1 : 2}, {"name", name},
          {"rank", ""},        {"isFold", false},         {"cards", {"S01", "S02"}},
          {"gameScore", 3000}, {"lastAction", nullptr},   {"lastBetTotal", 0}};
}

// Every record class: same object back, nothing for nothing, nothing for a non-object.
template <class T>
class EveryRecordTest : public ::testing::Test {};
using RecordTypes = ::testing::Types<RecvDataNewGame, RecvDataNewRound, RecvDataAnte, RecvDataBettingAction,
                                     RecvDataChange, RecvDataGameSkip, RecvDataLoad, RecvDataCanSelect,
                                     RecvDataCanExecute, RecvDataCanPass, RecvDataGetSelectableCards,
                                     RecvDataSortSelectedCardsBySuit, RecvDataGetNextPlayerRank, RecvDataGetPlayersInfo,
                                     RecvDataGetRule, RecvDataGetSetting, RecvDataGetScore, RecvDataGetCardSuitOrders>;
// A class fits here if it has a default constructor, to_json, and a static get for both a base
// pointer and JSON; a class left out of the list gets none of these checks.
TYPED_TEST_SUITE(EveryRecordTest, RecordTypes);

TYPED_TEST(EveryRecordTest, GetFollowsTheReadingRules) {
  auto record = std::make_shared<TypeParam>();
  // Held as a base pointer, so get has to recognise the real class and return the same address,
  // not a copy.
  const std::shared_ptr<RecvDataBase> base = record;
  EXPECT_EQ(TypeParam::get(base).get(), record.get());
  EXPECT_EQ(TypeParam::get(nullptr), nullptr);
  EXPECT_EQ(TypeParam::get(std::shared_ptr<RecvDataBase>()), nullptr);
  // json() is the JSON null; like an array or a string it gives no record, not an empty one.
  EXPECT_EQ(TypeParam::get(json()), nullptr);
  EXPECT_EQ(TypeParam::get(json::array()), nullptr);
  EXPECT_EQ(TypeParam::get(json("value")), nullptr);

  // An empty object reads as the empty record, whose own form reads back the same.
  auto empty = TypeParam::get(json::object());
  ASSERT_NE(empty, nullptr);
  // The values get falls back on must match the member defaults of an untouched record.
  EXPECT_EQ(empty->to_json(), record->to_json());
  EXPECT_EQ(TypeParam::get(record->to_json())->to_json(), record->to_json());
}

// Text is not parsed, so "3" gives 0 just as a missing key does. 1e20 lies beyond the int32_t
// range and stops at 2147483647 instead of wrapping. The score is a double and keeps its fraction.
TEST(RecvDataTest, GetRuleReadsItsValue) {
  EXPECT_EQ(RecvDataGetRule::get(json{{"value", 3}})->value, 3);
  EXPECT_EQ(RecvDataGetRule::get(json{{"other", 3}})->value, 0);
  EXPECT_EQ(RecvDataGetRule::get(json{{"value", "3"}})->value, 0);
  EXPECT_EQ(RecvDataGetRule::get(json{{"value", 1e20}})->value, std::numeric_limits<std::int32_t>::max());
  EXPECT_DOUBLE_EQ(RecvDataGetScore::get(json{{"value", 25.5}})->value, 25.5);
}

TEST(RecvDataTest, RecordOfAnotherClassIsReadThroughItsFields) {
  auto rule = std::make_shared<RecvDataGetRule>();
  rule->value = 7;
  // The object is no RecvDataGetSetting, so a new record is filled by matching names: both classes
  // have value, and the 7 carries over.
  auto setting = RecvDataGetSetting::get(std::shared_ptr<RecvDataBase>(rule));
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->value, 7);
  // Fields the other record lacks are empty.
  EXPECT_TRUE(RecvDataGetSelectableCards::get(std::shared_ptr<RecvDataBase>(rule))->cards.empty());
}

TEST(RecvDataTest, NewRoundRoundTripsWithItsNestedRecords) {
  RecvDataNewRound round;
  round.gameCompleteNum = 0;
  // The numbers differ from field to field, so a value read into the wrong member shows.
  round.roundSeed = 12345;
  round.jokerNum = 2;
  round.roundNum = 3;
  round.totalRoundNum = 10;
  round.dealerId = 1;
  round.players = RecvDataSubPlayerInfo::listOf(json::array({playerInfo(0), playerInfo(1)}));
  round.gameInfo = roundEndInfo();

  const json form = round.to_json();
  auto back = RecvDataNewRound::get(form);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->roundSeed, 12345);
  EXPECT_EQ(back->jokerNum, 2);
  EXPECT_EQ(back->roundNum, 3);
  EXPECT_EQ(back->totalRoundNum, 10);
  EXPECT_EQ(back->dealerId, 1);
  // These players were rebuilt from JSON, so equality has to go by content rather than by address.
  EXPECT_EQ(back->players, round.players);
  ASSERT_NE(back->gameInfo, nullptr);
  EXPECT_EQ(back->gameInfo->winnerListIds, round.gameInfo->winnerListIds);
  EXPECT_EQ(back->gameInfo->hilightCardsList, round.gameInfo->hilightCardsList);
  // Comparing whole forms also covers what is not checked by name, such as gameCompleteNum and the
  // scores inside the game info.
  EXPECT_EQ(back->to_json(), form);
}

TEST(RecvDataTest, MissingPropertiesGiveEmptyValues) {
  auto round = RecvDataNewRound::get(json{{"roundSeed", 9}});
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->roundSeed, 9);
  EXPECT_EQ(round->dealerId, 0);
  EXPECT_TRUE(round->players.empty());
  // A missing nested record stays null instead of becoming an empty one, so it must be tested
  // before use.
  EXPECT_EQ(round->gameInfo, nullptr);

  // A wrong type counts as missing: the number 5 does not become text, nor "2" a number.
  auto action = RecvDataBettingAction::get(json{{"action", 5}, {"playerId", "2"}});
  EXPECT_EQ(action->action, "");
  EXPECT_EQ(action->playerId, 0);

  auto rank = RecvDataGetNextPlayerRank::get(json::object());
  // An absent rank stays distinct from an empty text.
  EXPECT_FALSE(rank->rank.has_value());
  EXPECT_TRUE(rank->to_json()["rank"].is_null());
  EXPECT_EQ(RecvDataGetNextPlayerRank::get(json{{"rank", "1位"}})->rank, "1位");
}

TEST(RecvDataTest, ChangeWithNothingExchangedKeepsEmptyListsAndTheGameInfo) {
  RecvDataChange change;
  change.playerId = 2;
  change.gameInfo = std::make_shared<RecvDataSubGameInfo>();
  const json form = change.to_json();
  // The form is const, and [] on a const json cannot add a missing key, so both lists must be
  // written even when empty.
  EXPECT_EQ(form["changeCards"], json::array());
  EXPECT_EQ(form["changedCards"], json::array());
  EXPECT_TRUE(form["gameInfo"].is_object());
  auto back = RecvDataChange::get(form);
  EXPECT_EQ(back->playerId, 2);
  EXPECT_TRUE(back->changeCards.empty());
  // An empty game info object is still an object and comes back as a record, unlike a missing one.
  EXPECT_NE(back->gameInfo, nullptr);
}

TEST(RecvDataTest, LoadGivesTheGameInfoOfItsRoundData) {
  auto load = std::make_shared<RecvDataLoad>();
  // The game info is reached through roundData, so without round data the answer is null.
  EXPECT_EQ(load->gameInfo(), nullptr);
  load->roundData = std::make_shared<RecvDataNewRound>();
  load->roundData->roundNum = 4;
  load->roundData->gameInfo = roundEndInfo();
  EXPECT_EQ(load->gameInfo(), load->roundData->gameInfo);
  const std::shared_ptr<RecvDataBase> base = load;
  // Code that knows only the base class must get the very same pointer as gameInfo() gives.
  EXPECT_EQ(base->getGameInfo(), load->roundData->gameInfo);

  const json form = load->to_json();
  // The form carries the game info twice, at the top and inside roundData, and the two must agree.
  EXPECT_EQ(form["gameInfo"], form["roundData"]["gameInfo"]);
  auto back = RecvDataLoad::get(form);
  ASSERT_NE(back->roundData, nullptr);
  EXPECT_EQ(back->roundData->roundNum, 4);
  ASSERT_NE(back->gameInfo(), nullptr);
  EXPECT_EQ(back->gameInfo()->bot, 450);
}

TEST(RecvDataTest, GameSkipTakesTheGameInfoOverAsItIs) {
  auto change = std::make_shared<RecvDataChange>();
  change->gameInfo = roundEndInfo();
  auto skip = RecvDataGameSkip::get(std::shared_ptr<RecvDataBase>(change));
  ASSERT_NE(skip, nullptr);
  // This compares pointers: both records share one game info, so a change made through one shows
  // in the other.
  EXPECT_EQ(skip->gameInfo, change->gameInfo);

  // From JSON there is no object to share; a new one is built and only the forms can be compared.
  auto fromForm = RecvDataGameSkip::get(json{{"gameInfo", change->gameInfo->to_json()}});
  ASSERT_NE(fromForm->gameInfo, nullptr);
  EXPECT_EQ(fromForm->gameInfo->to_json(), change->gameInfo->to_json());
}

TEST(RecvDataTest, GameInfoLeavesUnsetEndOnlyFieldsOut) {
  RecvDataSubGameInfo during;
  during.turnId = 1;
  during.lastBettedPlayerId = -1;
  const json form = during.to_json();
  for (const char* key : {"winnerListIds", "handNameList", "hilightCardsList", "roundScoreList", "gameScoreList",
                          "winnerScore", "rankIds", "gameScoreListByRank", "totalScore", "totalScoreBest",
                          "isTotalScoreUpdating", "currentFirstRenzokuNum"}) {
    // Tests for the key itself, because an unset field must be absent and not written as null.
    EXPECT_FALSE(form.contains(key)) << key;
  }
  EXPECT_EQ(form["lastBettedPlayerId"], -1);

  auto back = RecvDataSubGameInfo::get(form);
  EXPECT_FALSE(back->winnerListIds.has_value());
  EXPECT_FALSE(back->totalScore.has_value());
  EXPECT_EQ(back->lastBettedPlayerId, -1);

  const auto end = roundEndInfo();
  auto endBack = RecvDataSubGameInfo::get(end->to_json());
  EXPECT_EQ(endBack->winnerScore, 225);
  EXPECT_EQ(endBack->totalScoreBest, 4100.0);
  // A set false must come back as a value; an optional holding nothing would not equal false.
  EXPECT_EQ(endBack->isTotalScoreUpdating, false);
  EXPECT_FALSE(endBack->rankIds.has_value());
  EXPECT_EQ(endBack->to_json(), end->to_json());
  EXPECT_EQ(RecvDataSubGameInfo::get(end), end);
}

TEST(RecvDataTest, ListsOfTheWrongShapeReadElementWise) {
  auto info = RecvDataSubGameInfo::get(
      json{{"winnerListIds", {1, "x", 2.5}}, {"handNameList", {"a", 3}}, {"hilightCardsList", {{"S01"}, "S02"}}});
  // A bad element keeps its place with an empty value, so later entries do not move up: 1, "x",
  // 2.5 reads as 1, 0, 0. In the nested list "S02" is no list and becomes an empty one.
  EXPECT_EQ(info->winnerListIds, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(info->handNameList, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(info->hilightCardsList, (std::vector<std::vector<std::string>>{{"S01"}, {}}));
  // A string in place of the whole list gives an empty list and is not split into its digits.
  EXPECT_EQ(RecvDataGetCardSuitOrders::get(json{{"suits", "0123"}})->suits, std::vector<std::int32_t>());
}

}  // namespace
}  // namespace poker
