/*
 * Checks how the engine takes a command from receipt to reply: which state admits it, what its
 * handler adds, and what is refused before a handler runs. A JsonCmd is request and reply in one;
 * sendCmd() appends messages to the command being handled, which also ends up with the result, the
 * state and, where asked for, the prompt of that state. Some tests register handlers with
 * setHandler() that send further commands, throw or replace themselves. The last two also enter
 * through text, with recvCmdStr() and recvLine().
 */
#include "playingcards/PokerGameEngine.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "playingcards/EngineConsole.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"

namespace poker {
namespace {

using nlohmann::json;

class PokerGameEngineTest : public test::FreshStores {
 protected:
  // Sends "probe", whose handler sends `inner` to the same engine and then logs "after".
  JsonCmd sendWhileHandling(JsonCmd& inner, bool prompt) {
    // The handler stays registered and refers to inner, so inner has to outlive any later "probe".
    // Its return value becomes the outer result, and prompt asks for the state's prompt in the
    // reply.
    engine.setHandler(
        "probe",
        [&](JsonCmd&) {
          engine.recvCmd(inner);
          engine.sendCmd("after");
          return true;
        },
        prompt);
    return send("probe");
  }
  JsonCmd send(const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd;
  }

  PokerGameEngine engine;
};

class CapturingConsole final : public EngineConsole {
 public:
  void print(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST_F(PokerGameEngineTest, InitMovesToWaitNewGameOnce) {
  EXPECT_EQ(engine.getState(), PokerGameEngine::STATE_WAIT_INIT);
  const JsonCmd first = send("init");
  EXPECT_TRUE(first.result);
  EXPECT_EQ(first.engineState, "wait_new_game");
  EXPECT_EQ(first.messages, std::vector<std::string>{"ポーカー ver 1.0"});
  EXPECT_EQ(first.prompts, std::vector<std::string>{"ゲーム開始待ち"});
  EXPECT_EQ(first.recvData, nullptr);

  // A refusal by state still carries the current state and its prompt, and its message names both
  // the actual and the required state.
  const JsonCmd second = send("init");
  EXPECT_FALSE(second.result);
  EXPECT_EQ(second.engineState, "wait_new_game");
  EXPECT_EQ(second.messages, std::vector<std::string>{"command error. state:wait_new_game enable state:wait_init"});
  EXPECT_EQ(second.prompts, std::vector<std::string>{"ゲーム開始待ち"});
}

TEST_F(PokerGameEngineTest, InitShowsTheCatalogueName) {
  // The engine already exists at this point, so the English name appears only if it is looked up
  // while init is handled, not at construction.
  GetText::i().init("en");
  EXPECT_EQ(send("init").messages, std::vector<std::string>{"Poker ver 1.0"});
}

TEST_F(PokerGameEngineTest, EndActsInEveryState) {
  JsonCmd end = send("end");
  EXPECT_TRUE(end.result);
  EXPECT_EQ(end.engineState, "end");
  EXPECT_EQ(end.messages, std::vector<std::string>{"ENDメッセージを受け取りました。"});
  EXPECT_TRUE(end.prompts.empty());
  // No prompt in "end"; an init is refused there.
  EXPECT_FALSE(send("init").result);
  EXPECT_TRUE(send("end").result);
}

TEST_F(PokerGameEngineTest, CanSelectIsTrueWhateverTheStateAndParameters) {
  // The rounds cover wait_init, wait_new_game and end, because the send at the bottom issues init
  // after the first round and end after the second.
  for (int step = 0; step < 3; ++step) {
    for (const json& params : {json(), json::array({"S01"}), json::array({"S01", "S02 S03"})}) {
      const JsonCmd cmd = send("cS", params);
      EXPECT_TRUE(cmd.result);
      auto reply = RecvDataCanSelect::get(cmd.recvData);
      ASSERT_NE(reply, nullptr);
      EXPECT_TRUE(reply->canSelect);
      EXPECT_TRUE(cmd.prompts.empty());
    }
    send(step == 0 ? "init" : "end");
  }
}

TEST_F(PokerGameEngineTest, CardSuitOrdersAreSHDC) {
  const JsonCmd cmd = send("gcso");
  EXPECT_TRUE(cmd.result);
  auto reply = RecvDataGetCardSuitOrders::get(cmd.recvData);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->suits, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(cmd.messages, std::vector<std::string>{"Get Card Suit Order: SHDC"});
  EXPECT_TRUE(cmd.prompts.empty());
}

TEST_F(PokerGameEngineTest, UnrecognisedNamesFailWithThePrompt) {
  send("init");
  // INIT and getr show that names must match in case. The last entry is not valid UTF-8 and must
  // still get the ordinary refusal.
  for (const char* name : {"turn", "error", "message", "json", "", "INIT", "getr", "nosuch", "\xff\xfe"}) {
    const JsonCmd cmd = send(name);
    EXPECT_FALSE(cmd.result) << name;
    EXPECT_EQ(cmd.engineState, "wait_new_game") << name;
    EXPECT_EQ(cmd.messages, std::vector<std::string>{"コマンドエラー！"}) << name;
    EXPECT_EQ(cmd.prompts, std::vector<std::string>{"ゲーム開始待ち"}) << name;
    EXPECT_EQ(cmd.recvData, nullptr) << name;
  }
  // Before "init" the state has no prompt.
  PokerGameEngine fresh;
  JsonCmd cmd = JsonCmd::create("nosuch");
  fresh.recvCmd(cmd);
  EXPECT_TRUE(cmd.prompts.empty());
}

TEST_F(PokerGameEngineTest, CommandArrivingWhileAnotherIsHandledIsRefusedAsBusy) {
  // Since inner is not marked immediate, it comes back failed and otherwise empty, and the busy
  // notice goes to the command being handled. The notice precedes "after" because the handler
  // calls recvCmd() first.
  JsonCmd inner = JsonCmd::create("init");
  const JsonCmd outer = sendWhileHandling(inner, false);
  EXPECT_FALSE(inner.result);
  EXPECT_TRUE(inner.engineState.empty());
  EXPECT_TRUE(inner.messages.empty());
  EXPECT_TRUE(inner.prompts.empty());
  EXPECT_TRUE(outer.result);
  EXPECT_EQ(outer.engineState, "wait_init");
  EXPECT_EQ(outer.messages, (std::vector<std::string>{"コマンド処理中", "after"}));
  // The refused init changed nothing.
  EXPECT_EQ(engine.getState(), "wait_init");
}

TEST_F(PokerGameEngineTest, ImmediateCommandRunsNestedAndHandsTheEnvelopeBack) {
  JsonCmd inner = JsonCmd::create("init");
  inner.immediate = true;
  const JsonCmd outer = sendWhileHandling(inner, true);
  EXPECT_TRUE(inner.result);
  EXPECT_EQ(inner.engineState, "wait_new_game");
  EXPECT_EQ(inner.messages, std::vector<std::string>{"ポーカー ver 1.0"});
  // "after" has to land in outer although inner was handled in between, so the engine must return
  // to the interrupted command when the nested one ends. The prompt belongs to wait_new_game, the
  // state inner moved to, so it is chosen after the handler has run.
  EXPECT_EQ(outer.messages, std::vector<std::string>{"after"});
  EXPECT_EQ(outer.prompts, std::vector<std::string>{"ゲーム開始待ち"});
  // Nothing is left in progress afterwards.
  EXPECT_TRUE(send("gcso").result);
}

TEST_F(PokerGameEngineTest, HandlerThatThrowsFailsTheCommandAndLeavesNothingInProgress) {
  engine.setHandler(
      "boom",
      [](JsonCmd& cmd) -> bool {
        // Data set before the throw must not reach the sender: the reply is expected to have a
        // null recvData.
        cmd.recvData = std::make_shared<RecvDataGetRule>();
        throw std::runtime_error("seat missing");
      },
      true);
  // An int is not a std::exception and has no text to quote, yet the command must still fail with
  // one message.
  engine.setHandler(
      "boom2", [](JsonCmd&) -> bool { throw 42; }, false);

  const JsonCmd boom = send("boom");
  EXPECT_FALSE(boom.result);
  EXPECT_EQ(boom.engineState, "wait_init");
  EXPECT_EQ(boom.recvData, nullptr);
  ASSERT_EQ(boom.messages.size(), 1u);
  EXPECT_NE(boom.messages[0].find("seat missing"), std::string::npos);
  EXPECT_NE(boom.messages[0].find("boom"), std::string::npos);

  const JsonCmd boom2 = send("boom2");
  EXPECT_FALSE(boom2.result);
  EXPECT_EQ(boom2.messages.size(), 1u);

  // The next command is not refused as busy.
  const JsonCmd init = send("init");
  EXPECT_TRUE(init.result);
  EXPECT_EQ(init.messages, std::vector<std::string>{"ポーカー ver 1.0"});
}

TEST_F(PokerGameEngineTest, HandlerMayReplaceItsOwnEntry) {
  int calls = 0;
  engine.setHandler(
      "once",
      [&](JsonCmd&) {
        ++calls;
        // A callable must not be destroyed while it still uses its captures, so the engine has to
        // keep this one alive although its entry changes. The null handler makes the name
        // unrecognised from the next command on.
        engine.setHandler("once", nullptr, false);
        return true;
      },
      false);
  EXPECT_TRUE(send("once").result);
  const JsonCmd again = send("once");
  EXPECT_FALSE(again.result);
  EXPECT_EQ(again.messages, std::vector<std::string>{"コマンドエラー！"});
  EXPECT_EQ(calls, 1);
}

TEST_F(PokerGameEngineTest, StateTestReportsOnlyWhenAsked) {
  JsonCmd cmd = JsonCmd::create("probe");
  engine.setHandler(
      "probe",
      [&](JsonCmd&) {
        // Only the third check leaves a message: the first is told to stay silent and the second
        // matches the state. The third one's false is also what fails the command.
        EXPECT_FALSE(engine.checkValidCmd(PokerGameEngine::STATE_WAIT_CHANGE, false));
        EXPECT_TRUE(engine.checkValidCmd(PokerGameEngine::STATE_WAIT_INIT));
        return engine.checkValidCmd(PokerGameEngine::STATE_WAIT_BETTING);
      },
      false);
  engine.recvCmd(cmd);
  EXPECT_FALSE(cmd.result);
  EXPECT_EQ(cmd.messages, std::vector<std::string>{"command error. state:wait_init enable state:wait_betting"});
  // Between commands a message has nowhere to go.
  engine.sendCmd("lost");
}

TEST_F(PokerGameEngineTest, ConsoleEntryPrintsMessagesAndPrompts) {
  engine.recvCmdStr("init", "");
  EXPECT_EQ(engine.getState(), "wait_init") << "without a console nothing happens";

  auto console = std::make_shared<CapturingConsole>();
  EngineConsole::install(console);
  engine.recvCmdStr("init", "");
  engine.recvCmdStr("getR", "nR");
  // The space splits this text into two parameters. getR refuses them without a message, so the
  // console line "NG,getR failed" stands in for one.
  engine.recvCmdStr("getR", "nR extra");
  engine.recvCmdStr("cS", "");
  engine.recvCmdStr("resetR", "");
  // The console is removed before the comparison so that it does not stay installed for later
  // tests; the local pointer keeps the captured lines.
  EngineConsole::install(nullptr);
  // A command with nothing to say still answers with one line.
  EXPECT_EQ(console->lines,
            (std::vector<std::string>{"[e] ポーカー ver 1.0", "[eP] ゲーム開始待ち", "[e] Get Rule: nR:10",
                                      "[e] NG,getR failed", "[e] OK {\"canSelect\":true}", "[e] OK"}));
}

TEST_F(PokerGameEngineTest, LinesAndParameterListsBeyondTheLimitsAreRefusedUnrun) {
  ASSERT_TRUE(send("init").result);
  // "setR nR 7" is 9 bytes, so the padding brings the line to exactly 4096, the longest one taken.
  // The trailing spaces do not count as parameters.
  const std::string longest = "setR nR 7" + std::string(PokerGameEngine::MAX_LINE_BYTES - 9, ' ');
  ASSERT_EQ(longest.size(), PokerGameEngine::MAX_LINE_BYTES);
  EXPECT_TRUE(engine.recvLine(longest).result);
  EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 7);

  // This prefix is 10 bytes, and 10 + 4087 = 4097 is one past the limit. The line is refused
  // whole, not cut short, so the rule stays at 7.
  const JsonCmd tooLong = engine.recvLine("setR nR 5 " + std::string(PokerGameEngine::MAX_LINE_BYTES - 9, 'x'));
  EXPECT_FALSE(tooLong.result);
  EXPECT_EQ(tooLong.messages, std::vector<std::string>{"NG,line too long: at most 4096 bytes are taken"});
  EXPECT_EQ(tooLong.engineState, "wait_new_game");
  EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 7);

  // "gpi" answers one record per id: the list it takes is bounded.
  json ids = json::array();
  // The limit counts entries, not different ids, so repeating 0 is enough: 64 pass, and the 65th
  // fails the command without partial data.
  for (std::size_t i = 0; i < PokerGameEngine::MAX_PARAMS; ++i)
    ids.push_back(0);
  EXPECT_TRUE(send("gpi", ids).result);
  ids.push_back(0);
  const JsonCmd tooMany = send("gpi", ids);
  EXPECT_FALSE(tooMany.result);
  EXPECT_EQ(tooMany.recvData, nullptr);
  EXPECT_EQ(tooMany.messages, std::vector<std::string>{"NG,too many parameters: at most 64 are taken"});
}

}  // namespace
}  // namespace poker
