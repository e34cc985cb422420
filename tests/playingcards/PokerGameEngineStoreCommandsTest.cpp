/*
 * Sends text commands to a poker engine and checks what comes back in the reply and what ends up
 * in the rule, setting, extra and score stores. A command goes in through the fixture's send(),
 * the engine fills the reply into the same object, and the test then reads the result flag,
 * messages and recvData. The stores are reached directly through their i() accessors as well, so a
 * value set by command can be confirmed in memory and a value set in memory can be read by
 * command. Several tests also watch the record store behind them, through its list of writes and a
 * switch that makes writes fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/json/recvData/RecvDataGetExtra.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"

namespace poker {
namespace {

using nlohmann::json;
using Lines = std::vector<std::string>;

class PokerGameEngineStoreCommandsTest : public test::FreshStores {
 protected:
  // The engine writes its answer into the command it is given, so the returned copy carries both
  // the request and the reply. One engine serves a whole test, so its state carries over from one
  // send to the next. With params left out the command gets a JSON null, not an empty array.
  JsonCmd send(const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd;
  }
  PokerGameEngine engine;
};

TEST_F(PokerGameEngineStoreCommandsTest, GetCommandsReplyWithTheValue) {
  // No test step has set nR yet, so 10 is its starting value; later tests rely on the same number
  // after a reset.
  JsonCmd rule = send("getR", json::array({"nR"}));
  EXPECT_TRUE(rule.result);
  EXPECT_EQ(RecvDataGetRule::get(rule.recvData)->value, 10);
  EXPECT_EQ(rule.messages, Lines{"Get Rule: nR:10"});
  EXPECT_TRUE(rule.prompts.empty());

  JsonCmd setting = send("getS", json::array({"auPass"}));
  EXPECT_EQ(RecvDataGetSetting::get(setting.recvData)->value, 0);
  EXPECT_EQ(setting.messages, Lines{"Get Setting: auPass:OFF"});

  // The value goes straight into the store, bypassing the engine, which shows that the get command
  // reads the store itself. The value 1 is printed as ON here, while recvData still carries the
  // number.
  ASSERT_TRUE(Extra::i().set(Extra::COACH, 1));
  JsonCmd extra = send("getX", json::array({"coach"}));
  EXPECT_EQ(RecvDataGetExtra::get(extra.recvData)->value, 1);
  EXPECT_EQ(extra.messages, Lines{"Get Extra: coach:ON"});

  // Scores are held as floating-point numbers, yet a whole value is listed without decimals:
  // 4100.0 is printed as 4100.
  ASSERT_TRUE(Score::i().set("mGScore", 4100));
  JsonCmd score = send("getSc", json::array({"mGScore"}));
  EXPECT_DOUBLE_EQ(RecvDataGetScore::get(score.recvData)->value, 4100.0);
  EXPECT_EQ(score.messages, Lines{"Get Score: mGScore:4100"});

  // A key no store defines reads as 0 and still succeeds.
  for (const char* cmd : {"getR", "getS", "getX", "getSc"}) {
    JsonCmd unknown = send(cmd, json::array({"zz"}));
    EXPECT_TRUE(unknown.result) << cmd;
    ASSERT_NE(unknown.recvData, nullptr) << cmd;
    EXPECT_EQ(unknown.recvData->to_json()["value"], 0) << cmd;
  }
}

TEST_F(PokerGameEngineStoreCommandsTest, GetCommandsWithoutExactlyOneKeyFailSilently) {
  for (const char* cmd : {"getR", "getS", "getX", "getSc"}) {
    // No key at all and one key too many: both must fail with neither a message nor recvData,
    // unlike the set commands, which answer with an error text.
    for (const json& params : {json(), json::array({"nR", "x"})}) {
      const JsonCmd reply = send(cmd, params);
      EXPECT_FALSE(reply.result) << cmd;
      EXPECT_TRUE(reply.messages.empty()) << cmd;
      EXPECT_EQ(reply.recvData, nullptr) << cmd;
    }
  }
}

TEST_F(PokerGameEngineStoreCommandsTest, SetCommandsReportEachOutcome) {
  struct Case {
    const char* cmd;
    json params;
    bool result;
    Lines messages;
  };
  // The rows run in order against the same stores, so their order matters. Setting a value the
  // store already holds is refused with the same message as an unknown key: after "5" succeeds for
  // nR, a numeric 5 is refused, "10" is accepted because it differs, and the second playerNum "6"
  // fails. Text that is not a whole number, is out of range or comes in the wrong count gets the
  // parameter error instead.
  const Case cases[] = {
      {"setR", json::array({"nR", "5"}), true, {"ルール設定成功！\nnR:5"}},
      {"setR", json::array({"nR", 5}), false, {"設定失敗。ルールがありません:nR"}},
      {"setR", json::array({"nR", "10"}), true, {"ルール設定成功！\nnR:10"}},
      {"setR", json::array({"zz", "1"}), false, {"設定失敗。ルールがありません:zz"}},
      {"setR", json::array({"nJoker", "0"}), true, {"ルール設定成功！\nnJoker:OFF"}},
      {"setR", json::array({"nR"}), false, {"パラメータ異常"}},
      {"setR", json::array({"nR", "5", "6"}), false, {"パラメータ異常"}},
      {"setR", json::array({"nR", "abc"}), false, {"パラメータ異常"}},
      {"setR", json::array({"nR", "99999999999999999999"}), false, {"パラメータ異常"}},
      {"setR", json::array({"nR", "4.5"}), false, {"パラメータ異常"}},
      {"setS", json::array({"playerNum", "6"}), true, {"設定成功！\nplayerNum:6"}},
      {"setS", json::array({"playerNum", "6"}), false, {"設定失敗。Keyがありません:playerNum"}},
      {"setS", json::array({"zz", "6"}), false, {"設定失敗。Keyがありません:zz"}},
      {"setS", json(), false, {"パラメータ異常"}},
      {"setX", json::array({"aidShowdown", "1"}), true, {"設定成功！\naidShowdown:ON"}},
      {"setX", json::array({"aidShowdown", "1"}), false, {"設定失敗。Keyがありません:aidShowdown"}},
      {"setX", json::array({"aidSort", "2"}), false, {"パラメータ異常"}},
      {"setX", json::array({"aidSort", "-1"}), false, {"パラメータ異常"}},
      {"setX", json::array({"zz", "1"}), false, {"設定失敗。Keyがありません:zz"}},
      {"setX", json::array({"coach"}), false, {"パラメータ異常"}},
      // The coach's counts take any count, and a count of 1 is no "ON".
      {"setX", json::array({"coachBest", "12"}), true, {"設定成功！\ncoachBest:12"}},
      {"setX", json::array({"coachRated", "1"}), true, {"設定成功！\ncoachRated:1"}},
      {"setX", json::array({"coachBest", "-1"}), false, {"パラメータ異常"}},
      {"setSc", json::array({"gWinRate", "2500"}), true, {"設定成功！\ngWinRate:2500"}},
      {"setSc", json::array({"gWinRate", 2500.0}), false, {"設定失敗。Keyがありません:gWinRate"}},
      {"setSc", json::array({"gWinRate", "2.5"}), false, {"パラメータ異常"}},
      {"setSc", json::array({"gWinRate", "1e300"}), false, {"パラメータ異常"}},
      {"setSc", json::array({"gWinRate", "nan"}), false, {"パラメータ異常"}},
      {"setSc", json::array({"gWinRate"}), false, {"パラメータ異常"}},
  };
  for (const auto& c : cases) {
    const JsonCmd reply = send(c.cmd, c.params);
    const std::string what = std::string(c.cmd) + " " + c.params.dump();
    EXPECT_EQ(reply.result, c.result) << what;
    EXPECT_EQ(reply.messages, c.messages) << what;
    EXPECT_TRUE(reply.prompts.empty()) << what;
  }
  // The final values show that refused rows changed nothing: nR keeps the 10 of its last
  // successful row despite the five failing nR rows after it, and aidSort is still 0 after "2" and
  // "-1".
  EXPECT_EQ(Rule::i().get("nR"), 10);
  EXPECT_EQ(Rule::i().get("nJoker"), 0);
  EXPECT_EQ(Setting::i().get("playerNum"), 6);
  EXPECT_EQ(Extra::i().get("aidShowdown"), 1);
  EXPECT_EQ(Extra::i().get("aidSort"), 0);
  EXPECT_EQ(Score::i().get("gWinRate"), 2500.0);
}

TEST_F(PokerGameEngineStoreCommandsTest, ResetAndListCommands) {
  // One value in each of the four stores is moved off its default, so that the resets below have
  // something to undo.
  send("setR", json::array({"bet", "200"}));
  send("setS", json::array({"gSpeed", "300"}));
  send("setSc", json::array({"fstNum", "3"}));
  send("setX", json::array({"aidDraws", "1"}));

  // A listing comes back as one message holding the whole text, not one message per key. The
  // search for "bet:200\n" includes the line end, so a longer number starting with 200 would not
  // match.
  const JsonCmd list = send("listR");
  EXPECT_TRUE(list.result);
  EXPECT_EQ(list.messages, Lines{Rule::i().printList()});
  EXPECT_NE(list.messages[0].find("bet:200\n"), std::string::npos);

  for (const char* cmd : {"resetR", "resetS", "resetX", "resetSc"}) {
    const JsonCmd reset = send(cmd);
    EXPECT_TRUE(reset.result) << cmd;
    EXPECT_TRUE(reset.messages.empty()) << cmd;
    EXPECT_TRUE(reset.prompts.empty()) << cmd;
  }
  // The values return to their defaults, for example bet from 200 to 100 and gSpeed from 300 to
  // 100.
  EXPECT_EQ(Rule::i().get("bet"), 100);
  EXPECT_EQ(Setting::i().get("gSpeed"), 100);
  EXPECT_EQ(Score::i().get("fstNum"), 0.0);
  EXPECT_EQ(Extra::i().get("aidDraws"), 0);
  EXPECT_EQ(send("listX").messages, Lines{Extra::i().printList()});
  EXPECT_EQ(send("listS").messages, Lines{Setting::i().printList()});
  EXPECT_EQ(send("listSc").messages, Lines{Score::i().printList()});
}

TEST_F(PokerGameEngineStoreCommandsTest, StoreCommandsActInEveryState) {
  // The engine is put in its end state first. The store commands must still work there and must
  // not move it to another state.
  send("end");
  EXPECT_TRUE(send("setR", json::array({"ante", "75"})).result);
  EXPECT_TRUE(send("getR", json::array({"ante"})).result);
  EXPECT_EQ(engine.getState(), "end");
}

TEST_F(PokerGameEngineStoreCommandsTest, EachCommandWritesAChangedRecordOnce) {
  // Emptying the log first keeps earlier writes out of the comparison. A reset must then write its
  // own record exactly once, and a get must write nothing.
  records->writes.clear();
  send("resetSc");
  EXPECT_EQ(records->writes, Lines{"Score"});
  records->writes.clear();
  send("getR", json::array({"nR"}));
  EXPECT_TRUE(records->writes.empty());
}

// The app follows the desktop for reduceMotion until the player sets it; the
// mark is kept in the record, beside the values, out of the listing.
TEST_F(PokerGameEngineStoreCommandsTest, SettingAnOptionMarksItChosenUntilAReset) {
  // The listing taken before any change is the baseline: it must stay the same when only a mark is
  // added, and must return after the reset.
  const std::string listed = Extra::i().printList();
  EXPECT_FALSE(Extra::i().isChosen(Extra::REDUCE_MOTION));
  // Two ways to be refused: a value outside the option's range, and a key without a value. Neither
  // may leave a mark.
  send("setX", json::array({"upright", 5}));
  send("setX", json::array({"upright"}));
  EXPECT_FALSE(Extra::i().isChosen(Extra::UPRIGHT)) << "a refused change is no choice";

  records->writes.clear();
  // reduceMotion is already 0, so the value does not change, but the new mark does, and that alone
  // must cause a write. The listing compared below stays equal to the baseline for the same
  // reason.
  send("setX", json::array({"reduceMotion", 0}));
  EXPECT_TRUE(Extra::i().isChosen(Extra::REDUCE_MOTION)) << "its own value again is a choice too";
  EXPECT_EQ(records->writes, Lines{"Extra"});
  EXPECT_FALSE(Extra::i().isChosen(Extra::UPRIGHT));
  EXPECT_EQ(Extra::i().printList(), listed);

  records->writes.clear();
  send("setX", json::array({"reduceMotion", 1}));
  EXPECT_EQ(records->writes, Lines{"Extra"}) << "one write with the value and the mark";
  // After the reload, the checks rest on what was written to the record rather than on what the
  // earlier command left in memory.
  Extra::reload();
  EXPECT_TRUE(Extra::i().isChosen(Extra::REDUCE_MOTION)) << "kept in the record";
  EXPECT_TRUE(Extra::i().isOn(Extra::REDUCE_MOTION));

  // A reset clears the mark together with the value, so the option counts as not chosen again.
  send("resetX");
  EXPECT_FALSE(Extra::i().isChosen(Extra::REDUCE_MOTION));
  EXPECT_EQ(Extra::i().printList(), listed);
}

// A change whose record is not written is no success: the reply says the
// value holds for this run only, and the value is there in memory.
TEST_F(PokerGameEngineStoreCommandsTest, AChangeThatIsNotWrittenSaysItIsNotKept) {
  // The text before the last colon is the engine's notice; the part after it is the reason given
  // by the record store.
  const std::string notKept = "NG,変更を保存できません。この実行の間だけ有効です: the record store refused the write";
  struct Case {
    const char* cmd;
    json params;
    // Tells whether the change took effect in memory even though its record was refused.
    std::function<bool()> inMemory;
  };
  // The set rows come before the resets so that a reset has a changed value to undo: nR goes to 7
  // and then back to 10. No setX row precedes resetX, so only its reply is checked.
  const std::vector<Case> cases = {
      {"setR", json::array({"nR", "7"}), [] { return Rule::i().get("nR") == 7; }},
      {"setS", json::array({"gSpeed", "300"}), [] { return Setting::i().get("gSpeed") == 300; }},
      {"setSc", json::array({"mGScore", "4100"}), [] { return Score::i().get("mGScore") == 4100; }},
      {"resetR", nullptr, [] { return Rule::i().get("nR") == 10; }},
      {"resetS", nullptr, [] { return Setting::i().get("gSpeed") != 300; }},
      {"resetSc", nullptr, [] { return Score::i().get("mGScore") == 0; }},
      {"resetX", nullptr, [] { return true; }},
  };
  records->failWrites = true;
  for (const Case& c : cases) {
    const JsonCmd reply = send(c.cmd, c.params);
    EXPECT_FALSE(reply.result) << c.cmd;
    EXPECT_EQ(reply.messages, Lines{notKept}) << c.cmd;
    EXPECT_TRUE(c.inMemory()) << c.cmd;
  }
  // This command is not in the table above, and it must still succeed while writes are refused.
  EXPECT_TRUE(send("gcso").result);
  // Once the store takes writes again, so does a change.
  records->failWrites = false;
  // Reading the record rather than the store shows that the value really reached it.
  EXPECT_TRUE(send("setR", json::array({"nR", "5"})).result);
  EXPECT_EQ(records->read("Rule")["mDic"]["nR"], 5);
}

// Statistics the round end could not write: the round is played all the
// same, and its reply says they are not kept.
TEST_F(PokerGameEngineStoreCommandsTest, ARoundWhoseStatisticsAreNotWrittenSaysSo) {
  ASSERT_TRUE(send("init").result);
  ASSERT_TRUE(send("new_game", json::array({5})).result);
  ASSERT_TRUE(send("new_round", json::array({7})).result);
  // Failing starts only after the round has begun, so the three commands above can still write
  // normally.
  records->failWrites = true;
  JsonCmd last;
  // The command sent depends on the state the engine waits in. The limit of 200 steps stops a
  // round that never ends from hanging the test; the state check after the loop then fails
  // instead.
  for (int i = 0; i < 200 && engine.getState() != PokerGameEngine::STATE_ROUND_END &&
                  engine.getState() != PokerGameEngine::STATE_GAME_END;
       ++i) {
    last = send(engine.getState() == PokerGameEngine::STATE_WAIT_ANTE      ? "ante"
                : engine.getState() == PokerGameEngine::STATE_WAIT_BETTING ? "ba"
                                                                           : "change");
    ASSERT_TRUE(last.result) << last.cmd;
  }
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_ROUND_END);
  ASSERT_FALSE(last.messages.empty());
  // The notice must be the last message, after whatever else the closing reply reports about the
  // round.
  EXPECT_EQ(last.messages.back(),
            "NG,変更を保存できません。この実行の間だけ有効です: the record store refused the write");
}

TEST_F(PokerGameEngineStoreCommandsTest, EnginesShareTheStores) {
  // One engine sets the rule and the fixture's engine reads it back, so the value has to live
  // outside both.
  PokerGameEngine optionScreen;
  JsonCmd set = JsonCmd::create("setR", json::array({"nR", "3"}));
  optionScreen.recvCmd(set);
  EXPECT_EQ(RecvDataGetRule::get(send("getR", json::array({"nR"})).recvData)->value, 3);
}

}  // namespace
}  // namespace poker
