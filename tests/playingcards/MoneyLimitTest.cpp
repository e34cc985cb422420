#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/UniformRandom.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"

namespace poker {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// The money of one table: every seat's game score and the pot.
struct Money {
  std::vector<std::int32_t> scores;
  std::int32_t pot = 0;
  // Compares every score and the pot, so one comparison shows that a refused command moved
  // nothing.
  bool operator==(const Money&) const = default;
};

class MoneyLimitTest : public test::FreshStores {
 protected:
  void SetUp() override {
    FreshStores::SetUp();
    // The fixed seed makes a run repeatable. TearDown takes the source out again before the base
    // class cleans up, so it does not reach other tests.
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(7));
  }
  void TearDown() override {
    platform::UniformRandom::install(nullptr);
    FreshStores::TearDown();
  }

  JsonCmd send(const std::string& name, const json& params = nullptr) { return send(engine, name, params); }
  // Takes the engine as an argument because the loading tests send commands to a second engine.
  static JsonCmd send(PokerGameEngine& e, const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    e.recvCmd(cmd);
    return cmd;
  }
  // Game seed 5 makes seat 3 the dealer, so seat 0 acts first.
  void start() {
    ASSERT_TRUE(send("init").result);
    ASSERT_TRUE(send("new_game", json::array({5})).result);
    ASSERT_TRUE(send("new_round", json::array({12345})).result);
    ASSERT_TRUE(send("ante").result);
    ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_WAIT_BETTING);
  }
  Money money() const {
    Money m;
    for (const auto& p : engine.getPlayerManager().getPlayers())
      m.scores.push_back(p->getGameScore());
    m.pot = engine.getPlayerManager().getBot();
    return m;
  }
  int turn() const { return engine.getPlayerManager().getTurnId(); }

  PokerGameEngine engine;
};

TEST_F(MoneyLimitTest, AmountsBeyondWhatAGameHoldsAreRefusedAndChangeNothing) {
  start();
  const Money before = money();
  // 268435456 is 2 to the power of 28 and is already too much, though it fits 32 bits. 99999999999
  // and 1e300 do not fit and must be refused, not wrapped or cut to something legal.
  for (const char* amount : {"2147483647", "268435456", "99999999999", "1e300"}) {
    // The bet names the seat on turn, so a wrong turn can't be the reason for the refusal.
    JsonCmd bet = send("ba", json::array({turn(), "bet", amount}));
    EXPECT_FALSE(bet.result) << amount;
    EXPECT_EQ(bet.messages, Strings{"パラメータ異常"}) << amount;
    EXPECT_EQ(money(), before) << amount;
  }
  // The largest amount a game holds is a bet like any other.
  EXPECT_TRUE(send("ba", json::array({turn(), "bet", PlayerManager::MONEY_MAX})).result);

  // The money rules take no amount beyond it either, nor a negative stake.
  struct Case {
    const char* key;
    std::int64_t value;
    bool accepted;
  };
  // Only gIm may be negative, down to minus the limit. The 1LL makes the sum 64 bits wide,
  // matching the field that holds it.
  const std::vector<Case> rules = {
      {"ante", 2147483647, false},
      {"ante", -1, false},
      {"bet", PlayerManager::MONEY_MAX + 1LL, false},
      {"bet", -50, false},
      {"gIm", -2147483647, false},
      {"gIm", PlayerManager::MONEY_MAX, true},
      {"gIm", -PlayerManager::MONEY_MAX, true},
      {"ante", PlayerManager::MONEY_MAX, true},
  };
  for (const Case& c : rules) {
    // Read again for each row, since the accepted rows change the rules.
    const std::int32_t old = Rule::i().get(c.key);
    JsonCmd set = send("setR", json::array({c.key, c.value}));
    EXPECT_EQ(set.result, c.accepted) << c.key << ' ' << c.value;
    if (!c.accepted) {
      EXPECT_EQ(set.messages, Strings{"パラメータ異常"}) << c.key << ' ' << c.value;
      EXPECT_EQ(Rule::i().get(c.key), old) << c.key;
    }
  }
}

// Raise after raise, each within the limit: the one that would let the pot
// (once every seat calls) leave 32 bits is refused, and the round plays to
// its end with every unit accounted for.
TEST_F(MoneyLimitTest, RaisesStopWhereThePotWouldOverflowAndMoneyIsKept) {
  // Eight seats give the largest pot, and 1000 allowed raises keep the raise count from refusing
  // first. Both are set before start() because the table is built there.
  ASSERT_TRUE(send("setS", json::array({"playerNum", 8})).result);
  ASSERT_TRUE(send("setR", json::array({"nRaise", 1000})).result);
  start();
  // The antes are already in the pot by now, so seats and pot together still hold the 24,000 they
  // started with.
  const std::int64_t total = 8 * 3000;
  const int step = 100000000;
  ASSERT_TRUE(send("ba", json::array({turn(), "bet", step})).result);
  // Eight seats calling 200,000,000 fit in 32 bits; 300,000,000 do not.
  ASSERT_TRUE(send("ba", json::array({turn(), "raise", step})).result);
  const Money before = money();
  // This would lift the level to 300,000,000. Eight seats paying that make 2,400,000,000, above
  // 2,147,483,647, while the 200,000,000 before it made 1,600,000,000.
  JsonCmd raise = send("ba", json::array({turn(), "raise", step}));
  EXPECT_FALSE(raise.result);
  EXPECT_EQ(raise.messages, Strings{"パラメータ異常"});
  EXPECT_EQ(money(), before);
  // The seat's own strategy, wanting to raise, stays in by calling instead.
  ASSERT_TRUE(send("setR", json::array({"bet", step})).result);
  // Without parameters the seat plays by its strategy. The bet rule was just set to 100,000,000,
  // so its own raise would be as large as the one refused above.
  JsonCmd own = send("ba");
  ASSERT_TRUE(own.result);
  const auto reply = RecvDataBettingAction::get(own.recvData);
  ASSERT_NE(reply, nullptr);
  EXPECT_NE(reply->action, "raise");
  EXPECT_NE(reply->action, "bet");
  // Calls don't lift the level, so the loop ends once the remaining seats have answered.
  while (engine.getState() == PokerGameEngine::STATE_WAIT_BETTING)
    ASSERT_TRUE(send("ba", json::array({turn(), "call"})).result);
  const Money after = money();
  ASSERT_GE(after.pot, 0);
  // A seat that called 200,000,000 from 3000 stands near minus 199,997,000, so the scores are
  // deeply negative and balance against the pot.
  std::int64_t onTable = 0;
  for (const auto score : after.scores)
    onTable += score;
  EXPECT_EQ(onTable + after.pot, total);
}

TEST_F(MoneyLimitTest, AStoredAnteBeyondWhatAGameHoldsIsRefused) {
  // Written straight into the record, because setR would refuse this amount. The refusal then has
  // to come from new_game.
  ASSERT_TRUE(records->write("Rule", {{"mDic", {{"ante", 2147483647}}}}));
  reloadStores();
  ASSERT_EQ(Rule::i().get(Rule::ANTE), 2147483647);
  ASSERT_TRUE(send("init").result);
  JsonCmd game = send("new_game", json::array({5}));
  EXPECT_FALSE(game.result);
  EXPECT_EQ(game.messages, Strings{"パラメータ異常"});
  EXPECT_EQ(engine.getState(), PokerGameEngine::STATE_WAIT_NEW_GAME);
}

TEST_F(MoneyLimitTest, ASavedGameWithMoneyOrCountersOutOfRangeIsRefused) {
  start();
  ASSERT_TRUE(send("save").result);
  // A record the engine wrote itself is the pattern. Each case spoils a fresh copy at one point,
  // so the refusal is down to that point.
  const json good = records->read("Save")["save1"];
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
  };
  // The first pot fits 32 bits by itself, but added to a seat's money of about 2950 it passes
  // 2147483647.
  const std::vector<Case> cases = {
      {"pot that overflows when won", [](json& t) { t["mPlayerManager"]["mBot"] = 2147483000; }},
      {"negative pot", [](json& t) { t["mPlayerManager"]["mBot"] = -5; }},
      {"seat beyond what a game holds", [](json& t) { t["mPlayerManager"]["mPlayers"][1]["mGameScore"] = 2147483647; }},
      {"seat that cannot pay its calls",
       [](json& t) {
         // Paying the 100 set below would bring this seat to -2147483700, under the 32-bit minimum
         // of -2147483648.
         t["mPlayerManager"]["mPlayers"][1]["mGameScore"] = -2147483600;
         t["mPlayerManager"]["mBettedScoreTotal"] = 100;
       }},
      {"bet total beyond it", [](json& t) { t["mPlayerManager"]["mBettedScoreTotal"] = 2147483647; }},
      {"betting round with no bets", [](json& t) { t["mPlayerManager"]["mBettingRoundCounter"] = 2147483647; }},
      {"negative betting round", [](json& t) { t["mPlayerManager"]["mBettingRoundCounter"] = -3; }},
      {"round counter at its end", [](json& t) { t["mPlayerManager"]["mRoundCounter"] = 2147483647; }},
      {"payment counter at its end", [](json& t) { t["mPlayerManager"]["mBetCounter"] = 2147483647; }},
      {"more folds than seats", [](json& t) { t["mPlayerManager"]["mPlayerFoldCounter"] = 9; }},
  };
  for (const Case& c : cases) {
    json tree = good;
    c.spoil(tree);
    ASSERT_TRUE(records->write("Save", {{"save1", tree}}));
    // A new engine per case, so nothing from an earlier load can influence the result.
    PokerGameEngine loaded;
    EXPECT_FALSE(send(loaded, "load").result) << c.name;
  }
  // The unspoiled record must still load, or the refusals above would prove nothing.
  ASSERT_TRUE(records->write("Save", {{"save1", good}}));
  PokerGameEngine loaded;
  EXPECT_TRUE(send(loaded, "load").result);
}

// Plays the round in progress to its showdown: the first seat to act in the
// first betting round bets the "bet" rule, everyone else calls or checks.
void playToShowdown(PokerGameEngine& e) {
  const auto send = [&e](const std::string& name, const json& params) {
    JsonCmd cmd = JsonCmd::create(name, params);
    e.recvCmd(cmd);
    return cmd;
  };
  for (int step = 0; step < 100; ++step) {
    const PlayerManager& players = e.getPlayerManager();
    const std::string state = e.getState();
    JsonCmd cmd;
    if (state == PokerGameEngine::STATE_WAIT_BETTING) {
      const char* action = !players.canCheckAction() ? "call" : players.getBettingRoundCounter() == 1 ? "bet" : "check";
      cmd = send("ba", json::array({players.getTurnId(), action}));
    } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
      cmd = send("change", nullptr);
    } else {
      return;
    }
    ASSERT_TRUE(cmd.result) << cmd.cmd << " in " << state;
  }
  FAIL() << "the round did not end";
}

// The winner of a full table at the largest amounts holds more than the
// winner's money and the pot together fit in 32 bits: the pot is paid out
// already, and the game saved there loads as it was.
TEST_F(MoneyLimitTest, AGameSavedAtALargeShowdownLoadsAsItWas) {
  ASSERT_TRUE(send("setS", json::array({"playerNum", 8})).result);
  ASSERT_TRUE(send("setR", json::array({"gIm", PlayerManager::MONEY_MAX})).result);
  ASSERT_TRUE(send("setR", json::array({"bet", 150000000})).result);
  start();
  playToShowdown(engine);
  ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_ROUND_END);
  const PlayerManager& players = engine.getPlayerManager();
  std::int64_t richest = 0;
  for (const auto& p : players.getPlayers())
    richest = std::max<std::int64_t>(richest, p->getGameScore());
  ASSERT_GT(richest + players.getBot(), INT32_MAX);

  ASSERT_TRUE(send("save").result);
  const json saved = records->read("Save");
  PokerGameEngine loaded;
  ASSERT_TRUE(send(loaded, "init").result);
  EXPECT_TRUE(send(loaded, "load").result);
  EXPECT_EQ(loaded.getState(), PokerGameEngine::STATE_ROUND_END);
  ASSERT_TRUE(send(loaded, "save").result);
  EXPECT_EQ(records->read("Save"), saved);
  // The next round starts from there.
  EXPECT_TRUE(send(loaded, "new_round", json::array({3})).result);
}

// The largest starting money and ante at a full table: the ante of the first
// round fits (every seat pays before the pot is won), and when a winner would
// leave 32 bits at the next ante the game ends at that round instead of
// stopping at an ante it can never take.
TEST_F(MoneyLimitTest, TheLargestMoneyAndAnteAtAFullTablePlayToTheGameEnd) {
  ASSERT_TRUE(send("setS", json::array({"playerNum", 8})).result);
  ASSERT_TRUE(send("setR", json::array({"gIm", PlayerManager::MONEY_MAX})).result);
  ASSERT_TRUE(send("setR", json::array({"ante", PlayerManager::MONEY_MAX})).result);
  ASSERT_TRUE(send("init").result);
  ASSERT_TRUE(send("new_game", json::array({5})).result);
  int rounds = 0;
  for (int step = 0; step < 10000 && engine.getState() != PokerGameEngine::STATE_GAME_END; ++step) {
    const std::string state = engine.getState();
    JsonCmd cmd;
    if (state == PokerGameEngine::STATE_WAIT_NEW_ROUND || state == PokerGameEngine::STATE_ROUND_END) {
      cmd = send("new_round", json::array({100 + rounds}));
      ++rounds;
    } else if (state == PokerGameEngine::STATE_WAIT_ANTE) {
      cmd = send("ante");
    } else if (state == PokerGameEngine::STATE_WAIT_BETTING) {
      cmd = send("ba");
    } else {
      cmd = send("change");
    }
    ASSERT_TRUE(cmd.result) << cmd.cmd << " in " << state << " of round " << rounds << ": "
                            << testing::PrintToString(cmd.messages);
  }
  EXPECT_EQ(engine.getState(), PokerGameEngine::STATE_GAME_END);
  EXPECT_GE(rounds, 1);
}

// Random commands with ordinary and extreme amounts: at every round end the
// pot is what the seats paid, and the seats' money changed by the pot's
// uneven-split remainder only.
TEST_F(MoneyLimitTest, RandomPlayWithExtremeAmountsKeepsTheMoney) {
  const std::vector<std::string> amounts = {"1",     "50",  "2147483647", "268435455", "268435456",  "-1",         "0",
                                            "1e300", "4.5", "x",          "100000000", "2147483648", "-2147483648"};
  const std::vector<std::string> moneyKeys = {"ante", "bet", "gIm", "nRaise", "nBr", "nR"};
  // With this fixed seed a failing step number comes up again in the next run.
  std::mt19937 random(20261225);
  const auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
  ASSERT_TRUE(send("init").result);
  std::int64_t moneyBefore = 0;
  int rounds = 0;
  for (int i = 0; i < 20000; ++i) {
    // This is a copy, since the command sent below changes the engine's state and the old one is
    // compared with the new one afterwards.
    const std::string state = engine.getState();
    JsonCmd cmd;
    const int roll = static_cast<int>(random() % 100);
    // About 3 steps in 100 change a rule and 1 in 100 the seat count, whatever the state; the
    // others send a command that fits the state.
    if (roll < 3) {
      cmd = send("setR", json::array({pick(moneyKeys), pick(amounts)}));
    } else if (roll < 4) {
      cmd = send("setS", json::array({"playerNum", static_cast<int>(random() % 8) + 1}));
    } else if (state == PokerGameEngine::STATE_WAIT_NEW_GAME || state == PokerGameEngine::STATE_GAME_END) {
      cmd = send("new_game");
    } else if (state == PokerGameEngine::STATE_WAIT_NEW_ROUND || state == PokerGameEngine::STATE_ROUND_END) {
      cmd = send("new_round");
    } else if (state == PokerGameEngine::STATE_WAIT_ANTE) {
      // Taken right before the ante, while the money of the coming round still lies with the
      // seats. A refused ante leaves the state as it is, and the sum is taken again.
      moneyBefore = 0;
      for (const auto& p : engine.getPlayerManager().getPlayers())
        moneyBefore += p->getGameScore();
      cmd = send("ante");
    } else if (state == PokerGameEngine::STATE_WAIT_BETTING) {
      static const std::vector<std::string> actions = {"bet", "raise", "call", "check", "fold", "auto"};
      // The roll is 4 to 99 here, so 26 of 96 values let the seat play by itself. The rest send a
      // random action and amount, which may be refused.
      cmd = roll < 30 ? send("ba") : send("ba", json::array({turn(), pick(actions), pick(amounts)}));
    } else {
      cmd = send("change");
    }
    const PlayerManager& players = engine.getPlayerManager();
    const std::string& now = engine.getState();
    std::int64_t paid = 0;
    std::int64_t onTable = 0;
    for (const auto& p : players.getPlayers()) {
      for (const auto bet : p->getBets())
        paid += bet;
      onTable += p->getGameScore();
    }
    const bool inRound = now == PokerGameEngine::STATE_WAIT_BETTING || now == PokerGameEngine::STATE_WAIT_CHANGE;
    // moneyBefore belongs to the round being played, so the balance is compared only while that
    // round runs.
    if (inRound) {
      ASSERT_EQ(paid, players.getBot()) << "after " << cmd.cmd << " in step " << i;
      ASSERT_EQ(onTable + players.getBot(), moneyBefore) << "after " << cmd.cmd << " in step " << i;
    }
    const bool ended = now == PokerGameEngine::STATE_ROUND_END || now == PokerGameEngine::STATE_GAME_END;
    // The change of state makes a round count once; a rule changed while the round-end state
    // stands would otherwise count it again.
    if (ended && state != now) {
      ++rounds;
      const auto winners = static_cast<std::int64_t>(players.getWinnerPlayerIds().size());
      const std::int64_t remainder = players.getBot() - winners * players.getWinnerScore();
      ASSERT_EQ(paid, players.getBot()) << "step " << i;
      ASSERT_GE(remainder, 0) << "step " << i;
      // The winners have been paid but the pot keeps its value, so it is not added here. A pot of
      // 650 shared by three at 216 each leaves the seats 2 short; with no winner the whole pot is
      // missing.
      ASSERT_EQ(onTable, moneyBefore - (winners > 0 ? remainder : players.getBot())) << "step " << i;
    }
  }
  // Makes sure that enough rounds ended for the checks above to mean something.
  EXPECT_GT(rounds, 100);
}

}  // namespace
}  // namespace poker
