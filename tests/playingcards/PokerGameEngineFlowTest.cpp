/*
 * Drives a PokerGameEngine through text commands, from init, new_game, new_round and ante through
 * betting and card exchange to the end of a round or game, and checks what comes back. The engine
 * fills in the command object it receives, so the tests read result, messages, prompts,
 * engineState and the typed recvData from that same object. Commands are tied to the engine's
 * state, so the fixture's helpers first walk the table to the phase a test needs. Fixed seeds make
 * dealer, hands and turn order repeatable, which is why seat numbers and scores can be written out
 * as literals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/CardManager.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/PokerHand.h"
#include "playingcards/StoreTestSupport.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataCanExecute.h"
#include "playingcards/json/recvData/RecvDataCanPass.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataGameSkip.h"
#include "playingcards/json/recvData/RecvDataGetNextPlayerRank.h"
#include "playingcards/json/recvData/RecvDataGetPlayersInfo.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/RecvDataNewGame.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

// An engine on fresh in-memory stores; the strategy draws from a seeded source.
class FlowTest : public test::FreshStores {
 protected:
  void SetUp() override {
    FreshStores::SetUp();
    // The fixed seed makes the draws of the computer seats repeat from run to run; without it, a
    // test that plays whole rounds could take a different course each time.
    platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(7));
  }
  void TearDown() override {
    // Both installs are static calls rather than members of the fixture, so a ManualClock or
    // seeded source left in place could reach the next test.
    platform::UniformRandom::install(nullptr);
    platform::Clock::install(nullptr);
    FreshStores::TearDown();
  }

  // The engine writes its answer into cmd, so the returned copy holds both the request and the
  // reply. With params left out, the command carries JSON null, which the seed and query tests use
  // as the "no parameters" case.
  JsonCmd send(const std::string& name, const json& params = nullptr) {
    JsonCmd cmd = JsonCmd::create(name, params);
    engine.recvCmd(cmd);
    return cmd;
  }
  void setRule(const char* key, int value) {
    // The command's own result is not looked at; reading the rule back from the Rule singleton
    // proves the change. A failed ASSERT leaves only this helper, not the test that called it.
    send("setR", json::array({key, value}));
    ASSERT_EQ(Rule::i().get(key), value);
  }

  // Up to the first betting (or exchange) round of a new game's first round.
  void start(int gameSeed = 5, int roundSeed = 12345) {
    // The order is fixed: new_game is refused before init, and new_round and ante each need the
    // state left by the step before. With the default seeds the dealer is seat 3, so seat 0 acts
    // first, and tests that call start() rely on that when they name seats.
    ASSERT_TRUE(send("init").result);
    ASSERT_TRUE(send("new_game", json::array({gameSeed})).result);
    ASSERT_TRUE(send("new_round", json::array({roundSeed})).result);
    ASSERT_TRUE(send("ante").result);
  }
  int turn() const { return engine.getPlayerManager().getTurnId(); }
  const std::string& state() const { return engine.getState(); }
  // Acts for whichever seat is on turn, so a caller can repeat it without tracking seats. It is
  // refused once a bet is open, because a seat then has to call, raise or fold.
  JsonCmd check() { return send("ba", json::array({turn(), "check"})); }
  // An empty card text exchanges nothing, for every seat.
  JsonCmd pass() { return send("change", json::array({turn(), ""})); }

  // Checks and passes until the round is over (seat `folder` folds at its first
  // turn); the states each phase began in, in order.
  Strings playChecking(int folder = -1) {
    Strings phases;
    // The bound turns a round that never finishes into a test failure instead of an endless loop.
    // Four seats with two betting rounds and one exchange need 12 steps, far below 200.
    for (int guard = 0; guard < 200; ++guard) {
      // A state is recorded only when it differs from the last one, so four checks in a row give a
      // single "wait_betting". The closing state is recorded as well, because this runs before the
      // return below.
      if (phases.empty() || phases.back() != state()) phases.push_back(state());
      if (state() == PokerGameEngine::STATE_WAIT_BETTING) {
        // The turn comparison comes first, so with the default folder of -1 no player is looked
        // up. The isFold test keeps a seat that has already folded from folding a second time.
        const bool fold = turn() == folder && !engine.getPlayerManager().getPlayerById(folder)->isFold();
        EXPECT_TRUE((fold ? send("ba", json::array({turn(), "fold"})) : check()).result);
      } else if (state() == PokerGameEngine::STATE_WAIT_CHANGE) {
        EXPECT_TRUE(pass().result);
      } else {
        return phases;
      }
    }
    ADD_FAILURE() << "the round did not end";
    return phases;
  }
  void playUntilChange() {
    // Checking opens no bet, so one action per seat ends the phase, four steps at a full table.
    // The bound of 20 stops the loop if the state never changes, and the assertion after it
    // reports that.
    for (int guard = 0; guard < 20 && state() == PokerGameEngine::STATE_WAIT_BETTING; ++guard)
      ASSERT_TRUE(check().result);
    ASSERT_EQ(state(), PokerGameEngine::STATE_WAIT_CHANGE);
  }
  // Takes a fresh snapshot from the engine. playChecking returns the phases and drops the command
  // replies, so this is how a test sees the scores after it.
  std::shared_ptr<RecvDataSubGameInfo> createGameInfoNow() const { return engine.createGameInfo(); }
  // A card of the deck the current seat does not hold.
  std::string foreignCard() const {
    // Searches the whole deck, so the card found may lie in the stock or in another seat's hand.
    // What matters is that the current seat cannot select it.
    for (const auto& card : engine.getCardManager().getAllCards()) {
      if (!engine.getPlayerManager().getCurrentPlayer()->hasCard(card)) return card->print();
    }
    return "S01";
  }
  // Returns card texts in the order the seat holds them, so they can be put straight into command
  // parameters and compared with replies.
  Strings hand(int id) const {
    Strings out;
    for (const auto& card : engine.getPlayerManager().getPlayerById(id)->getCards())
      out.push_back(card->print());
    return out;
  }

  // Built together with the fixture, before SetUp runs. gtest creates a new fixture for each test,
  // so no table or round carries over from one test to the next.
  PokerGameEngine engine;
};

// Two new engines get the same game and round seeds and must both deal the literal hands below.
// Comparing with fixed cards, not just run against run, also catches a change in the shuffle that
// would affect both runs alike.
TEST_F(FlowTest, SeedsGiveTheSameDealEveryTime) {
  for (int run = 0; run < 2; ++run) {
    PokerGameEngine fresh;
    JsonCmd cmd = JsonCmd::create("init");
    fresh.recvCmd(cmd);
    cmd = JsonCmd::create("new_game", json::array({777}));
    fresh.recvCmd(cmd);
    EXPECT_EQ(RecvDataNewGame::get(cmd.recvData)->gameSeed, 777);
    // The round seed is sent as text here; "12345" must count the same as the number 12345.
    cmd = JsonCmd::create("new_round", json::array({"12345"}));
    fresh.recvCmd(cmd);
    ASSERT_TRUE(cmd.result);
    const auto round = RecvDataNewRound::get(cmd.recvData);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->roundSeed, 12345);
    EXPECT_EQ(round->dealerId, 1);
    EXPECT_EQ(round->roundNum, 1);
    EXPECT_EQ(round->totalRoundNum, 10);
    EXPECT_EQ(round->jokerNum, 1);
    ASSERT_EQ(round->players.size(), 4U);
    // One row per seat, in dealing order and unsorted. A change to the shuffle, to the dealing or
    // to how the seeds are used shows up here.
    const std::vector<Strings> expected = {{"H12", "S05", "H08", "S01", "C12"},
                                           {"D02", "C02", "C03", "C04", "H06"},
                                           {"C13", "D08", "D10", "S12", "D04"},
                                           {"H10", "H11", "D07", "C08", "D11"}};
    for (std::size_t id = 0; id < 4; ++id)
      EXPECT_EQ(round->players[id].cards, expected[id]) << "seat " << id;
    // 53 cards minus twenty dealt.
    EXPECT_EQ(fresh.getCardManager().getStockCards().size(), 33U);
    EXPECT_EQ(cmd.engineState, "wait_ante");
  }
}

// Seeds that are absent, zero or not whole-number text fall back to the clock, which is set to
// 4242. That covers null, 0, "abc" and "1.5", so text is not cut down to its leading digits.
TEST_F(FlowTest, SeedParameterMissingZeroOrNotANumberTakesTheClock) {
  auto clock = std::make_shared<platform::ManualClock>();
  clock->set(4242);
  platform::Clock::install(clock);
  ASSERT_TRUE(send("init").result);
  EXPECT_EQ(RecvDataNewGame::get(send("new_game").recvData)->gameSeed, 4242);
  for (const json& params : {json(), json::array({0}), json::array({"abc"}), json::array({"1.5"})}) {
    JsonCmd round = send("new_round", params);
    ASSERT_TRUE(round.result);
    EXPECT_EQ(RecvDataNewRound::get(round.recvData)->roundSeed, 4242) << params.dump();
    // new_round has just moved the engine to wait_ante, so a new game is started to make the next
    // new_round acceptable. The seed -9 also shows that a negative number counts as given and does
    // not fall back to the clock.
    ASSERT_TRUE(send("new_game", json::array({-9})).result);
  }
  EXPECT_EQ(engine.getGameSeed(), -9);
}

// Fixed seeds are handed out as a counter shared by games and rounds: 100 goes to the first game
// and 101 to its round. The explicit 7 uses up none of them, so the next round gets 102.
TEST_F(FlowTest, FixedSeedsReplaceTheClockOneAfterAnother) {
  auto clock = std::make_shared<platform::ManualClock>();
  clock->set(4242);
  platform::Clock::install(clock);
  platform::Clock::fixSeeds(100);
  ASSERT_TRUE(send("init").result);
  EXPECT_EQ(RecvDataNewGame::get(send("new_game").recvData)->gameSeed, 100);
  EXPECT_EQ(RecvDataNewRound::get(send("new_round").recvData)->roundSeed, 101);
  EXPECT_EQ(RecvDataNewGame::get(send("new_game", json::array({7})).recvData)->gameSeed, 7) << "a given seed wins";
  EXPECT_EQ(RecvDataNewRound::get(send("new_round").recvData)->roundSeed, 102);
  // Clearing the fixed seeds hands seeding back to the installed clock, which still reads 4242.
  platform::Clock::fixSeeds(std::nullopt);
  EXPECT_EQ(RecvDataNewGame::get(send("new_game").recvData)->gameSeed, 4242);
}

TEST_F(FlowTest, NewGameNeedsInitAndStartsFromEndAndGameEnd) {
  JsonCmd early = send("new_game", json::array({1}));
  EXPECT_FALSE(early.result);
  EXPECT_EQ(early.messages, Strings{"Initしてください"});
  EXPECT_EQ(early.engineState, "wait_init");

  send("init");
  send("end");
  JsonCmd afterEnd = send("new_game", json::array({1}));
  EXPECT_TRUE(afterEnd.result);
  EXPECT_EQ(afterEnd.engineState, "wait_new_round");
  EXPECT_EQ(afterEnd.messages, Strings{"プレイヤー作成完了! game seed:1"});
  EXPECT_EQ(afterEnd.prompts, Strings{"ラウンド開始待ち"});

  // With one round per game the next round is also the last, so it ends in game_end instead of
  // round_end.
  setRule("nR", 1);
  ASSERT_TRUE(send("new_round", json::array({3})).result);
  ASSERT_TRUE(send("ante").result);
  playChecking();
  ASSERT_EQ(state(), "game_end");
  // After round_end a further new_round is accepted, but after game_end it is refused and only
  // names the state it needs. A new_game has to come first, and it sets the round counter back to
  // 0.
  JsonCmd again = send("new_round", json::array({4}));
  EXPECT_FALSE(again.result);
  EXPECT_EQ(again.messages, Strings{"command error. state:game_end enable state:wait_new_round"});
  EXPECT_TRUE(send("new_game", json::array({2})).result);
  EXPECT_EQ(state(), "wait_new_round");
  EXPECT_EQ(engine.getPlayerManager().getRoundCounter(), 0);
}

TEST_F(FlowTest, NewRoundMessagesRepliesAndTablePrintout) {
  send("init");
  send("new_game", json::array({777}));
  JsonCmd round = send("new_round", json::array({12345}));
  // The reply starts with the player line carrying the game seed 777, followed by the round's own
  // lines in the order they happen. The table printout is taken after the command and matches
  // because nothing has touched the cards since.
  EXPECT_EQ(round.messages,
            (Strings{"プレイヤー作成完了! game seed:777", "ラウンド:1 スタート", "ディーラー決定！ id:1",
                     "カード配り完了！ round seed:12345", "アンティ開始！ round seed:12345",
                     "場札の情報\n" + engine.getCardManager().print()}));
  EXPECT_TRUE(round.prompts.empty());  // wait_ante has no prompt

  JsonCmd ante = send("ante");
  ASSERT_TRUE(ante.result);
  // Each of the four seats pays 50, so the pot is 4 x 50 = 200 and every score drops from 3000 to
  // 2950.
  EXPECT_EQ(ante.messages, Strings{"アンティ完了！ ante:50 bot:200"});
  const auto reply = RecvDataAnte::get(ante.recvData);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(reply->anteScore, 50);
  ASSERT_NE(reply->gameInfo, nullptr);
  EXPECT_EQ(reply->gameInfo->gameScoreList, (Ints{2950, 2950, 2950, 2950}));
  EXPECT_EQ(reply->gameInfo->bot, 200);
  EXPECT_EQ(reply->gameInfo->turnId, 2);  // the seat after dealer 1
  EXPECT_TRUE(reply->gameInfo->isPokerRoundStart);
  EXPECT_FALSE(reply->gameInfo->winnerListIds.has_value());
  EXPECT_EQ(ante.prompts,
            Strings{"ベッティングラウンド: 1回目\nめぐみ(id:2)の順番\nフォールド、チェック、ベットしてください"});
}

// Maps values of nBr to the order of phases. 2 and 3 put an exchange between the betting rounds,
// -1 starts with an exchange and bets once, and 1, 0 and -2 give one betting round without an
// exchange.
TEST_F(FlowTest, BettingStructureFollowsTheRule) {
  struct Case {
    int nBr;
    Strings phases;
  };
  const std::vector<Case> cases = {
      {2, {"wait_betting", "wait_change", "wait_betting", "round_end"}},
      {-1, {"wait_change", "wait_betting", "round_end"}},
      {1, {"wait_betting", "round_end"}},
      {0, {"wait_betting", "round_end"}},
      {-2, {"wait_betting", "round_end"}},
      {3, {"wait_betting", "wait_change", "wait_betting", "wait_change", "wait_betting", "round_end"}},
  };
  send("init");
  send("new_game", json::array({5}));
  // All cases share one game. Six rounds stay below the default ten, so each case ends in
  // round_end and the next new_round is accepted.
  for (const Case& c : cases) {
    setRule("nBr", c.nBr);
    ASSERT_TRUE(send("new_round", json::array({11})).result);
    ASSERT_TRUE(send("ante").result);
    EXPECT_EQ(playChecking(), c.phases) << "nBr " << c.nBr;
  }
}

TEST_F(FlowTest, EveryUnfoldedSeatActsOnceThenThePhaseEnds) {
  start();  // dealer 3: seat 0 acts first
  JsonCmd first = check();
  EXPECT_EQ(first.messages, (Strings{"Betting action OK, id:0 action:check bet:0", "次の順番."}));
  const auto reply = RecvDataBettingAction::get(first.recvData);
  ASSERT_NE(reply, nullptr);
  ASSERT_NE(reply->gameInfo, nullptr);
  EXPECT_EQ(reply->gameInfo->turnId, 1);
  EXPECT_FALSE(reply->gameInfo->isPokerRoundStart);
  check();
  check();
  JsonCmd last = check();
  // The fourth check completes the circle, so the phase changes, the turn goes back to seat 0 and
  // the round-start flag is set again after being false between the seats.
  EXPECT_EQ(last.engineState, "wait_change");
  EXPECT_EQ(RecvDataBettingAction::get(last.recvData)->gameInfo->turnId, 0);
  EXPECT_TRUE(RecvDataBettingAction::get(last.recvData)->gameInfo->isPokerRoundStart);
  EXPECT_EQ(last.prompts, Strings{"交換ラウンド\nYou(id:0)の順番\n交換するカードを入力してください"});
  // An empty card text passes for seat 0. The prompt for seat 1 lacks the line asking for cards,
  // which seat 0's prompt had.
  JsonCmd cpu = send("change", json::array({0, ""}));
  EXPECT_EQ(cpu.prompts, Strings{"交換ラウンド\nたろう(id:1)の順番"});
}

TEST_F(FlowTest, RefusedActionChangesNothingAndHasNoReply) {
  start();
  const int before = turn();
  // Three kinds of refusal while seat 0 is on turn: the wrong seat, an unknown action, and a raise
  // with no bet to raise. State and turn must stay as they were, so seat 0 can try again.
  for (const json& params : {json::array({1, "check"}), json::array({0, "dance"}), json::array({0, "raise"})}) {
    JsonCmd cmd = send("ba", params);
    EXPECT_FALSE(cmd.result) << params.dump();
    EXPECT_EQ(cmd.recvData, nullptr);
    EXPECT_EQ(cmd.engineState, "wait_betting");
    EXPECT_EQ(turn(), before);
  }
  EXPECT_EQ(engine.getPlayerManager().getBot(), 200);
  // This one is refused because of the state, before the card text matters; the message names both
  // the current and the required state.
  JsonCmd change = send("change", json::array({0, "all"}));
  EXPECT_FALSE(change.result);
  EXPECT_EQ(change.messages, Strings{"command error. state:wait_betting enable state:wait_change"});
}

// Follows the limit on raises through one betting round. A bet removes check from the choices, and
// the prompt drops raise once the limit is reached.
TEST_F(FlowTest, BetPromptsOfferCallAndRaiseWhileRaisesRemain) {
  start();
  EXPECT_TRUE(send("ba", json::array({0, "bet"})).result);
  JsonCmd raise = send("ba", json::array({1, "raise"}));
  EXPECT_EQ(raise.prompts,
            Strings{"ベッティングラウンド: 1回目\nめぐみ(id:2)の順番\nフォールド、コール、レイズしてください"});
  const auto info = RecvDataBettingAction::get(raise.recvData)->gameInfo;
  EXPECT_EQ(info->lastBettedPlayerId, 1);
  EXPECT_TRUE(info->canRaiseAction);
  EXPECT_FALSE(info->canCheckAction);
  // 200 from the antes, 100 from seat 0's bet and 200 from seat 1's raise make 500.
  EXPECT_EQ(info->bot, 200 + 100 + 200);
  // Seats 0 and 1 raise twice each; then seat 1 may only call.
  for (const json& params : {json::array({2, "call"}), json::array({3, "call"}), json::array({0, "raise"}),
                             json::array({1, "raise"}), json::array({2, "call"}), json::array({3, "call"})}) {
    ASSERT_TRUE(send("ba", params).result) << params.dump();
  }
  // The fourth raise of the round is still accepted, but the info it returns already says that the
  // next seat cannot raise. The refusal below confirms that the engine enforces what the flag
  // says.
  JsonCmd last = send("ba", json::array({0, "raise"}));
  ASSERT_TRUE(last.result);
  EXPECT_EQ(last.prompts, Strings{"ベッティングラウンド: 1回目\nたろう(id:1)の順番\nフォールド、コールしてください"});
  EXPECT_FALSE(RecvDataBettingAction::get(last.recvData)->gameInfo->canRaiseAction);
  JsonCmd refused = send("ba", json::array({1, "raise"}));
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(refused.messages, Strings{"NG,raiseできない"});
}

// When three seats fold, the round ends without an exchange or a second betting round, and the
// last fold's own reply carries the final result.
TEST_F(FlowTest, AllButOneFoldEndsTheRoundAtOnce) {
  start();
  send("ba", json::array({0, "bet"}));
  send("ba", json::array({1, "fold"}));
  send("ba", json::array({2, "fold"}));
  JsonCmd last = send("ba", json::array({3, "fold"}));
  ASSERT_TRUE(last.result);
  EXPECT_EQ(last.engineState, "round_end");
  const auto info = RecvDataBettingAction::get(last.recvData)->gameInfo;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->winnerListIds, Ints{0});
  // The pot is 4 x 50 in antes plus the bet of 100, so 300. Seat 0 paid 150 of that itself, which
  // leaves a round score of +150 and a game score of 3150; the others lose just their ante.
  EXPECT_EQ(info->winnerScore, 300);
  EXPECT_EQ(info->roundScoreList, (Ints{150, -50, -50, -50}));
  EXPECT_EQ(info->gameScoreList, (Ints{3150, 2950, 2950, 2950}));
  EXPECT_EQ(info->totalScore, 3150.0);
  // The ranking fields stay empty because only the first of ten rounds is over. Hand names and
  // highlighted cards are still given for all four seats, folded ones included.
  EXPECT_FALSE(info->rankIds.has_value());
  EXPECT_FALSE(info->gameScoreListByRank.has_value());
  ASSERT_TRUE(info->handNameList.has_value());
  EXPECT_EQ(info->handNameList->size(), 4U);
  EXPECT_EQ(info->hilightCardsList->size(), 4U);
  EXPECT_EQ(last.messages.back(), "場札の情報\n" + engine.getCardManager().print());
  EXPECT_EQ(last.prompts, Strings{"ラウンド終了\n勝者: id:0 You winner score: 300\nラウンドスコア: 150 -50 -50 -50\n"
                                  "ゲームスコア: 3150 2950 2950 2950"});
}

// Plays a full game of ten rounds and checks that ranking data appears only with the last one.
TEST_F(FlowTest, TenthRoundEndsTheGameWithTheRanking) {
  send("init");
  send("new_game", json::array({5}));
  for (int round = 1; round <= 10; ++round) {
    ASSERT_TRUE(send("new_round", json::array({round})).result);
    JsonCmd ante = send("ante");
    ASSERT_TRUE(ante.result);
    // The human folds every round, so its money drops by the ante each time.
    playChecking(0);
    const auto info = createGameInfoNow();
    if (round < 10) {
      ASSERT_EQ(state(), "round_end") << round;
      EXPECT_FALSE(info->rankIds.has_value());
    } else {
      ASSERT_EQ(state(), "game_end");
      ASSERT_TRUE(info->rankIds.has_value());
      ASSERT_EQ(info->rankIds->size(), 4U);
      // Sorting a copy shows that every seat appears exactly once while the ranking itself keeps
      // its order for the checks below.
      Ints sorted = *info->rankIds;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, (Ints{0, 1, 2, 3}));
      ASSERT_TRUE(info->gameScoreListByRank.has_value());
      // Scores by rank must be the seats' scores reordered by rankIds: if place 0 holds seat 2,
      // the first entry is seat 2's score. Equal neighbours are allowed, so a tie does not fail
      // the test.
      for (std::size_t place = 0; place < 4; ++place) {
        const auto id = static_cast<std::size_t>((*info->rankIds)[place]);
        EXPECT_EQ((*info->gameScoreListByRank)[place], (*info->gameScoreList)[id]);
        if (place > 0) {
          EXPECT_GE((*info->gameScoreListByRank)[place - 1], (*info->gameScoreListByRank)[place]);
        }
      }
      EXPECT_EQ(info->totalScore, 3000.0 - 10 * 50);
      EXPECT_EQ(ante.prompts.size(), 1U);
    }
  }
  EXPECT_EQ(send("getSc", json::array({"gCompNum"})).messages, Strings{"Get Score: gCompNum:1"});
  const Ints ids = engine.getPlayerManager().getRankIds();
  // Seat 0's place depends on how the other seats fared, so it is looked up and used as an index
  // into the label lists. The second parameter of gNPR picks the list, and the two lists differ
  // only in third and fourth place.
  const auto place = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), 0) - ids.begin());
  const Strings labels = {"１位", "２位", "ドン２", "最下位"};
  const Strings numbers = {"１位", "２位", "３位", "4位"};
  JsonCmd rank = send("gNPR", json::array({0, false}));
  ASSERT_TRUE(rank.result);
  EXPECT_EQ(RecvDataGetNextPlayerRank::get(rank.recvData)->rank, labels[place]);
  rank = send("gNPR", json::array({0, true}));
  EXPECT_EQ(RecvDataGetNextPlayerRank::get(rank.recvData)->rank, numbers[place]);
  // A betting command at this point still comes back with the prompt for the finished game.
  EXPECT_EQ(send("ba").prompts, Strings{"ゲーム終了"});
}

// A seat count below two passes new_game, which creates no seats, and is caught by new_round. The
// failed command must leave state and round counter as they were, so that the same command works
// once the setting is corrected.
TEST_F(FlowTest, FewerThanTwoSeatsFailsCleanly) {
  ASSERT_TRUE(send("setS", json::array({"playerNum", 1})).result);
  send("init");
  ASSERT_TRUE(send("new_game", json::array({1})).result);
  EXPECT_EQ(engine.getPlayerManager().getPlayersNum(), 0);
  JsonCmd round = send("new_round", json::array({2}));
  EXPECT_FALSE(round.result);
  EXPECT_EQ(round.engineState, "wait_new_round");
  EXPECT_EQ(round.messages, Strings{"NG,a game needs at least 2 seats (setting playerNum is 1)"});
  EXPECT_EQ(round.recvData, nullptr);
  EXPECT_EQ(engine.getPlayerManager().getRoundCounter(), 0);
  // Nothing is left in progress: the next command is handled, not refused as busy.
  ASSERT_TRUE(send("setS", json::array({"playerNum", 3})).result);
  JsonCmd next = send("new_round", json::array({2}));
  // No second new_game is sent: after the setting is raised to 3, new_round itself ends up with
  // three seats.
  EXPECT_TRUE(next.result);
  EXPECT_EQ(engine.getPlayerManager().getPlayersNum(), 3);
  // A table that exists keeps its seats when the setting drops below 2.
  send("ante");
  playChecking();
  ASSERT_TRUE(send("setS", json::array({"playerNum", 1})).result);
  EXPECT_TRUE(send("new_round", json::array({3})).result);
  EXPECT_EQ(engine.getPlayerManager().getPlayersNum(), 3);
}

TEST_F(FlowTest, ExchangeQueriesLookAtTheCurrentSeatsHand) {
  start();
  playUntilChange();
  // Seat 0 is on turn again at the start of the exchange, so its cards are the ones the queries
  // below are checked against.
  const Strings cards = hand(0);
  // Outside wait_change the queries fail, "cE" and "cP" without a message.
  {
    // An engine that has not seen init is in wait_init, so the queries can be tried in the wrong
    // state without disturbing the fixture's table.
    PokerGameEngine other;
    for (const char* name : {"cE", "cP"}) {
      JsonCmd cmd = JsonCmd::create(name, json::array({"pass"}));
      other.recvCmd(cmd);
      EXPECT_FALSE(cmd.result);
      EXPECT_TRUE(cmd.messages.empty());
    }
    JsonCmd sds = JsonCmd::create("sDs", json::array({"S01"}));
    other.recvCmd(sds);
    EXPECT_EQ(sds.messages, Strings{"command error. state:wait_init enable state:wait_change"});
  }
  JsonCmd pass = send("cE", json::array({"pass"}));
  ASSERT_TRUE(pass.result);
  EXPECT_TRUE(RecvDataCanExecute::get(pass.recvData)->canExecute);
  // The query itself succeeds for cards the seat holds, while the answer inside says no. result
  // tells whether the question was valid, canExecute what the answer is.
  JsonCmd held = send("cE", json::array({cards[0] + " " + cards[1]}));
  ASSERT_TRUE(held.result);
  EXPECT_FALSE(RecvDataCanExecute::get(held.recvData)->canExecute);
  // Cards must come in a single text parameter: two parameters, an empty text and a card the seat
  // does not hold are each refused.
  EXPECT_FALSE(send("cE", json::array({cards[0], cards[1]})).result);
  EXPECT_FALSE(send("cE", json::array({""})).result);
  EXPECT_FALSE(send("cE", json::array({foreignCard()})).result);
  JsonCmd canPass = send("cP");
  ASSERT_TRUE(canPass.result);
  EXPECT_TRUE(RecvDataCanPass::get(canPass.recvData)->canPass);

  struct Case {
    json params;
    Strings expected;
  };
  // The second parameter's cards come first in the answer, then the card of the first parameter.
  // Null in first place, or an empty or absent second parameter, simply adds nothing.
  const std::vector<Case> lookups = {
      {json::array({cards[0], cards[1] + " " + cards[2]}), {cards[1], cards[2], cards[0]}},
      {json::array({nullptr, cards[3]}), {cards[3]}},
      {json::array({cards[4], ""}), {cards[4]}},
      {json::array({cards[2]}), {cards[2]}},
  };
  for (const Case& c : lookups) {
    JsonCmd cmd = send("gSc", c.params);
    ASSERT_TRUE(cmd.result) << c.params.dump();
    EXPECT_EQ(RecvDataGetSelectableCards::get(cmd.recvData)->cards, c.expected) << c.params.dump();
    EXPECT_TRUE(cmd.prompts.empty());
  }
  EXPECT_FALSE(send("gSc").result);
  EXPECT_FALSE(send("gSc", json::array({foreignCard()})).result);

  std::string all;
  // The hand is sent back to front, so a reply that merely echoed the input would not match unless
  // that happened to be the sorted order.
  for (auto it = cards.rbegin(); it != cards.rend(); ++it)
    all += (all.empty() ? "" : " ") + *it;
  JsonCmd sorted = send("sDs", json::array({all}));
  ASSERT_TRUE(sorted.result);
  CardList expected = engine.getPlayerManager().getPlayerById(0)->getCards();
  // Sorts a copy with CardManager's own sorter, so the test follows its card order instead of
  // spelling out a second one, and the seat's hand stays as it was.
  CardManager::sortCards(expected);
  Strings expectedStrings;
  for (const auto& card : expected)
    expectedStrings.push_back(card->print());
  EXPECT_EQ(RecvDataSortSelectedCardsBySuit::get(sorted.recvData)->cards, expectedStrings);
  EXPECT_FALSE(send("sDs", json::array({all, "x"})).result);
}

// A false result does not always mean refusal: print, hand and te deliver their text and still
// return false. For te, only the message tells the printout in the exchange from the state error
// during betting.
TEST_F(FlowTest, PrintoutsReturnFalseAndRecreateTeSucceedsInTheExchange) {
  start();
  JsonCmd print = send("print");
  EXPECT_FALSE(print.result);
  EXPECT_EQ(print.messages, Strings{"場札の情報\n" + engine.getCardManager().print()});
  EXPECT_FALSE(print.prompts.empty());
  JsonCmd hands = send("hand");
  EXPECT_FALSE(hands.result);
  EXPECT_EQ(hands.messages, Strings{"ハンド情報\n" + engine.getPlayerManager().printHands()});
  JsonCmd te = send("te");
  EXPECT_FALSE(te.result);
  EXPECT_EQ(te.messages, Strings{"command error. state:wait_betting enable state:wait_change"});
  EXPECT_FALSE(send("rte").result);

  playUntilChange();
  const std::string text = "You: 持っているカード\n" +
                           CardManager::printCards(engine.getPlayerManager().getPlayerById(0)->getCards()) + "\n";
  te = send("te");
  EXPECT_FALSE(te.result);
  EXPECT_EQ(te.messages, Strings{text});
  // rte gives the same text as te in the exchange but reports success.
  JsonCmd rte = send("rte");
  EXPECT_TRUE(rte.result);
  EXPECT_EQ(rte.messages, Strings{text});
}

TEST_F(FlowTest, EvalWithoutCardsEvaluatesTheFixedHand) {
  PokerHand reference;
  // Three 13s and two 01s, a full house. The eval command without parameters must print the same
  // as this hand, under both its long and its short name.
  reference.calcByCardsStr("h13 c13 s13 d01 s01");
  ASSERT_EQ(reference.getHandRank(), PokerHand::HAND_RANK_FULL_HOUSE);
  for (const char* name : {"eval", "e"}) {
    JsonCmd cmd = send(name);
    EXPECT_TRUE(cmd.result);
    EXPECT_EQ(cmd.messages, Strings{reference.printPokerHand()});
  }
  PokerHand flush;
  flush.calcByCardsStr("S02 S05 S09 S11 S13");
  // The five cards are spread over three parameters and still form one hand, unlike cE, which
  // refuses a second parameter.
  EXPECT_EQ(send("e", json::array({"S02 S05", "S09", "S11 S13"})).messages, Strings{flush.printPokerHand()});
}

TEST_F(FlowTest, GameSkipPlaysTheExchangesAndFailsBeforeTheBetting) {
  start();
  JsonCmd early = send("gSkip", json::array({"x"}));
  EXPECT_FALSE(early.result);
  EXPECT_EQ(early.cmd, "gSkip");
  playUntilChange();
  // The skip plays the exchange for all four seats and then stops at the second betting round, so
  // it reports false although the table has moved on. The command object comes back renamed to
  // "change" with its parameters kept.
  JsonCmd skip = send("gSkip", json::array({"kept"}));
  EXPECT_FALSE(skip.result);
  EXPECT_EQ(skip.cmd, "change");
  EXPECT_EQ(skip.params, json::array({"kept"}));
  EXPECT_FALSE(skip.immediate);
  EXPECT_EQ(skip.engineState, "wait_betting");
  EXPECT_EQ(engine.getPlayerManager().getBettingRoundCounter(), 2);
  // One prompt per exchange and the skip's own.
  EXPECT_EQ(skip.prompts.size(), 5U);
}

TEST_F(FlowTest, GameSkipThatReachesTheGameEndSucceeds) {
  // Set before start() sends init; the rule has to survive init for this round to be the last.
  setRule("nR", 1);
  start();
  playUntilChange();
  // The rule screen may change the rule in the middle of a round.
  setRule("nBr", 1);
  JsonCmd skip = send("gSkip");
  ASSERT_TRUE(skip.result);
  EXPECT_EQ(skip.engineState, "game_end");
  const auto reply = RecvDataGameSkip::get(skip.recvData);
  ASSERT_NE(reply, nullptr);
  ASSERT_NE(reply->gameInfo, nullptr);
  EXPECT_TRUE(reply->gameInfo->rankIds.has_value());
}

TEST_F(FlowTest, PlayersInfoAndNextPlayerRankQueries) {
  start();
  JsonCmd all = send("gpi");
  ASSERT_TRUE(all.result);
  EXPECT_EQ(RecvDataGetPlayersInfo::get(all.recvData)->players.size(), 4U);
  // Ids may be text or numbers. The reply keeps the requested order, seat 2 before seat 0, and
  // leaves out the unknown id 9 without failing.
  JsonCmd some = send("gpi", json::array({"2", 0, 9}));
  const auto players = RecvDataGetPlayersInfo::get(some.recvData)->players;
  ASSERT_EQ(players.size(), 2U);
  EXPECT_EQ(players[0].id, 2);
  EXPECT_EQ(players[1].id, 0);
  // A single empty text counts as no selection and returns all four seats.
  EXPECT_EQ(RecvDataGetPlayersInfo::get(send("gpi", json::array({""})).recvData)->players.size(), 4U);

  // Before the game has ended the query succeeds but holds no rank. An unknown id such as 42 is
  // accepted too, while a negative id or a wrong number of parameters is refused.
  JsonCmd none = send("gNPR", json::array({1, false}));
  ASSERT_TRUE(none.result);
  EXPECT_FALSE(RecvDataGetNextPlayerRank::get(none.recvData)->rank.has_value());
  EXPECT_TRUE(send("gNPR", json::array({42, true})).result);
  for (const json& bad : {json::array({1}), json::array({-1, true}), json::array({1, true, 3})})
    EXPECT_FALSE(send("gNPR", bad).result) << bad.dump();
}

}  // namespace
}  // namespace poker
