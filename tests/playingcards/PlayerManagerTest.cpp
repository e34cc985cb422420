/*
 * Checks the table's rules by driving the player manager directly, one phase at a time, without
 * the engine. A round runs in a fixed order: the seats are dealt and pay the ante, a betting or
 * exchange phase starts, the current seat acts, and nextTurn moves on until it returns null.
 * doRoundEnd then pays the pot, and updateRank orders the seats once a game is over. Pot, bet
 * level, turn and dealer live in the manager, money and hands in the seats, so most tests look at
 * both sides after an action. The closing test plays whole automatic rounds at each table size and
 * accounts for all money and cards.
 */
#include "playingcards/PlayerManager.h"
#include "playingcards/json/CommandLine.h"

#include <gtest/gtest.h>

#include <set>

#include "playingcards/TableFixture.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/util/Rand.h"

namespace poker {
namespace {

using testing::TableFixture;

// Adds small readers for seat ids, the betting reply and the current turn to the table fixture,
// plus a shortcut that ends a game with chosen scores.
class PlayerManagerTest : public TableFixture {
 protected:
  std::vector<std::int32_t> ids() const {
    std::vector<std::int32_t> out;
    for (const auto& p : mPlayers->getPlayers())
      out.push_back(p->getId());
    return out;
  }
  // Gives null when the command carries no betting reply, as after a refusal, so callers assert on
  // it before reading fields.
  std::shared_ptr<RecvDataBettingAction> betReply(const JsonCmd& cmd) {
    return std::dynamic_pointer_cast<RecvDataBettingAction>(cmd.recvData);
  }
  // Needs a current seat, so a betting or exchange phase must have been started first.
  int turn() const { return mPlayers->getCurrentPlayer()->getId(); }
  // Ends the game with these final scores and ranks it.
  void finishGame(const std::vector<int>& money) {
    for (std::size_t i = 0; i < money.size(); ++i)
      seat(static_cast<int>(i)).setGameScore(money[i]);
    // The ranking is worked out from the scores, so it has to come after they are all set.
    mPlayers->updateRank();
  }
};

// ---- Table building and names

TEST_F(PlayerManagerTest, ANewTableHasAHumanAndComputerSeatsNamedFromTheTable) {
  mPlayers->createPlayers(4);
  // Names are handed out here, not just at creation: the cases further down change the name type
  // and call this again to see the new names.
  mPlayers->resetRound();
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(seat(0).getType(), Player::TYPE_HUMAN);
  EXPECT_EQ(mPlayers->getHumanPlayer(), &seat(0));
  for (int id = 1; id < 4; ++id)
    EXPECT_EQ(seat(id).getType(), Player::TYPE_CPU);
  EXPECT_EQ(seat(1).getName(), "たろう");
  EXPECT_EQ(seat(3).getRank(), Player::RANK_NORMAL);
  EXPECT_EQ(seat(2).getGameScore(), 3000);

  struct Case {
    int nameType;
    std::string seat0, seat2;
  };
  for (const Case& c : {Case{0, "You", "秀吉"}, Case{2, "You", "CPU2"}, Case{7, "You", "めぐみ"}}) {
    Setting::i().set(Setting::NAME_TYPE, c.nameType);
    mPlayers->resetRound();
    EXPECT_EQ(seat(0).getName(), c.seat0) << c.nameType;
    EXPECT_EQ(seat(2).getName(), c.seat2) << c.nameType;
  }
}

TEST_F(PlayerManagerTest, SeatCountsOutsideTwoToEightAreKeptInRange) {
  mPlayers->createPlayers(3);
  // A count below two is ignored, so the table of three stays. A count above eight is cut to
  // eight, which gives the ids 0 to 7.
  mPlayers->createPlayers(1);
  EXPECT_EQ(mPlayers->getPlayersNum(), 3) << "below 2 leaves the table as it is";
  mPlayers->createPlayers(20);
  EXPECT_EQ(mPlayers->getPlayersNum(), 8);
  EXPECT_EQ(ids().back(), 7);
}

TEST_F(PlayerManagerTest, ADifferentCountWithoutAFinishedGameRebuildsTheTable) {
  mPlayers->createPlayers(4);
  // An odd amount serves as a marker: if it is gone afterwards, the seats were made anew and not
  // carried over.
  seat(0).setGameScore(123);
  mPlayers->createPlayers(5);
  EXPECT_EQ(mPlayers->getPlayersNum(), 5);
  EXPECT_EQ(seat(0).getGameScore(), 3000) << "a rebuilt table starts with the starting money";
  EXPECT_EQ(mPlayers->getPlayersRank().getNum(), 5);
}

TEST_F(PlayerManagerTest, AfterAGameOnlyMiddlePlacedComputerSeatsLeaveAndIdsStayPositions) {
  mPlayers->createPlayers(6);
  finishGame({100, 600, 500, 400, 300, 200});
  // Three seats are asked for but four remain, since the human and the computer seats with a place
  // label other than "normal" may not be removed: 6 - 2 = 4.
  mPlayers->createPlayers(3);
  // Places: seat 1, 2, 3, 4, 5, 0, labelled first, second, normal, normal, second-to-last, last.
  // Only the computer seats labelled "normal" (3 and 4) leave; the table keeps four seats.
  EXPECT_EQ(mPlayers->getPlayersNum(), 4);
  // The seats are renumbered after the removal, so an id can still be used as an index into the
  // seat list.
  EXPECT_EQ(ids(), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(seat(0).getRank(), Player::RANK_LAST1);
  EXPECT_EQ(seat(1).getRank(), Player::RANK_FIRST);
  EXPECT_EQ(seat(2).getRank(), Player::RANK_SECOND);
  EXPECT_EQ(seat(3).getRank(), Player::RANK_LAST2) << "the old seat 5 moved up to position 3";
  EXPECT_EQ(seat(3).getGameScore(), 200);
  EXPECT_FALSE(mPlayers->getPlayersRank().isRankComplete()) << "the ranking is cleared once applied";
  // The first round of the next game sets every label back to "normal".
  mPlayers->createPlayers(3);
  EXPECT_EQ(mPlayers->getPlayersNum(), 3) << "the incomplete ranking makes a new count rebuild the table";
  EXPECT_EQ(seat(1).getRank(), Player::RANK_NORMAL);
}

// ---- Dealer and turn order

TEST_F(PlayerManagerTest, TheFirstDealerComesFromRandThenItRotates) {
  mPlayers->createPlayers(4);
  // Draws the number in advance, then seeds again with the same value so that the manager gets the
  // same draw.
  Rand::srand(777);
  const int r = Rand::rand();
  Rand::srand(777);
  mPlayers->updateDealerPlayer();
  // The remainder takes the sign of the number drawn, so its absolute value is used: -7 % 4 is -3,
  // which gives seat 3.
  EXPECT_EQ(mPlayers->getDealerPlayerId(), std::abs(r % 4));
  mPlayers->setDealerPlayerId(3);
  // With a dealer already set, no number is drawn: the seat after 3 at a table of four is seat 0.
  mPlayers->updateDealerPlayer();
  EXPECT_EQ(mPlayers->getDealerPlayerId(), 0);
  mPlayers->resetGame();
  EXPECT_EQ(mPlayers->getDealerPlayerId(), -1);
}

TEST_F(PlayerManagerTest, EveryPhaseStartsWithTheFirstUnfoldedSeatAfterTheDealer) {
  // The second argument is the dealer, so seat 2 opens the betting. Once it has folded, the
  // exchange phase opens with seat 3 instead.
  startRound(4, 1);
  mPlayers->startBettingRound();
  EXPECT_EQ(turn(), 2);
  EXPECT_TRUE(mPlayers->getIsRoundStart());
  EXPECT_EQ(mPlayers->getBettingRoundCounter(), 1);
  seat(2).doFold();
  mPlayers->startChangeRound();
  EXPECT_EQ(turn(), 3);
  // Folded seats are passed over unless the second argument is true. A null seat means starting
  // from the first one.
  EXPECT_EQ(mPlayers->getNextPlayer(&seat(1)), &seat(3));
  EXPECT_EQ(mPlayers->getNextPlayer(&seat(1), true), &seat(2));
  EXPECT_EQ(mPlayers->getNextPlayer(&seat(3)), &seat(0)) << "wraps";
  EXPECT_EQ(mPlayers->getNextPlayer(nullptr), &seat(0));
}

TEST_F(PlayerManagerTest, WithoutABetEveryUnfoldedSeatActsOnce) {
  startRound(4, 0);
  mPlayers->startBettingRound();
  ASSERT_TRUE(act(1, "fold").result);
  std::vector<int> order;
  // nextTurn both moves the turn and reports the end. Null means the phase is over, while
  // getTurnId already names the seat where play stopped.
  for (Player* p = mPlayers->nextTurn(); p; p = mPlayers->nextTurn()) {
    order.push_back(p->getId());
    ASSERT_TRUE(act(p->getId(), "check").result);
  }
  EXPECT_EQ(order, (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(mPlayers->getTurnId(), 1) << "the phase ends when the turn reaches the seat after the dealer";
}

TEST_F(PlayerManagerTest, AfterABetPlayGoesRoundUntilTheBettor) {
  startRound(4, 2);
  mPlayers->startBettingRound();
  // Records the opening seat before the loop starts, which explains the leading 3 in the expected
  // order.
  std::vector<int> order = {turn()};
  ASSERT_TRUE(act(3, "check").result);
  ASSERT_EQ(mPlayers->nextTurn()->getId(), 0);
  ASSERT_TRUE(act(0, "check").result);
  ASSERT_EQ(mPlayers->nextTurn()->getId(), 1);
  ASSERT_TRUE(act(1, "bet").result);
  for (Player* p = mPlayers->nextTurn(); p; p = mPlayers->nextTurn()) {
    order.push_back(p->getId());
    ASSERT_TRUE(act(p->getId(), "call").result);
  }
  // Seat 1's bet reopens the play: 2, 3 and 0 must answer it, although 3 and 0 had already
  // checked. The turn stops when it is back at the bettor.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 3, 0}));
  EXPECT_EQ(turn(), 1);
}

// ---- Ante and betting

TEST_F(PlayerManagerTest, TheAnteFillsThePot) {
  startRound(4, 0);
  // Four seats pay 50 each. The ante also goes into each seat's list of bets, so those lists add
  // up to the pot.
  EXPECT_EQ(mPlayers->getBot(), 200);
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(seat(id).getGameScore(), 2950);
    EXPECT_EQ(seat(id).getRoundScore(), -50);
    EXPECT_EQ(seat(id).getBets(), std::vector<std::int32_t>{50});
  }
  EXPECT_FALSE(mPlayers->getIsRoundStart());
}

TEST_F(PlayerManagerTest, BetRaiseCallFoldCall) {
  startRound(4, 0);
  mPlayers->startBettingRound();
  struct Step {
    int id;
    const char* action;
    // paid is what leaves the seat's money in this step, level is the amount to be matched
    // afterwards, and total is what the seat has put in during this betting round.
    int paid, level, total;
  };
  // Seat 2's raise pays the 100 it owes plus 100 on top, so the level becomes 200. Seat 1 had
  // already put in 100 and pays only the missing 100 in its last step.
  const Step steps[] = {{1, "bet", 100, 100, 100},
                        {2, "raise", 200, 200, 200},
                        {3, "call", 200, 200, 200},
                        {0, "fold", 0, 200, 0},
                        {1, "call", 100, 200, 200}};
  for (const Step& s : steps) {
    ASSERT_EQ(turn(), s.id);
    const int before = seat(s.id).getGameScore();
    const JsonCmd cmd = act(s.id, s.action);
    ASSERT_TRUE(cmd.result) << s.action;
    const auto reply = betReply(cmd);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->action, s.action);
    EXPECT_EQ(reply->playerId, s.id);
    EXPECT_EQ(reply->bet, 0) << "no amount came with the command";
    EXPECT_EQ(reply->total, s.total);
    EXPECT_EQ(reply->score, before - s.paid);
    EXPECT_EQ(mPlayers->getBettedScoreTotal(), s.level);
    EXPECT_EQ(seat(s.id).getLastAction(), s.action);
    EXPECT_EQ(seat(s.id).getLastBetTotal(), s.total);
    mPlayers->nextTurn();
  }
  EXPECT_EQ(turn(), 2) << "the phase is over at the last raiser";
  // The antes of 200 plus 100 + 200 + 200 + 0 + 100 from the five steps.
  EXPECT_EQ(mPlayers->getBot(), 800);
  EXPECT_EQ(mPlayers->getLastBettedPlayerId(), 2);
  // Counts the bet, the raise and the two calls; the antes are not among them.
  EXPECT_EQ(mPlayers->getBetCounter(), 4) << "a fold is no payment";
  EXPECT_EQ(mPlayers->getPlayerFoldCounter(), 1);
  EXPECT_TRUE(seat(0).isFold());
}

TEST_F(PlayerManagerTest, RefusedActionsChangeNothingButTheRoundStartFlag) {
  startRound(4, 0);
  mPlayers->startBettingRound();
  struct Case {
    int id;
    std::string action;
    std::string message;
  };
  // In order: a seat acting out of turn, a raise with no bet to raise, an unknown action and an
  // empty one.
  const std::vector<Case> cases = {{2, "bet", "NG,順番が違う"},
                                   {1, "raise", "NG,raiseできない"},
                                   {1, "dance", "NG,actionがない"},
                                   {1, "", "NG,actionがない"}};
  for (const auto& c : cases) {
    // Starting the phase again sets the round-start flag back to true. Otherwise the last check
    // would pass from the second case on merely because the first case had cleared it.
    mPlayers->startBettingRound();
    const int bot = mPlayers->getBot();
    const JsonCmd cmd = act(c.id, c.action);
    EXPECT_FALSE(cmd.result) << c.action;
    ASSERT_EQ(cmd.messages.size(), 1u);
    EXPECT_EQ(cmd.messages[0], c.message);
    EXPECT_FALSE(cmd.recvData);
    EXPECT_EQ(mPlayers->getBot(), bot);
    EXPECT_EQ(turn(), 1);
    EXPECT_FALSE(mPlayers->getIsRoundStart());
  }
}

TEST_F(PlayerManagerTest, TheRaiseLimitCountsPerBettingRoundOrOverTheRound) {
  for (const int type : {Rule::RAISE_TYPE_BETTING_ROUND, Rule::RAISE_TYPE_ALL}) {
    // The rule is set before the round begins. Starting a new round for each type also keeps the
    // raises of the first pass out of the second.
    Rule::i().set(Rule::RAISE_TYPE, type);
    startRound(2, 1);  // seat 0 acts first, then 1, alternating
    mPlayers->startBettingRound();
    ASSERT_TRUE(act(0, "bet").result);
    mPlayers->nextTurn();
    // Two passes with one raise from each seat make four raises, which use up the limit.
    for (int n = 0; n < 2; ++n) {
      ASSERT_TRUE(act(1, "raise").result);
      mPlayers->nextTurn();
      ASSERT_TRUE(act(0, "raise").result);
      mPlayers->nextTurn();
    }
    EXPECT_FALSE(mPlayers->canRaiseAction());
    const JsonCmd third = act(1, "raise");
    EXPECT_FALSE(third.result);
    EXPECT_EQ(third.messages.at(0), "NG,raiseできない");
    ASSERT_TRUE(act(1, "bet").result) << "a bet over a bet raises the level without counting";
    mPlayers->nextTurn();
    ASSERT_TRUE(act(0, "call").result);

    // A new betting round follows within the same round. Counted per betting round, the raises
    // begin again at zero; counted over the whole round, the four from before still block.
    mPlayers->startBettingRound();
    ASSERT_TRUE(act(0, "bet").result);
    mPlayers->nextTurn();
    EXPECT_EQ(mPlayers->canRaiseAction(), type == Rule::RAISE_TYPE_BETTING_ROUND) << type;
  }
}

TEST_F(PlayerManagerTest, CheckPaysTheDifferenceAndMoneyMayGoNegative) {
  // Set before the round so that the seats start with 80. The ante leaves 30.
  Rule::i().set(Rule::GAME_INIT_MONNEY, 80);
  startRound(2, 0);
  mPlayers->startBettingRound();
  EXPECT_TRUE(mPlayers->canCheckAction());
  ASSERT_TRUE(act(1, "bet").result);
  EXPECT_FALSE(mPlayers->canCheckAction());
  mPlayers->nextTurn();
  // A check while a bet is open is accepted and pays what is missing, like a call: 30 - 100 leaves
  // the seat at -70. The pot is 100 in antes plus twice 100.
  const JsonCmd cmd = act(0, "check");
  ASSERT_TRUE(cmd.result);
  EXPECT_EQ(betReply(cmd)->total, 100);
  EXPECT_EQ(seat(0).getGameScore(), 30 - 100);
  EXPECT_EQ(mPlayers->getBot(), 300);
}

TEST_F(PlayerManagerTest, BetAmounts) {
  struct Case {
    nlohmann::json amount;
    int paid, replyBet;
  };
  // No amount, an empty text and zero all fall back to the rule's bet of 100, and the reply then
  // reports 0. A number or a numeric text is used as given.
  const std::vector<Case> cases = {{nullptr, 100, 0}, {250, 250, 250}, {"300", 300, 300}, {"", 100, 0}, {0, 100, 0}};
  for (const auto& c : cases) {
    startRound(2, 1);
    mPlayers->startBettingRound();
    const JsonCmd cmd = act(0, "bet", c.amount);
    ASSERT_TRUE(cmd.result) << c.amount;
    EXPECT_EQ(betReply(cmd)->total, c.paid) << c.amount;
    EXPECT_EQ(betReply(cmd)->bet, c.replyBet) << c.amount;
    EXPECT_EQ(mPlayers->getLastBettedScore(), c.paid);
    EXPECT_EQ(cmd.messages.back(), "Betting action OK, id:0 action:bet bet:" + std::to_string(c.replyBet));
  }
}

// An amount that is there but cannot be read is refused, not taken for the rule's bet.
TEST_F(PlayerManagerTest, UnreadableBetAmountsAreRefused) {
  // A negative number, a word, a fraction, digits followed by a letter, and a value of the wrong
  // JSON type.
  for (const nlohmann::json& amount : {nlohmann::json(-500), nlohmann::json("abc"), nlohmann::json(2.5),
                                       nlohmann::json("20x"), nlohmann::json::array()}) {
    startRound(2, 1);
    mPlayers->startBettingRound();
    const JsonCmd cmd = act(0, "bet", amount);
    EXPECT_FALSE(cmd.result) << amount;
    ASSERT_FALSE(cmd.messages.empty()) << amount;
    // Looks for part of the message only, as the refused amount itself differs from case to case.
    EXPECT_NE(cmd.messages.back().find("is not an amount"), std::string::npos) << cmd.messages.back();
    EXPECT_EQ(seat(0).getCurrentBet(), 0) << "nothing is paid";
  }
}

TEST_F(PlayerManagerTest, TooFewParametersPlayTheCurrentSeatAutomatically) {
  startRound(4, 3);
  mPlayers->startBettingRound();
  giveHand(0, "S01 H01 D01 C05 S09");
  script({0});
  // An empty list and a lone seat id both fall short of the two parameters that a chosen action
  // needs.
  for (const nlohmann::json& params : {nlohmann::json::array(), nlohmann::json::array({0})}) {
    // Opens a betting round without a bet. If the first pass's bet were still standing, the second
    // pass could not be expected to open with a bet again.
    mPlayers->startBettingRound();
    JsonCmd cmd = JsonCmd::create("ba", params);
    ASSERT_TRUE(mPlayers->doBettingAction(cmd));
    EXPECT_EQ(betReply(cmd)->playerId, 0) << "the human seat too";
    EXPECT_EQ(betReply(cmd)->action, "bet");
    // Here the reply names the amount. A typed bet without an amount pays the same 100 but reports
    // 0.
    EXPECT_EQ(betReply(cmd)->bet, 100) << "the amount the strategy chose";
  }
}

TEST_F(PlayerManagerTest, FoldOver) {
  startRound(3, 0);
  mPlayers->startBettingRound();
  ASSERT_TRUE(act(1, "fold").result);
  // Two seats are still in after the first fold, so the round goes on.
  EXPECT_FALSE(mPlayers->isFoldOver());
  ASSERT_EQ(mPlayers->nextTurn()->getId(), 2);
  ASSERT_TRUE(act(2, "fold").result);
  EXPECT_TRUE(mPlayers->isFoldOver());
  // Seat 0 has not acted in this betting round, yet the phase ends because nobody is left to play
  // against.
  EXPECT_EQ(mPlayers->nextTurn(), nullptr);
  ASSERT_TRUE(mPlayers->doRoundEnd());
  EXPECT_EQ(mPlayers->getWinnerPlayerIds(), std::vector<std::int32_t>{0});
  // The last seat left takes the antes of all three, its own included.
  EXPECT_EQ(seat(0).getGameScore(), 2950 + 150);
}

// ---- Exchange

TEST_F(PlayerManagerTest, ExchangeTexts) {
  startRound(4, 3);
  mPlayers->startChangeRound();
  giveHand(0, "S01 H05 D07 C09 S13");
  struct Case {
    std::string text;
    std::vector<std::string> handedIn;
    // As a typed line gives it: each card a parameter of its own.
    bool typed = false;
  };
  // A card named twice is handed in once, and the reply lists cards in hand order, not in the
  // order of the text. One card that is not in the hand voids the whole text: "S01 D02" exchanges
  // nothing, not even S01.
  const std::vector<Case> cases = {{"S01 S01", {"S01"}},
                                   {"C09 H05", {"H05", "C09"}},
                                   {"C09 H05", {"H05", "C09"}, true},
                                   {"D02", {}},
                                   {"S01 D02", {}},
                                   {"", {}},
                                   {"all", {"S01", "H05", "D07", "C09", "S13"}}};
  for (const auto& c : cases) {
    // The previous case may have replaced cards, so the hand is dealt again. The turn never moves
    // on in this loop, which is why seat 0 can exchange in each case.
    giveHand(0, "S01 H05 D07 C09 S13");
    const CardList before = seat(0).getCards();
    nlohmann::json params = nlohmann::json::array({0});
    // A typed "C09 H05" becomes two parameters after the seat id, otherwise it stays a single
    // text. Both forms must lead to the same exchange.
    for (const auto& piece : c.typed ? CommandLine::splitAtBlanks(c.text) : std::vector<std::string>{c.text})
      params.push_back(piece);
    const JsonCmd cmd = change(params);
    ASSERT_TRUE(cmd.result) << c.text;
    const auto reply = std::dynamic_pointer_cast<RecvDataChange>(cmd.recvData);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->playerId, 0);
    EXPECT_EQ(reply->changeCards, c.handedIn) << c.text;
    ASSERT_EQ(reply->changedCards.size(), c.handedIn.size());
    for (std::size_t i = 0; i < c.handedIn.size(); ++i) {
      const auto& hand = seat(0).getCards();
      // Finds the slot a card had before the exchange. The new card must sit in that same slot:
      // for H05, slot 1 of the hand now holds the matching entry of changedCards.
      const auto pos =
          std::find_if(before.begin(), before.end(), [&](const CardPtr& x) { return x->print() == c.handedIn[i]; }) -
          before.begin();
      EXPECT_EQ(hand[static_cast<std::size_t>(pos)]->print(), reply->changedCards[i]);
    }
    if (!c.handedIn.empty()) {
      // rfind with position 0 is a prefix test, because the rest of the line depends on which
      // cards were drawn.
      EXPECT_EQ(cmd.messages.at(0).rfind("Change Card OK, id:0 from:", 0), 0u);
      EXPECT_EQ(cmd.messages.at(1).rfind("Hand:", 0), 0u);
    }
  }
}

TEST_F(PlayerManagerTest, PassReportsAnEmptyExchange) {
  startRound(4, 3);
  mPlayers->startChangeRound();
  // Passing is a successful exchange of no cards, so the message shows "なし" on both sides.
  const JsonCmd cmd = change(nlohmann::json::array({0, "pass"}));
  ASSERT_TRUE(cmd.result);
  EXPECT_EQ(cmd.messages.at(0), "Change Card OK, id:0 from:なし to:なし");
}

TEST_F(PlayerManagerTest, ExchangeRefusals) {
  startRound(4, 3);
  mPlayers->startChangeRound();
  const CardList before = seat(0).getCards();
  // Seat 0 has the turn, so seat 1 is refused for the order. Seat 0 is then refused in its own
  // turn because it has folded.
  JsonCmd wrong = change(nlohmann::json::array({1, "all"}));
  EXPECT_FALSE(wrong.result);
  EXPECT_EQ(wrong.messages.at(0), "NG,順番が違う");
  seat(0).doFold();
  JsonCmd folded = change(nlohmann::json::array({0, "all"}));
  EXPECT_FALSE(folded.result);
  EXPECT_EQ(folded.messages.at(0), "NG,フォールド");
  // Covers both refusals at once: the hand must hold the same cards in the same order as before
  // them.
  EXPECT_EQ(seat(0).getCards(), before);
}

TEST_F(PlayerManagerTest, AComputerSeatExchangesWhatItsStrategyChoosesWhateverTheText) {
  startRound(4, 0);
  mPlayers->startChangeRound();
  giveHand(1, "S01 H01 D07 C09 S13");  // one pair: the three others go
  // The text asks to hand in one of the aces. The strategy keeps the pair all the same and gives
  // up the other three cards.
  const JsonCmd cmd = change(nlohmann::json::array({1, "S01"}));
  ASSERT_TRUE(cmd.result);
  const auto reply = std::dynamic_pointer_cast<RecvDataChange>(cmd.recvData);
  EXPECT_EQ(reply->changeCards, (std::vector<std::string>{"D07", "C09", "S13"}));
  // Any count of parameters but two: the current seat, automatically.
  mPlayers->nextTurn();
  // Four of a kind, so the single odd card is the one to go.
  giveHand(2, "S02 H02 D02 C02 S03");
  const JsonCmd autoCmd = change(nlohmann::json::array({2}));
  ASSERT_TRUE(autoCmd.result);
  EXPECT_EQ(std::dynamic_pointer_cast<RecvDataChange>(autoCmd.recvData)->changeCards, std::vector<std::string>{"S03"});
  // An empty text does not make a computer seat keep its cards.
  mPlayers->nextTurn();
  giveHand(3, "S04 H04 D04 C09 S13");
  const JsonCmd emptyText = change(nlohmann::json::array({3, ""}));
  ASSERT_TRUE(emptyText.result);
  EXPECT_EQ(std::dynamic_pointer_cast<RecvDataChange>(emptyText.recvData)->changeCards,
            (std::vector<std::string>{"C09", "S13"}));
}

// ---- Round result, statistics and ranking

TEST_F(PlayerManagerTest, EqualHandsShareThePotAndTheRemainderIsLost) {
  startRound(4, 0);
  giveHand(0, "S02 S03 S05 H07 S09");
  // Seats 1 and 2 both hold kings with 8, 6 and 4 beside them, so not even the side cards separate
  // them.
  giveHand(1, "H13 D13 S04 H06 C08");
  giveHand(2, "S13 C13 H04 D06 D08");
  giveHand(3, "C11 D11 C04 C06 H08");
  mPlayers->startBettingRound();
  ASSERT_TRUE(act(1, "bet", 150).result);
  mPlayers->nextTurn();
  ASSERT_TRUE(act(2, "call").result);
  mPlayers->nextTurn();
  ASSERT_TRUE(act(3, "call").result);
  mPlayers->nextTurn();
  ASSERT_TRUE(act(0, "fold").result);
  // Four antes of 50 and three payments of 150.
  EXPECT_EQ(mPlayers->getBot(), 650);
  ASSERT_TRUE(mPlayers->doRoundEnd());
  EXPECT_EQ(mPlayers->getWinnerPlayerIds(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(mPlayers->getWinnerScore(), 325);
  // In seat order. Each winner paid 200 and receives 325, a gain of 125; seat 3 loses its 200 and
  // the folded seat 0 only its ante.
  EXPECT_EQ(mPlayers->getScoreList(true), (std::vector<std::int32_t>{-50, 125, 125, -200}));
  EXPECT_EQ(mPlayers->getBot(), 650) << "the pot keeps its value until the next round";
  EXPECT_EQ(seat(1).getLastAction(), "");
}

TEST_F(PlayerManagerTest, ThreeWayTieOfSixHundredFifty) {
  startRound(4, 0);
  giveHand(0, "S13 C13 H04 D06 D08");
  giveHand(1, "H13 D13 S04 H06 C08");
  giveHand(2, "C12 D12 C04 C06 H08");
  giveHand(3, "S12 H12 S05 D03 S07");
  // Pot 200 + 450 paid in by seat 3 alone (the kings and queens then tie as shown below).
  mPlayers->startBettingRound();
  // Seats 1 and 2 check and seat 3 alone puts in 450. No one answers the bet, because the test
  // goes straight to the result with doRoundEnd.
  for (int id : {1, 2, 3}) {
    ASSERT_TRUE(act(id, id == 3 ? "bet" : "check", id == 3 ? nlohmann::json(450) : nlohmann::json()).result);
    mPlayers->nextTurn();
  }
  seat(2).doFold();
  giveHand(3, "D13 C04 S13 D06 C08");  // kings again: three hands tie
  EXPECT_EQ(mPlayers->getBot(), 650);
  ASSERT_TRUE(mPlayers->doRoundEnd());
  EXPECT_EQ(mPlayers->getWinnerPlayerIds(), (std::vector<std::int32_t>{0, 1, 3}));
  // 650 / 3 is cut to 216, so 648 is paid out and 2 is left over.
  EXPECT_EQ(mPlayers->getWinnerScore(), 216);
}

TEST_F(PlayerManagerTest, RoundStatistics) {
  startRound(4, 0);
  giveHand(0, "S13 C13 H04 D06 D08");
  giveHand(1, "H02 D02 S04 H06 C08");
  giveHand(2, "C12 D12 C11 D11 H08");
  giveHand(3, "S01 S02 S03 S04 S05");
  // The fold comes after the hand was given, so the best hand on the table is out of the contest
  // and seat 2 wins with two pairs.
  seat(3).doFold();
  ASSERT_TRUE(mPlayers->doRoundEnd());
  mPlayers->updateRoundScore();
  EXPECT_EQ(mPlayers->getWinnerPlayerIds(), std::vector<std::int32_t>{2});
  EXPECT_EQ(score(Score::ROUND_COMPLETE_NUM), 1);
  EXPECT_EQ(score(Score::ROUND_WIN_NUM), 0);
  EXPECT_EQ(score(Score::ROUND_WIN_RATE), 0);
  // The plain counters take in all seats still in the round: seats 0 and 1 each hold one pair. The
  // counters ending in YOU count the human's hand alone, which is the pair of kings.
  EXPECT_EQ(score(Score::HAND_RANK_ONE_PAIR), 2);
  EXPECT_EQ(score(Score::HAND_RANK_ONE_PAIR_YOU), 1);
  EXPECT_EQ(score(Score::HAND_RANK_TWO_PAIR), 1);
  EXPECT_EQ(score(Score::HAND_RANK_TWO_PAIR_YOU), 0);
  EXPECT_EQ(score(Score::HAND_RANK_FOLD), 1) << "a folded straight flush counts as folded";
  EXPECT_EQ(score(Score::HAND_RANK_ST_FLUSH), 0);

  // The human wins two of the next rounds: 2 of 3 is 6667 hundredths of a percent.
  for (int round = 0; round < 2; ++round) {
    startRound(4, 0);
    giveHand(0, "S01 H01 D01 C01 S05");
    ASSERT_TRUE(mPlayers->doRoundEnd());
    mPlayers->updateRoundScore();
    // The first win of 200 beats the best so far and raises the flag. The second win equals it,
    // and an equal amount is no new best.
    EXPECT_EQ(score(Score::IS_WINNER_SCORE_UPDATING), round == 0 ? 1 : 0);
  }
  EXPECT_EQ(score(Score::ROUND_COMPLETE_NUM), 3);
  EXPECT_EQ(score(Score::ROUND_WIN_NUM), 2);
  EXPECT_EQ(score(Score::ROUND_WIN_RATE), 6667);
  EXPECT_EQ(score(Score::MAX_WINNER_SCORE), 200);
  EXPECT_EQ(score(Score::HAND_RANK_FOUR_OF_A_KIND_YOU), 2);
}

TEST_F(PlayerManagerTest, FinalRankingBreaksTiesByIdAndLabelsThePlaces) {
  mPlayers->createPlayers(4);
  finishGame({3000, 3000, 2500, 1800});
  EXPECT_EQ(mPlayers->getRankIds(), (std::vector<std::int32_t>{0, 1, 2, 3}));
  // Seats 1 and 3 tie at 3000, and the lower id takes the better place. The places are then 1, 3,
  // 2, 0.
  finishGame({1800, 3000, 2500, 3000});
  EXPECT_EQ(mPlayers->getRankIds(), (std::vector<std::int32_t>{1, 3, 2, 0}));
  EXPECT_EQ(mPlayers->getGameScoreByRank(), (std::vector<std::int32_t>{3000, 3000, 2500, 1800}));
  EXPECT_EQ(mPlayers->getNextPlayerRank(&seat(0), false), "最下位");
  EXPECT_EQ(mPlayers->getNextPlayerRank(&seat(3), false), "２位");
  EXPECT_EQ(mPlayers->getNextPlayerRank(&seat(2), true), "３位");
  // Without a seat there is no place to name, and the result is empty rather than a text.
  EXPECT_EQ(mPlayers->getNextPlayerRank(nullptr, true), std::nullopt);
}

TEST_F(PlayerManagerTest, GameStatisticsAndRunsOfFirstPlaces) {
  mPlayers->createPlayers(4);
  struct Game {
    std::vector<int> money;
    const char* placeKey;
    // Expected after each game: the current run of first places, the longest run, the best final
    // score, and whether this game set that best score.
    double cmdr, mdr, best, updated;
  };
  // The human at seat 0 wins three games, then comes second, third and last. The current run
  // climbs to 3 and falls to 0, while the longest run stays at 3. At four seats the third place
  // counts as second-to-last.
  const std::vector<Game> games = {
      {{5000, 1, 2, 3}, Score::FIRST_NUM, 1, 1, 5000, 1}, {{4000, 1, 2, 3}, Score::FIRST_NUM, 2, 2, 5000, 0},
      {{6000, 1, 2, 3}, Score::FIRST_NUM, 3, 3, 6000, 1}, {{2, 3, 1, 0}, Score::SECOND_NUM, 0, 3, 6000, 0},
      {{2, 3, 1, 4}, Score::LAST2_NUM, 0, 3, 6000, 0},    {{-10, 3, 2, 4}, Score::LAST1_NUM, 0, 3, 6000, 0}};
  double total = 0;
  for (std::size_t g = 0; g < games.size(); ++g) {
    // The same counter comes up in several games, so the check is on the increase and not on a
    // fixed value.
    const double before = score(games[g].placeKey);
    finishGame(games[g].money);
    mPlayers->updateGameScore();
    // Losses count too: the last game's -10 lowers the total.
    total += games[g].money[0];
    EXPECT_EQ(score(games[g].placeKey), before + 1) << g << " " << games[g].placeKey;
    EXPECT_EQ(score(Score::CURRENT_FIRST_RENZOKU_NUM), games[g].cmdr) << g;
    EXPECT_EQ(score(Score::MAX_FIRST_RENZOKU_NUM), games[g].mdr) << g;
    EXPECT_EQ(score(Score::MAX_GAME_SCORE), games[g].best) << g;
    EXPECT_EQ(score(Score::IS_GAME_SCORE_UPDATING), games[g].updated) << g;
    EXPECT_EQ(score(Score::TOTAL_SCORE), total) << g;
    EXPECT_EQ(score(Score::GAME_COMPLETE_NUM), static_cast<double>(g + 1));
  }
  // Three wins in six games, in hundredths of a percent.
  EXPECT_EQ(score(Score::GAME_WIN_RATE), 5000);
  // A middle place at five seats.
  mPlayers->createPlayers(5);
  // Third of five is neither among the top two nor the bottom two, so it falls under the middle
  // places.
  finishGame({3, 5, 4, 2, 1});
  mPlayers->updateGameScore();
  EXPECT_EQ(score(Score::NORMAL_NUM), 1);
  EXPECT_EQ(score(Score::GAME_WIN_RATE), 4286) << "3 of 7";
}

// ---- Queries, printouts, saving

TEST_F(PlayerManagerTest, PlayersInfo) {
  startRound(4, 0);
  const auto all = mPlayers->getJsonPlayersInf();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]["name"], "You");
  EXPECT_EQ(all[0]["type"], Player::TYPE_HUMAN);
  EXPECT_EQ(all[0]["cards"].size(), 5u);
  EXPECT_EQ(all[0]["gameScore"], 2950);
  EXPECT_TRUE(all[0]["lastAction"].is_null());
  // A list holding just an empty text asks for all seats, like no list at all.
  EXPECT_EQ(mPlayers->getJsonPlayersInf(nlohmann::json::array({""})).size(), 4u);
  // Ids may come as numbers or as text. Id 9 has no seat and is left out, and the answer keeps the
  // order asked for.
  const auto some = mPlayers->getJsonPlayersInf(nlohmann::json::array({2, "9", "0"}));
  ASSERT_EQ(some.size(), 2u);
  EXPECT_EQ(some[0]["id"], 2);
  EXPECT_EQ(some[1]["id"], 0);
  const std::string hands = mPlayers->printHands();
  EXPECT_EQ(hands.rfind("id:0 You\nHand:", 0), 0u) << hands;
  EXPECT_NE(hands.find("\n\nid:1 たろう\nHand:"), std::string::npos) << hands;
}

TEST_F(PlayerManagerTest, SaveAndLoadRestoreTheTableInAFreshManager) {
  startRound(4, 0);
  mPlayers->startBettingRound();
  ASSERT_TRUE(act(1, "bet").result);
  mPlayers->nextTurn();
  ASSERT_TRUE(act(2, "fold").result);
  mPlayers->nextTurn();
  // Ranks the seats in the middle of a round just so that the saved record holds a complete
  // ranking as well as a bet, a fold and an open turn.
  finishGame({3100, 2900, 2800, 2700});
  const nlohmann::json saved = mPlayers->save();
  // The deck is saved apart from the table, so restoring a game takes both records.
  const nlohmann::json stock = mCards->save();

  // The new manager is built on this deck, so the deck is declared first and therefore outlives
  // it.
  CardManager cards;
  PlayerManager loaded(cards);
  ASSERT_TRUE(loaded.load(saved));
  ASSERT_TRUE(cards.load(stock));
  // Saving again must reproduce the record, which covers all saved fields without naming them.
  EXPECT_EQ(loaded.save(), saved);
  EXPECT_EQ(loaded.getCurrentPlayer()->getId(), 3);
  EXPECT_EQ(loaded.getBot(), 300);
  EXPECT_EQ(loaded.getLastBettedPlayerId(), 1);
  EXPECT_TRUE(loaded.getPlayerById(2)->isFold());
  EXPECT_EQ(loaded.getPlayerById(2)->getHandName(), seat(2).getHandName()) << "a folded seat keeps its hand's name";
  EXPECT_EQ(loaded.getPlayerById(0)->getType(), Player::TYPE_HUMAN);
  EXPECT_TRUE(loaded.getPlayersRank().isRankComplete());
  for (int id = 0; id < 4; ++id) {
    for (const auto& c : loaded.getPlayerById(id)->getCards()) {
      // Compares the card objects themselves and not their text: a restored hand has to point at
      // the deck's own card with that index.
      EXPECT_EQ(c, cards.getAllCards()[static_cast<std::size_t>(c->getIdx())]) << "hands share the deck's cards";
    }
    EXPECT_EQ(Player::compareTotalRanks(*loaded.getPlayerById(id), seat(id)), 0);
  }
  // The next action comes from the same seat.
  JsonCmd cmd = JsonCmd::create("ba", nlohmann::json::array({3, "call"}));
  EXPECT_TRUE(loaded.doBettingAction(cmd));
}

TEST_F(PlayerManagerTest, LoadRejectsAMalformedRecord) {
  startRound(4, 0);
  nlohmann::json saved = mPlayers->save();
  // Takes out one key at a time from an otherwise good record, so each refusal can be put down to
  // that key.
  for (const char* key : {"mBot", "mPlayers", "mNextPlayerRank", "mIsRoundStart"}) {
    nlohmann::json broken = saved;
    broken.erase(key);
    CardManager cards;
    PlayerManager loaded(cards);
    EXPECT_FALSE(loaded.load(broken)) << key;
  }
  nlohmann::json wrongType = saved;
  // The wrong type sits inside a seat's own entry, so the seats' fields must be checked as well as
  // the table's.
  wrongType["mPlayers"][1]["mGameScore"] = "lots";
  CardManager cards;
  PlayerManager loaded(cards);
  EXPECT_FALSE(loaded.load(wrongType));
  nlohmann::json tooMany = saved;
  // Four seats plus six copies make ten, above the eight a table can have.
  for (int i = 0; i < 6; ++i)
    tooMany["mPlayers"].push_back(saved["mPlayers"][0]);
  EXPECT_FALSE(loaded.load(tooMany));
}

}  // namespace
}  // namespace poker

namespace poker {
namespace {

// Whole automatic rounds for every table size: money is only moved (the split
// remainder is the only loss), and every card of the deck is in exactly one place.
TEST_F(PlayerManagerTest, AutomaticRoundsKeepMoneyAndCards) {
  // The seeded source makes the 60 rounds at each of the seven table sizes repeat from run to run.
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(7));
  Rule::i().set(Rule::BETTING_ROUND_NUM, 4);
  for (int seats = 2; seats <= 8; ++seats) {
    mPlayers->createPlayers(seats);
    mPlayers->resetGame();
    // Collects the split remainders over all rounds of one table size. It starts at zero for each
    // size, as the seats' money starts afresh too.
    long long lost = 0;
    for (int round = 1; round <= 60; ++round) {
      // The round is set up by hand and in order: the deck and seats are cleared, the dealer
      // chosen, the stock built and dealt, and the hands valued before the ante and the first bet.
      mCards->resetRound();
      mPlayers->resetRound();
      mPlayers->incrementRoundCounter();
      mPlayers->updateDealerPlayer();
      Rand::srand(round * 7919 + seats);
      // The argument adds cards to the 52, as the count further down confirms: round 5 has 5 % 3 =
      // 2 and plays with 54.
      mCards->initStockCards(round % 3);
      mCards->dealToPlayerAll();
      mPlayers->doCalcHand();
      mPlayers->startAnteRound();
      mPlayers->doAnte();
      for (int br = 1; br <= 4 && !mPlayers->isFoldOver(); ++br) {
        mPlayers->startBettingRound();
        // The phase start has already chosen the first seat, so it acts before nextTurn is asked
        // for the next one.
        do {
          JsonCmd cmd;
          // A command without parameters lets the strategy play the current seat, the human's
          // included.
          ASSERT_TRUE(mPlayers->doBettingAction(cmd)) << cmd.messages.at(0);
        } while (mPlayers->nextTurn());
        // The last betting round has no exchange after it, and neither has one that ended with a
        // single seat left.
        if (br == 4 || mPlayers->isFoldOver()) break;
        mPlayers->startChangeRound();
        do {
          JsonCmd cmd;
          ASSERT_TRUE(mPlayers->doChange(cmd)) << cmd.messages.at(0);
        } while (mPlayers->nextTurn());
      }
      // Holds card addresses. A card lying in two places enters the set once but is counted twice,
      // so the set comes out smaller than the count.
      std::set<const Card*> seen;
      std::size_t count = mCards->getStockCards().size() + mCards->getUsedCards().size();
      for (const auto& c : mCards->getStockCards())
        seen.insert(c.get());
      for (const auto& c : mCards->getUsedCards())
        seen.insert(c.get());
      for (const auto& p : mPlayers->getPlayers()) {
        // Folded seats still hold their five cards, so every seat adds five to the count.
        ASSERT_EQ(p->getCards().size(), 5u);
        count += 5;
        for (const auto& c : p->getCards())
          seen.insert(c.get());
      }
      ASSERT_EQ(seen.size(), count) << "a card is in two places";
      ASSERT_EQ(count, static_cast<std::size_t>(52 + round % 3));

      ASSERT_TRUE(mPlayers->doRoundEnd());
      ASSERT_FALSE(mPlayers->getWinnerPlayerIds().empty());
      // The pot keeps its value after the payout, so the loss can be taken from it: a pot of 650
      // shared by three gives 650 - 3 * 216 = 2.
      lost += mPlayers->getBot() - mPlayers->getWinnerScore() * static_cast<int>(mPlayers->getWinnerPlayerIds().size());
      long long money = 0;
      for (const auto& p : mPlayers->getPlayers())
        money += p->getGameScore();
      // Checked after each round, so a mismatch names the round where it arose. At eight seats,
      // money and losses must together stay at 24000.
      ASSERT_EQ(money + lost, 3000LL * seats) << seats << " seats, round " << round;
    }
  }
}

}  // namespace
}  // namespace poker
