/*
 * Drives the game engine through its text commands and checks that a saved game comes back as the
 * same table, in the same engine or in a new one. A typical test plays to some point, saves,
 * loads, and compares a snapshot of seats, cards, state and seeds; some then play both engines on
 * to see that they draw the same cards. Others edit the stored tree by hand between save and load,
 * to see which damage is refused, which is repaired with a notice, and which unknown entries
 * survive. Stores and random source are installed afresh for each test of the fixture, and the
 * last test checks the in-memory store alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/util/Rand.h"

namespace poker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Strings = std::vector<std::string>;

class SaveGameTest : public test::FreshStores {
 protected:
  void SetUp() override {
    FreshStores::SetUp();
    // A fixed seed makes each run repeatable. It is installed after the base class has set up, and
    // taken away before the base class tears down.
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(3));
  }
  void TearDown() override {
    platform::UniformRandom::install(nullptr);
    FreshStores::TearDown();
  }

  // The engine writes its reply into the command it receives, so the returned object carries
  // result, messages, prompts, state and data. Being static, this form also serves a second engine
  // beside the fixture's own.
  static JsonCmd send(PokerGameEngine& engine, const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd;
  }
  JsonCmd send(const std::string& name, const json& params = nullptr) { return send(engine, name, params); }

  // Game seed 5 makes seat 3 the dealer, so the human acts first in every phase.
  void start(PokerGameEngine& e) {
    // The engine takes these commands in this order, and after the ante it waits for betting. A
    // failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(send(e, "init").result);
    ASSERT_TRUE(send(e, "new_game", json::array({5})).result);
    ASSERT_TRUE(send(e, "new_round", json::array({12345})).result);
    ASSERT_TRUE(send(e, "ante").result);
  }
  static void checkRound(PokerGameEngine& e) {
    // Each pass checks for the seat whose turn it is, until the engine leaves the betting state.
    // The guard ends the loop after 20 actions, so an engine that never moves on fails a later
    // assertion instead of hanging.
    for (int guard = 0; guard < 20 && e.getState() == PokerGameEngine::STATE_WAIT_BETTING; ++guard)
      ASSERT_TRUE(send(e, "ba", json::array({e.getPlayerManager().getTurnId(), "check"})).result);
  }
  static json table(const PokerGameEngine& e) {
    // A snapshot for comparing two engines, or one engine before and after a command. It reads
    // from memory and leaves the stored record alone.
    return {{"players", e.getPlayerManager().save()},
            {"cards", e.getCardManager().save()},
            {"state", e.getState()},
            {"gameSeed", e.getGameSeed()},
            {"roundSeed", e.getRoundSeed()}};
  }
  json savedTree() const { return records->read("Save")["save1"]; }
  // Replaces the whole "Save" record without going through the engine, which lets a test store a
  // tree that the engine itself would not write.
  void writeTree(const json& tree) { ASSERT_TRUE(records->write("Save", {{"save1", tree}})); }

  PokerGameEngine engine;
};

TEST_F(SaveGameTest, SaveInTheMiddleOfBettingLoadsTheSameTableInAFreshEngine) {
  start(engine);
  // Seats 0 and 1 have acted when the game is saved, so the loaded game must resume in the middle
  // of a betting round, with seat 2 to act.
  ASSERT_TRUE(send("ba", json::array({0, "bet"})).result);
  ASSERT_TRUE(send("ba", json::array({1, "call"})).result);
  JsonCmd save = send("save");
  EXPECT_TRUE(save.result);
  EXPECT_EQ(save.engineState, "wait_betting");

  PokerGameEngine loaded;
  JsonCmd load = send(loaded, "load");
  ASSERT_TRUE(load.result);
  EXPECT_EQ(load.engineState, "wait_betting");
  EXPECT_EQ(table(loaded), table(engine));
  // Total ranks are compared on their own, because a loaded hand must be evaluated again as well
  // as hold the same cards.
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(loaded.getPlayerManager().getPlayerById(id)->getPokerHand().getTotalRanks(),
              engine.getPlayerManager().getPlayerById(id)->getPokerHand().getTotalRanks());
  }
  const auto reply = RecvDataLoad::get(load.recvData);
  ASSERT_NE(reply, nullptr);
  ASSERT_NE(reply->roundData, nullptr);
  EXPECT_EQ(reply->roundData->dealerId, 3);
  EXPECT_EQ(reply->roundData->roundSeed, 12345);
  EXPECT_EQ(reply->roundData->roundNum, 1);
  EXPECT_EQ(reply->roundData->players, engine.getPlayerManager().getPlayersInf());
  ASSERT_NE(reply->gameInfo(), nullptr);
  EXPECT_EQ(reply->gameInfo()->turnId, 2);
  // The pot is 200 from four antes of 50, plus 100 each from the bet and the call.
  EXPECT_EQ(reply->gameInfo()->bot, 400);
  EXPECT_EQ(reply->gameInfo()->lastBettedPlayerId, 0);
  EXPECT_EQ(load.prompts,
            Strings{"ベッティングラウンド: 1回目\nめぐみ(id:2)の順番\nフォールド、コール、レイズしてください"});

  // The next action must come from the same seat; then both engines play on alike.
  EXPECT_FALSE(send(loaded, "ba", json::array({3, "call"})).result);
  // Both engines get the same two calls, which close the betting round and open the exchange.
  for (PokerGameEngine* e : {&engine, &loaded}) {
    ASSERT_TRUE(send(*e, "ba", json::array({2, "call"})).result);
    ASSERT_TRUE(send(*e, "ba", json::array({3, "call"})).result);
    ASSERT_EQ(e->getState(), PokerGameEngine::STATE_WAIT_CHANGE);
  }
  // Seat 0 hands in all five cards in both engines. Equal replies show that the order of the stock
  // was restored, not just its contents.
  const auto original = RecvDataChange::get(send("change", json::array({0, "all"})).recvData);
  const auto restored = RecvDataChange::get(send(loaded, "change", json::array({0, "all"})).recvData);
  ASSERT_NE(original, nullptr);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->changedCards.size(), 5U);
  EXPECT_EQ(restored->changedCards, original->changedCards);
  EXPECT_EQ(restored->changeCards, original->changeCards);
}

TEST_F(SaveGameTest, LoadPutsTheStockBackSoTheSameExchangeDrawsTheSameCards) {
  start(engine);
  checkRound(engine);
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_WAIT_CHANGE);
  const json before = table(engine);
  ASSERT_TRUE(send("save").result);
  const auto first = RecvDataChange::get(send("change", json::array({0, "all"})).recvData);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->changedCards.size(), 5U);
  // The exchange must have altered the table; otherwise the equality after the load would prove
  // nothing.
  ASSERT_NE(table(engine), before);

  // Here the load goes into the engine that has already played past the save, so it has to replace
  // a live game.
  ASSERT_TRUE(send("load").result);
  EXPECT_EQ(table(engine), before);
  const auto again = RecvDataChange::get(send("change", json::array({0, "all"})).recvData);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->changedCards, first->changedCards);
  // Hands and stock share the deck's own card objects after a load.
  for (const auto& card : engine.getPlayerManager().getPlayerById(1)->getCards()) {
    // The search is for the card object itself, so a second object for the same card would not be
    // found.
    const auto& all = engine.getCardManager().getAllCards();
    EXPECT_NE(std::find(all.begin(), all.end(), card), all.end());
  }
}

// Eight seats all exchanging their whole hands run the stock out within the
// first exchange round, so the rest of the round lives on refills.
TEST_F(SaveGameTest, AResumedGameRefillsTheStockAsTheUninterruptedOneDoes) {
  // With 53 cards, eight hands of five leave 13 in the stock. The first exchange takes it to 8
  // before the save, the next to 3, and the one after that needs a refill.
  ASSERT_TRUE(send("setS", json::array({"playerNum", 8})).result);
  ASSERT_TRUE(send("setR", json::array({"nBr", 10})).result);
  // Plays the engine on until it leaves betting and exchanging, and collects the drawn cards in
  // order. The seat to act is read from the engine on each pass, so the same code fits both
  // engines.
  const auto playOn = [](PokerGameEngine& e, Strings& drawn) {
    for (int guard = 0; guard < 400 && (e.getState() == PokerGameEngine::STATE_WAIT_BETTING ||
                                        e.getState() == PokerGameEngine::STATE_WAIT_CHANGE);
         ++guard) {
      const int turn = e.getPlayerManager().getTurnId();
      if (e.getState() == PokerGameEngine::STATE_WAIT_BETTING) {
        ASSERT_TRUE(send(e, "ba", json::array({turn, "check"})).result);
        continue;
      }
      JsonCmd cmd = send(e, "change", json::array({turn, "all"}));
      ASSERT_TRUE(cmd.result) << testing::PrintToString(cmd.messages);
      const auto reply = RecvDataChange::get(cmd.recvData);
      ASSERT_NE(reply, nullptr);
      drawn.insert(drawn.end(), reply->changedCards.begin(), reply->changedCards.end());
    }
  };
  start(engine);
  for (const auto& player : engine.getPlayerManager().getPlayers())
    player->setPlayerType(Player::TYPE_HUMAN);
  checkRound(engine);
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_WAIT_CHANGE);
  ASSERT_TRUE(send("change", json::array({engine.getPlayerManager().getTurnId(), "all"})).result);
  ASSERT_TRUE(send("save").result);
  const std::size_t stockAtSave = engine.getCardManager().getStockCards().size();

  Strings uninterrupted;
  playOn(engine, uninterrupted);
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_ROUND_END);
  // More cards drawn after the save than the stock then held means that at least one refill took
  // place, which is the case this test is about.
  ASSERT_GT(uninterrupted.size(), stockAtSave) << "the stock was never refilled";

  // A new program: the shared random stream is back at its start.
  Rand::srand(Rand::START_STATE);
  // The first engine has used the shared stream in the meantime. The replay can match just if the
  // load restores whatever a refill depends on, wherever the stream stands.
  PokerGameEngine resumed;
  ASSERT_TRUE(send(resumed, "load").result);
  Strings replayed;
  playOn(resumed, replayed);
  EXPECT_EQ(replayed, uninterrupted);
  EXPECT_EQ(table(resumed), table(engine));
}

TEST_F(SaveGameTest, TheRecordHoldsTheWholeTree) {
  start(engine);
  ASSERT_TRUE(send("save").result);
  const json tree = savedTree();
  EXPECT_EQ(tree["mState"], "wait_betting");
  EXPECT_EQ(tree["mGameSeed"], 5);
  EXPECT_EQ(tree["mRoundSeed"], 12345);
  EXPECT_EQ(tree["mGameCompleteNum"], 0);
  // An empty branch is written as an empty object and not left out; a tree without "Card" is
  // refused on load.
  EXPECT_EQ(tree["Card"], json::object());
  EXPECT_EQ(tree["mCardManager"]["mUsedCards"], json::array());
  // One joker makes 53 cards, and four hands of five leave 33. Cards are stored by their printed
  // names in stock order, so the last entry names the last stock card.
  EXPECT_EQ(tree["mCardManager"]["mStockCards"].size(), 33U);
  EXPECT_EQ(tree["mCardManager"]["mStockCards"].back(), engine.getCardManager().getStockCards().back()->print());
  EXPECT_EQ(tree["mCardManager"]["mJokerNum"], 1);
  const json& players = tree["mPlayerManager"];
  EXPECT_EQ(players["mParentPlayerId"], 3);
  // Four antes of 50, which also show as the first entry of each seat's mBets.
  EXPECT_EQ(players["mBot"], 200);
  EXPECT_EQ(players["mPlayers"].size(), 4U);
  EXPECT_EQ(players["mPlayers"][0]["mBets"], json::array({50, 0}));
  EXPECT_EQ(players["mNextPlayerRank"]["mRankMode"], "rankMode ndu");
  // A second save overwrites the first.
  checkRound(engine);
  ASSERT_TRUE(send("save").result);
  EXPECT_EQ(savedTree()["mState"], "wait_change");
}

TEST_F(SaveGameTest, LoadWithNoSavedGameFailsAndAFreshEngineWaitsForANewGame) {
  // This engine never got an "init". The load fails, yet the engine ends up ready for a new game,
  // with the greeting and prompt that go with that state.
  JsonCmd load = send("load");
  EXPECT_FALSE(load.result);
  EXPECT_EQ(load.engineState, "wait_new_game");
  EXPECT_EQ(load.messages, Strings{"ポーカー ver 1.0"});
  EXPECT_EQ(load.recvData, nullptr);
  EXPECT_EQ(load.prompts, Strings{"ゲーム開始待ち"});
}

TEST_F(SaveGameTest, AnUnusableRecordLeavesTheGameInMemoryAsItWas) {
  start(engine);
  ASSERT_TRUE(send("ba", json::array({0, "bet"})).result);
  ASSERT_TRUE(send("save").result);
  const json good = savedTree();
  const json before = table(engine);
  // This card lies in the stock, so putting it into seat 1's hand as well makes one card appear
  // twice. The lambda below refers to this string, which therefore has to be declared before the
  // cases.
  const std::string stockTop = good["mCardManager"]["mStockCards"].back();

  struct Case {
    const char* name;
    // Edits a tree in place; the loop hands it a fresh copy of the good one each time, so a case
    // carries its own damage and no other.
    std::function<void(json&)> spoil;
  };
  const std::vector<Case> cases = {
      {"not an object", [](json& t) { t = json::array(); }},
      {"state of the wrong kind", [](json& t) { t["mState"] = 5; }},
      {"unknown state", [](json& t) { t["mState"] = "bogus"; }},
      {"seed of the wrong kind", [](json& t) { t["mRoundSeed"] = "x"; }},
      {"no seats branch", [](json& t) { t.erase("mPlayerManager"); }},
      {"no card branch", [](json& t) { t.erase("Card"); }},
      {"no deck branch", [](json& t) { t.erase("mCardManager"); }},
      {"money of the wrong kind", [](json& t) { t["mPlayerManager"]["mPlayers"][2]["mGameScore"] = "lots"; }},
      {"a card in two places", [&](json& t) { t["mPlayerManager"]["mPlayers"][1]["mCards"][0] = stockTop; }},
      {"turn outside the table", [](json& t) { t["mPlayerManager"]["mTurnId"] = 9; }},
      {"no dealer in a round", [](json& t) { t["mPlayerManager"]["mParentPlayerId"] = -1; }},
  };
  for (const Case& c : cases) {
    json tree = good;
    c.spoil(tree);
    writeTree(tree);
    JsonCmd load = send("load");
    EXPECT_FALSE(load.result) << c.name;
    // The reply names the state the engine is in and the one it would have needed, so the failed
    // load has not moved a game in progress.
    EXPECT_EQ(load.messages, Strings{"command error. state:wait_betting enable state:wait_init"}) << c.name;
    // A refusal must come before anything is changed: a tree with one bad field deep inside a seat
    // may not leave the other seats or the deck half loaded.
    EXPECT_EQ(table(engine), before) << c.name;
  }
  // No saved game at all, and a record whose field is missing.
  ASSERT_TRUE(records->write("Save", json::object()));
  EXPECT_FALSE(send("load").result);
  EXPECT_EQ(table(engine), before);
  // The game plays on from where it was.
  EXPECT_TRUE(send("ba", json::array({1, "call"})).result);
}

TEST_F(SaveGameTest, AStockNamingAForeignCardLoadsEmpty) {
  start(engine);
  ASSERT_TRUE(send("save").result);
  json tree = savedTree();
  // One unknown name costs the whole stock, not just its own entry: 33 cards become none. Hands
  // and money still load, unlike with a card in two places, which refuses the whole game.
  tree["mCardManager"]["mStockCards"][0] = "X99";
  writeTree(tree);
  PokerGameEngine loaded;
  ASSERT_TRUE(send(loaded, "load").result);
  EXPECT_TRUE(loaded.getCardManager().getStockCards().empty());
  EXPECT_EQ(loaded.getPlayerManager().save(), engine.getPlayerManager().save());
}

// A saved game the load had to change (a card it does not know left out) is
// kept aside byte for byte and the reply says so, once; entries the program
// does not know stay in the saved game when it is written back.
TEST_F(SaveGameTest, ALoadThatHadToChangeTheGameKeepsTheOriginalAndUnknownEntriesStay) {
  const std::string notice =
      "保存されたゲームの一部を読めなかったため、その部分を除いて再開します。元のファイルは別名で残してあります";
  start(engine);
  ASSERT_TRUE(send("save").result);
  json tree = savedTree();
  // Two entries the program has no field for, one at the top of the tree and one inside a seat,
  // since both levels have to carry them through load and save.
  tree["note"] = "a newer program's";
  tree["mPlayerManager"]["mPlayers"][1]["mMood"] = 3;
  struct Case {
    const char* name;
    bool spoilt;
  };
  // The process id keeps test programs that run at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("poker-save-aside-" + std::to_string(::getpid()));
  for (const Case c : {Case{"a card it does not know", true}, Case{"only entries it does not know", false}}) {
    SCOPED_TRACE(c.name);
    json stored = tree;
    if (c.spoilt) stored["mCardManager"]["mStockCards"][0] = "X99";
    // Cleared for each case, so a file set aside in the first is not counted in the second.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A real file is needed here, because the test compares the bytes of the copy set aside with
    // those of the original.
    platform::Records::install(std::make_shared<platform::FileRecords>(dir.string(), std::chrono::milliseconds(0)));
    ASSERT_TRUE(platform::Records::current().write("Save", {{"save1", stored}}));
    std::ifstream in(dir / "Save.json", std::ios::binary);
    // Read before the load, as the save further down writes the file anew.
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto asideFiles = [&dir] {
      std::vector<fs::path> found;
      // rfind with position 0 matches at the start of the name alone, so whatever follows the
      // prefix is left open.
      for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("Save.json.corrupt-", 0) == 0) found.push_back(entry.path());
      return found;
    };

    PokerGameEngine loaded;
    ASSERT_TRUE(send(loaded, "init").result);
    const JsonCmd load = send(loaded, "load");
    ASSERT_TRUE(load.result);
    EXPECT_EQ(std::count(load.messages.begin(), load.messages.end(), notice), c.spoilt ? 1 : 0);
    const auto aside = asideFiles();
    // ASSERT, because the spoilt case goes on to open aside[0], which must exist.
    ASSERT_EQ(aside.size(), c.spoilt ? 1U : 0U);
    if (c.spoilt) {
      std::ifstream kept(aside[0], std::ios::binary);
      EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), original);
    }

    ASSERT_TRUE(send(loaded, "save").result);
    // The save builds its tree from the loaded game, so these entries survive just if the load
    // kept them.
    const json written = platform::Records::current().read("Save")["save1"];
    EXPECT_EQ(written["note"], "a newer program's");
    EXPECT_EQ(written["mPlayerManager"]["mPlayers"][1]["mMood"], 3);
    // What was written back loads as it is: nothing more is set aside or said.
    PokerGameEngine again;
    // A new engine reads the repaired record. Had the damage been written back, the notice and a
    // further file would turn up here again.
    const JsonCmd reload = send(again, "load");
    EXPECT_TRUE(reload.result);
    EXPECT_EQ(std::count(reload.messages.begin(), reload.messages.end(), notice), 0);
    EXPECT_EQ(asideFiles().size(), aside.size());
  }
  // The fixture's own store is put back before the directory goes, so the current store does not
  // point at a deleted place.
  platform::Records::install(records);
  fs::remove_all(dir);
}

TEST_F(SaveGameTest, AGameSavedBeforeItsFirstRoundHasNoRoundData) {
  ASSERT_TRUE(send("init").result);
  ASSERT_TRUE(send("new_game", json::array({1})).result);
  ASSERT_TRUE(send("save").result);
  PokerGameEngine loaded;
  JsonCmd load = send(loaded, "load");
  // A false result does not mean here that nothing was loaded: there is no round to report, so the
  // reply has no data, but the state has been restored.
  EXPECT_FALSE(load.result);
  EXPECT_EQ(load.recvData, nullptr);
  // The restored state is usable: the next round can start.
  EXPECT_EQ(load.engineState, "wait_new_round");
  EXPECT_TRUE(send(loaded, "new_round", json::array({2})).result);
}

// A new game keeps the figures of the round it broke off until its own first
// round: seats that had folded at a larger table are no reason to refuse it.
TEST_F(SaveGameTest, ANewGameAtASmallerTableSavedBeforeItsFirstRoundLoads) {
  ASSERT_TRUE(send("setS", json::array({"playerNum", 8})).result);
  start(engine);
  // Five of eight seats fold, which is more than the two seats of the next game. A check of folded
  // seats against table size would therefore refuse the record.
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(send("ba", json::array({engine.getPlayerManager().getTurnId(), "fold"})).result);
  ASSERT_TRUE(send("setS", json::array({"playerNum", 2})).result);
  ASSERT_TRUE(send("new_game", json::array({9})).result);
  ASSERT_EQ(engine.getPlayerManager().getPlayersNum(), 2);
  ASSERT_TRUE(send("save").result);
  PokerGameEngine loaded;
  ASSERT_TRUE(send(loaded, "init").result);
  // The state is checked and not the result, because a load before the first round reports false
  // even when it restores the game.
  EXPECT_EQ(send(loaded, "load").engineState, "wait_new_round");
  EXPECT_EQ(table(loaded), table(engine));
  EXPECT_TRUE(send(loaded, "new_round", json::array({2})).result);
}

TEST_F(SaveGameTest, AFailedWriteIsReportedAndChangesNothing) {
  start(engine);
  ASSERT_TRUE(send("save").result);
  const json stored = savedTree();
  // One more action makes the game in memory differ from the stored one, so the checks below can
  // tell an untouched record from a rewritten one.
  ASSERT_TRUE(send("ba", json::array({0, "check"})).result);
  const json before = table(engine);
  // From here on the store refuses writes. The engine must report that, and neither the table nor
  // the earlier record may change.
  records->failWrites = true;
  JsonCmd save = send("save");
  EXPECT_FALSE(save.result);
  EXPECT_EQ(save.messages, Strings{"NG,the saved game could not be written"});
  EXPECT_EQ(table(engine), before);
  EXPECT_EQ(savedTree(), stored);
}

TEST_F(SaveGameTest, AFinishedGameLoadsWithItsRanking) {
  send("setR", json::array({"nR", 1}));
  start(engine);
  // Betting rounds are checked through, and in any other state the seat to act exchanges nothing,
  // given as an empty string. A state that takes no exchange fails the ASSERT, and the guard
  // bounds the loop.
  for (int guard = 0; guard < 40 && engine.getState() != PokerGameEngine::STATE_GAME_END; ++guard) {
    if (engine.getState() == PokerGameEngine::STATE_WAIT_BETTING) {
      checkRound(engine);
    } else {
      ASSERT_TRUE(send("change", json::array({engine.getPlayerManager().getTurnId(), ""})).result);
    }
  }
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_GAME_END);
  ASSERT_TRUE(send("save").result);
  PokerGameEngine loaded;
  JsonCmd load = send(loaded, "load");
  ASSERT_TRUE(load.result);
  EXPECT_EQ(load.engineState, "game_end");
  EXPECT_EQ(loaded.getPlayerManager().getRankIds(), engine.getPlayerManager().getRankIds());
  const auto info = RecvDataLoad::get(load.recvData)->gameInfo();
  // The ranking is optional in the reply, so its presence is asserted before it is read.
  ASSERT_TRUE(info->rankIds.has_value());
  EXPECT_EQ(*info->rankIds, engine.getPlayerManager().getRankIds());
  EXPECT_EQ(info->winnerListIds, engine.getPlayerManager().getWinnerPlayerIds());
  // The next game starts from the loaded one.
  EXPECT_TRUE(send(loaded, "new_game", json::array({9})).result);
}

TEST(MemoryRecordsRewrite, AReadGivesExactlyTheLastRecordWritten) {
  // Rewrites of the same shape are applied in place; every other change replaces the record.
  const std::vector<json> writes = {
      {{"a", 1}, {"b", {{"c", 2}, {"d", "x"}}}},
      {{"a", 2}, {"b", {{"c", 3.5}, {"d", "y"}}}},
      {{"a", 2}, {"b", {{"c", 3.5}, {"e", "y"}}}},
      {{"a", json::array({1, 2})}, {"b", json::object()}},
      {{"a", json::array({3})}, {"b", nullptr}},
      {{"a", 1}},
      json::object(),
  };
  // One store takes the writes in turn, so each has the former record to get rid of. The third has
  // as many keys as the second, but "e" in place of "d": matching by count alone would leave "d"
  // behind. Later ones shorten an array, turn an object into null and drop a key.
  platform::MemoryRecords records;
  for (const json& record : writes) {
    ASSERT_TRUE(records.write("Save", record));
    EXPECT_EQ(records.read("Save"), record);
  }
}

}  // namespace
}  // namespace poker
