/*
 * Plays seeded eight-seat poker games through the engine's text commands and compares what the
 * stores keep of them with the live game. Each finished round becomes a JSON entry, which the
 * tests replay to recompute the money, to rebuild the round's text lines and to search for cards
 * that should stay hidden. Other tests look at the limits on how many rounds are kept and how big
 * one may grow, at game numbers across a save and load, and at recording switched off. The last
 * test works on real files and checks how a damaged record is put aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Translate.h"
#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/history/HandHistory.h"
#include "playingcards/history/HandReplay.h"
#include "playingcards/history/RoundLog.h"
#include "playingcards/util/Common.h"

namespace poker {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Fixture with fresh stores, a seeded random source, eight seats and recording switched on. Tests
// steer the engine through send and playGame, then read the stored rounds back.
class HandHistoryTest : public test::FreshStores {
 protected:
  void SetUp() override {
    FreshStores::SetUp();
    // The fixed seed makes the games repeat from run to run, which matters to the tests that need
    // certain actions to occur. TearDown takes this source out again before the stores go.
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(11));
    send("setS", json::array({"playerNum", 8}));
    send("setX", json::array({"history", 1}));
  }
  void TearDown() override {
    platform::UniformRandom::install(nullptr);
    FreshStores::TearDown();
  }

  // Returns the command after the engine has filled in its result, messages and reply data, so
  // callers look at the returned object.
  JsonCmd send(const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd;
  }

  // A whole game of `rounds` rounds with every seat (the human's too) played by
  // the strategy; `seen` hears every reply of a round, and each round's end.
  void playGame(int rounds, int seed, const std::function<void(const JsonCmd&)>& seen = nullptr,
                const std::function<void()>& roundEnded = nullptr) {
    // The round count has to be set before new_game. An ASSERT that fails in this method leaves
    // only the method; the calling test goes on with its next line.
    send("setR", json::array({"nR", rounds}));
    ASSERT_TRUE(send("new_game", json::array({seed})).result);
    auto step = [&](const std::string& name, const json& params = nullptr) {
      const JsonCmd reply = send(name, params);
      if (seen) seen(reply);
      return reply.result;
    };
    for (int round = 0; round < rounds; ++round) {
      // Gives each round a seed of its own: game seed 41 deals its third round with 41 * 100 + 2 =
      // 4102.
      ASSERT_TRUE(step("new_round", json::array({seed * 100 + round})));
      ASSERT_TRUE(step("ante"));
      // The guard bounds a round that never finishes. After 500 steps the state is still a waiting
      // one, and the check below the loop fails instead of the test hanging.
      for (int guard = 0; guard < 500; ++guard) {
        const std::string& state = engine.getState();
        if (state == PokerGameEngine::STATE_WAIT_BETTING) {
          ASSERT_TRUE(step("ba"));
        } else if (state == PokerGameEngine::STATE_WAIT_CHANGE) {
          ASSERT_TRUE(step("change"));
        } else {
          break;
        }
      }
      const std::string& state = engine.getState();
      ASSERT_TRUE(state == PokerGameEngine::STATE_ROUND_END || state == PokerGameEngine::STATE_GAME_END) << state;
      // Runs once the round's replies have all gone to seen, so the listener can compare the
      // complete round.
      if (roundEnded) roundEnded();
    }
    ASSERT_EQ(engine.getState(), PokerGameEngine::STATE_GAME_END);
  }

  // Reads from the store on each call, so tests see what was written and not what the engine holds
  // in memory.
  static json rounds() { return HandHistory::rounds().read().entries; }

  PokerGameEngine engine;
};

TEST_F(HandHistoryTest, EveryRoundOfAnEightSeatGameReplaysToItsMoney) {
  ASSERT_TRUE(send("init").result);
  playGame(3, 41);
  const json history = rounds();
  ASSERT_EQ(history.size(), 3U);
  std::set<std::string> acts;
  for (std::size_t r = 0; r < history.size(); ++r) {
    const json& round = history[r];
    EXPECT_EQ(round["game"], 1);
    EXPECT_EQ(round["round"], r + 1);
    ASSERT_EQ(round["seats"].size(), 8U);
    std::vector<std::int64_t> end = round["end"].get<std::vector<std::int64_t>>();
    // endMoney works the final money out from the recorded round, so a missing or wrong amount
    // shows up as a difference from the stored "end" list.
    EXPECT_EQ(HandReplay::endMoney(round), end) << "round " << r + 1;
    // A seat's recorded money is what it held before the round's ante, so it must equal the end
    // money of the round before. The last round has no successor to compare with.
    if (r + 1 < history.size()) {
      for (std::size_t s = 0; s < 8; ++s)
        EXPECT_EQ(history[r + 1]["seats"][s]["money"], end[s]) << "round " << r + 2 << " seat " << s;
    }
    for (const json& action : round["actions"])
      acts.insert(action["act"].get<std::string>());
  }
  // The replay is only a check when the rounds hold the actions that pay.
  for (const char* act : {"ante", "call", "raise", "fold", "draw"})
    EXPECT_TRUE(acts.count(act)) << act;
  const auto& players = engine.getPlayerManager().getPlayers();
  for (std::size_t s = 0; s < players.size(); ++s)
    EXPECT_EQ(history.back()["end"][s], players[s]->getGameScore()) << "seat " << s;

  const json games = HandHistory::games().read().entries;
  ASSERT_EQ(games.size(), 1U);
  EXPECT_EQ(games[0]["seats"], 8);
  EXPECT_EQ(games[0]["rounds"], 3);
  const Player* human = engine.getPlayerManager().getHumanPlayer();
  EXPECT_EQ(games[0]["money"], human->getGameScore());
  // getPosition counts from zero while the log counts places from one: position 0 is stored as
  // place 1.
  EXPECT_EQ(games[0]["place"], engine.getPlayerManager().getPlayersRank().getPosition(human->getId()) + 1);
}

// The table's round log, read from the replies alone, says what the engine's own
// record of the round says: the same moves with the same amounts (calls, bets and
// raises over two betting rounds, folds, draws), the hands shown and the winners.
TEST_F(HandHistoryTest, TheRoundLogFromTheRepliesSaysWhatTheRecordSays) {
  ASSERT_TRUE(send("init").result);
  RoundLog log;
  JsonCmd last;
  std::set<std::string> acts;
  int checked = 0;
  // Keeps the latest reply as well as logging it, because closing the log at the end of the round
  // needs that reply again.
  auto seen = [&](const JsonCmd& reply) {
    last = reply;
    log.add(reply);
  };
  auto roundEnded = [&] {
    log.end(last);
    const json& round = engine.getHandHistory().lastRound();
    const auto steps = HandReplay::steps(round);
    const std::size_t seats = round["seats"].size();
    // The first 1 + seats replay steps have no line of their own in the log, which opens with a
    // single ante line for everyone. With eight seats, steps 0 to 8 are skipped and the comparison
    // starts at step 9.
    ASSERT_GT(steps.size(), seats);
    std::vector<std::string> expected{_("全員: アンティ {0}", Common::getCommaNumber(round["ante"].get<double>()))};
    for (std::size_t i = 1 + seats; i < steps.size(); ++i)
      expected.push_back(steps[i].line);
    EXPECT_EQ(log.lines(), expected) << "round " << round["round"];
    for (const json& action : round["actions"])
      acts.insert(action["act"].get<std::string>());
    ++checked;
  };
  playGame(4, 41, seen, roundEnded);
  // Shows that the callback got to its end in all four rounds; a failed ASSERT inside the lambda
  // would leave just the lambda.
  EXPECT_EQ(checked, 4);
  for (const char* act : {"call", "raise", "fold", "draw"})
    EXPECT_TRUE(acts.count(act)) << act;
}

// Every card text in `value`, with where it stands.
void collectCards(const json& value, const std::string& path, std::vector<std::string>& found) {
  // Static, so the pattern is compiled once and not again at each level of the recursion. The
  // whole string has to match: "S01" counts, "S1" does not.
  static const std::regex CARD("[SHDCJ][0-9][0-9]");
  if (value.is_string() && std::regex_match(value.get<std::string>(), CARD)) found.push_back(path);
  // Arrays and objects are both walked. For an array, items() gives the index as the key, so a
  // path reads like /actions/4/out/0.
  if (value.is_structured()) {
    for (const auto& item : value.items())
      collectCards(item.value(), path + "/" + item.key(), found);
  }
}

TEST_F(HandHistoryTest, HoldsNoCardOfAnOpponentTheShowdownDidNotShow) {
  ASSERT_TRUE(send("init").result);
  playGame(3, 41);
  bool foldSeen = false;
  // Takes a copy of each round, since the loop strips out the permitted cards and then searches
  // the rest.
  for (json round : rounds()) {
    const int human = round["human"];
    // The last replay step holds the final fold state of all seats. It is taken from the complete
    // record, before anything is erased.
    const std::vector<bool> folded = HandReplay::steps(round).back().folded;
    // What may name cards: the human's own, and the hands of seats still in at the showdown.
    round["seats"][human].erase("dealt");
    round.erase("hand");
    for (json& action : round["actions"]) {
      if (action["seat"] == human) {
        action.erase("out");
        action.erase("in");
      }
    }
    for (json& shown : round["showdown"]) {
      EXPECT_FALSE(folded[shown["seat"].get<std::size_t>()]) << shown.dump();
      shown.erase("cards");
    }
    for (std::size_t s = 0; s < folded.size(); ++s)
      foldSeen = foldSeen || (folded[s] && static_cast<int>(s) != human);
    std::vector<std::string> found;
    collectCards(round, "", found);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(found.empty()) << "round " << round["round"] << ": " << found.front();
  }
  // Without an opponent's fold in some round, there would have been no hidden hand to look for.
  EXPECT_TRUE(foldSeen);
}

TEST_F(HandHistoryTest, KeepsTheNewestRoundsWithinTheirSize) {
  ASSERT_TRUE(send("init").result);
  for (int game = 0; game < 3; ++game)
    playGame(20, 7 + game);
  const json history = rounds();
  // Three games of 20 rounds make 60 entries. With room for 50 the oldest ten drop out, so the
  // front entry is round 11 of game 1.
  ASSERT_EQ(history.size(), HandHistory::MAX_ROUNDS);
  EXPECT_EQ(history.back()["game"], 3);
  EXPECT_EQ(history.back()["round"], 20);
  EXPECT_EQ(history.front()["game"], 1);
  EXPECT_EQ(history.front()["round"], 11);
  std::size_t largest = 0;
  for (const json& round : history)
    largest = std::max(largest, round.dump().size());
  EXPECT_LE(largest, HandHistory::MAX_ROUND_BYTES);
  const std::size_t record = platform::Records::current().read(HandHistory::RECORD).dump().size();
  std::cout << "50 rounds of 8 seats: " << record << " bytes, largest round " << largest << " bytes\n";
  // The game log is a record apart from the rounds, so game 1 keeps its full entry though half its
  // rounds are gone.
  EXPECT_EQ(HandHistory::games().read().entries.size(), 3U);
}

TEST_F(HandHistoryTest, ARoundPastItsSizeKeepsItsFirstActionsAndSaysSo) {
  ASSERT_TRUE(send("init").result);
  ASSERT_TRUE(send("new_game", json::array({41})).result);
  ASSERT_TRUE(send("new_round", json::array({1})).result);
  const PlayerManager& players = engine.getPlayerManager();
  // A separate recorder is driven by hand here; the engine only supplies the seats. The calls must
  // run beginRound, then the actions, then endRound, which stores the round.
  HandHistory history;
  history.beginRound(players, 10);
  // The raises go round the table, so i = 9 belongs to seat 1. Their number is far more than the
  // size limit has room for.
  for (int i = 0; i < 5000; ++i)
    history.bet(*players.getPlayers()[static_cast<std::size_t>(i % 8)], "raise", 100, 100, 1);
  history.endRound(players);
  const json& round = history.lastRound();
  // An entry without the "cut" key reads as false, so the key must really be there for this to
  // pass.
  EXPECT_TRUE(round.value("cut", false));
  EXPECT_LE(round.dump().size(), HandHistory::MAX_ROUND_BYTES);
  EXPECT_GT(round["actions"].size(), 100U);
  EXPECT_EQ(rounds().back(), round);
}

// A game saved in the middle of a round and resumed by a new run of the program
// goes on under its own number: the round resumed is left out, the next is its.
TEST_F(HandHistoryTest, AGameResumedByAnotherRunKeepsItsNumber) {
  // Takes the engine as a parameter because it finishes rounds for both the first run and the
  // resumed one. Any state that waits for neither a bet nor an exchange ends it.
  const auto play = [](PokerGameEngine& on) {
    for (int guard = 0; guard < 500; ++guard) {
      const std::string& state = on.getState();
      const char* name = state == PokerGameEngine::STATE_WAIT_BETTING  ? "ba"
                         : state == PokerGameEngine::STATE_WAIT_CHANGE ? "change"
                                                                       : nullptr;
      if (!name) return;
      JsonCmd cmd = JsonCmd::create(name, nullptr);
      on.recvCmd(cmd);
      ASSERT_TRUE(cmd.result) << name;
    }
  };
  ASSERT_TRUE(send("init").result);
  // An earlier game of one round comes first, so that the resumed game's number is not simply the
  // first one. It also sets nR to 1, which is why the rule is raised to 3 afterwards.
  playGame(1, 40);
  send("setR", json::array({"nR", 3}));
  ASSERT_TRUE(send("new_game", json::array({41})).result);
  ASSERT_TRUE(send("new_round", json::array({4100})).result);
  ASSERT_TRUE(send("ante").result);
  play(engine);
  ASSERT_TRUE(send("new_round", json::array({4101})).result);
  ASSERT_TRUE(send("ante").result);
  ASSERT_TRUE(send("save").result);

  // A second engine on the same stores stands for the new run of the program. The first engine is
  // left in the middle of round 2 and never finishes it.
  PokerGameEngine resumed;
  for (const char* name : {"load"}) {
    JsonCmd cmd = JsonCmd::create(name, nullptr);
    resumed.recvCmd(cmd);
    ASSERT_TRUE(cmd.result) << name;
  }
  play(resumed);
  JsonCmd next = JsonCmd::create("new_round", json::array({4102}));
  resumed.recvCmd(next);
  ASSERT_TRUE(next.result);
  JsonCmd ante = JsonCmd::create("ante", nullptr);
  resumed.recvCmd(ante);
  play(resumed);

  // Expected entries: the earlier game's single round, then rounds 1 and 3 of the second game.
  // Round 2 began before the save and ended after the load, so it is absent.
  const json history = rounds();
  ASSERT_EQ(history.size(), 3U);
  EXPECT_EQ(history[1]["game"], history[0]["game"].get<int>() + 1);
  EXPECT_EQ(history[1]["round"], 1);
  EXPECT_EQ(history[2]["game"], history[1]["game"]);
  EXPECT_EQ(history[2]["round"], 3);
}

TEST_F(HandHistoryTest, NothingIsRecordedWithTheOptionOff) {
  send("setX", json::array({"history", 0}));
  // Forgets the writes made during setup, so the loop at the end judges only those that follow the
  // option being turned off.
  records->writes.clear();
  ASSERT_TRUE(send("init").result);
  playGame(2, 41);
  for (const std::string& name : records->writes) {
    EXPECT_NE(name, HandHistory::RECORD);
    EXPECT_NE(name, HandHistory::GAME_LOG_RECORD);
  }
}

TEST(RingRecordTest, ADamagedRecordIsSetAsideAndReadsAsReset) {
  // The process id keeps test runs that share a temporary directory out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("ring-record-" + std::to_string(::getpid()));
  // Three kinds of damage: text that does not parse, "entries" that is no list, and a list whose
  // items are not objects.
  for (const char* stored : {"{not json", R"({"entries": 5})", R"({"entries": [1, 2]})"}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store reads it.
    std::ofstream(dir / "History.json") << stored;
    {
      platform::Records::install(std::make_shared<platform::FileRecords>(dir.string()));
      const RingRecord ring = HandHistory::rounds();
      const RingRecord::Contents read = ring.read();
      EXPECT_TRUE(read.reset) << stored;
      EXPECT_TRUE(read.entries.empty()) << stored;
      std::size_t aside = 0;
      // The comparison adds 0 or 1, which counts the files renamed aside. Exactly one is expected
      // per damaged record.
      for (const auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().starts_with("History.json.corrupt-");
      EXPECT_EQ(aside, 1U) << stored;
      // The notice lasts until it was shown, appends included.
      EXPECT_TRUE(ring.append({{"round", 1}}));
      EXPECT_TRUE(ring.read().reset);
      // Only this call ends the notice in this sequence; the entry appended while it was pending
      // is kept.
      EXPECT_TRUE(ring.acknowledgeReset());
      const RingRecord::Contents after = ring.read();
      EXPECT_FALSE(after.reset);
      EXPECT_EQ(after.entries.size(), 1U);
      platform::Records::install(nullptr);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace poker
