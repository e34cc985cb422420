/*
 * Carries a game from new game to game end. Each handler tests the state, lets the player and card
 * managers do the work, records the move in the history, sets the next state and attaches a reply
 * record to the envelope. After a successful betting action or exchange, endLoop chooses between
 * the next seat, the next phase and doRoundEnd. Replies describe the state as it stands after the
 * move, so mState has to be set before createGameInfo runs.
 */
#include "playingcards/PokerGameEngine.h"

// The game flow: new game, new round, ante, betting, exchange, round end, and the game info they reply with.

#include <cstdlib>
#include <ctime>

#include "Translate.h"
#include "platform/core/Clock.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/gettext/CatalogueText.h"
#include "playingcards/json/JsonRead.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataGameSkip.h"
#include "playingcards/json/recvData/RecvDataNewGame.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/util/Rand.h"

namespace poker {

namespace {

// The message of every move that passes the turn on.
const CatalogueText kNextTurn("次の順番.");

// Today's date on the player's clock, for the game log.
std::string localDate() {
  // An empty string comes back when the local time cannot be worked out or does not fit; a date
  // such as 2024-01-31 needs 11 bytes with its terminator.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[16];
  return std::strftime(text, sizeof text, "%Y-%m-%d", &local) ? std::string(text) : std::string();
}

}  // namespace

std::int32_t PokerGameEngine::readSeed(const JsonCmd& cmd) {
  // A given seed is used as it is, negative values included; only the clock seed below is forced
  // positive.
  if (const auto seed = cmd.paramInt(0); seed && *seed != 0) return *seed;
  // Positive, as a seed from the clock always was; 0 would read as "no seed".
  const auto seed = static_cast<std::int32_t>(platform::Clock::nextSeed() & 0x7fffffff);
  // The mask keeps the low 31 bits, so a clock value of 0x80000000 gives 0 and is turned into 1.
  return seed == 0 ? 1 : seed;
}

bool PokerGameEngine::checkSeats() {
  const std::int32_t wanted = Setting::i().get(Setting::PLAYER_NUM);
  // createPlayers keeps the table as it is for a count below 2.
  if (wanted >= 2 || mPlayerManager->getPlayersNum() >= 2) return true;
  // With the setting at 1, a table that already has four seats passes, while an empty one ends
  // here.
  sendCmd(formatText("NG,a game needs at least 2 seats (setting playerNum is {0})", wanted));
  return false;
}

bool PokerGameEngine::isMoneyRule(std::string_view key, std::int64_t value) {
  const std::int64_t max = PlayerManager::MONEY_MAX;
  // The starting money may be negative, unlike the stakes below, so a seat can begin in debt.
  if (key == Rule::GAME_INIT_MONNEY) return value >= -max && value <= max;
  // A negative stake would take money out of the pot.
  if (key == Rule::ANTE || key == Rule::BET) return value >= 0 && value <= max;
  return true;
}

// Stops at the first rule out of range, so a refusal sends one message however many rules are
// wrong.
bool PokerGameEngine::checkMoneyRules() {
  for (const char* key : {Rule::GAME_INIT_MONNEY, Rule::ANTE, Rule::BET}) {
    if (!isMoneyRule(key, Rule::i().get(key))) {
      sendCmd(_("パラメータ異常"));
      return false;
    }
  }
  return true;
}

// Accepted in every state but wait_init, so it also drops a round in progress. The refusals come
// before the first change, which leaves the running game as it was when one of them applies.
bool PokerGameEngine::recvNewGame(JsonCmd& cmd) {
  if (isState(STATE_WAIT_INIT)) {
    sendCmd(_("Initしてください"));
    return false;
  }
  if (!checkMoneyRules()) return false;
  mGameSeed = readSeed(cmd);
  // Seeded ahead of the player and card calls, so whatever they draw from Rand follows from the
  // game seed.
  Rand::srand(mGameSeed);
  mPlayerManager->createPlayers(Setting::i().get(Setting::PLAYER_NUM));
  sendCmd(_("プレイヤー作成完了! game seed:{0}", mGameSeed));
  mPlayerManager->resetGame();
  mCardManager->resetGame();
  mHistory.newGame();
  mState = STATE_WAIT_NEW_ROUND;
  auto reply = std::make_shared<RecvDataNewGame>();
  reply->gameSeed = mGameSeed;
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::recvNewRound(JsonCmd& cmd) {
  // round_end is tested first with isState, which sends nothing; checkValidCmd then reports any
  // other wrong state.
  if (!isState(STATE_ROUND_END) && !checkValidCmd(STATE_WAIT_NEW_ROUND)) return false;
  if (!checkSeats() || !checkMoneyRules()) return false;
  // Leaves round_end at once, so a failure to find a dealer further down leaves the engine in
  // wait_new_round, where the command is accepted again.
  mState = STATE_WAIT_NEW_ROUND;
  PlayerManager& players = *mPlayerManager;
  // The seat count is read again for each round, so a changed setting is passed on here without a
  // new game.
  players.createPlayers(Setting::i().get(Setting::PLAYER_NUM));
  sendCmd(_("プレイヤー作成完了! game seed:{0}", mGameSeed));
  mCardManager->resetRound();
  players.resetRound();
  players.incrementRoundCounter();
  sendCmd(_("ラウンド:{0} スタート", players.getRoundCounter()));
  players.updateDealerPlayer();
  const Player* dealer = players.getDealerPlayer();
  if (dealer == nullptr) {
    sendCmd("NG,no dealer could be chosen");
    return false;
  }
  sendCmd(_("ディーラー決定！ id:{0}", dealer->getId()));
  // The dealer is settled before this seed is set, so the round seed governs the stock and the
  // deal but not the choice of dealer.
  mRoundSeed = readSeed(cmd);
  Rand::srand(mRoundSeed);
  mCardManager->initStockCards(Rule::i().get(Rule::JOKER_NUM));
  mCardManager->dealToPlayerAll();
  players.doCalcHand();
  sendCmd(_("カード配り完了！ round seed:{0}", mRoundSeed));
  players.startAnteRound();
  // The option is tested here and at game end only; the ante, bet, exchange and round-end records
  // in between are sent to the history either way.
  if (Extra::i().isOn(Extra::HISTORY)) {
    mHistory.beginRound(players, Rule::i().get(Rule::ANTE));
  } else {
    mHistory.clear();
  }
  sendCmd(_("アンティ開始！ round seed:{0}", mRoundSeed));
  mState = STATE_WAIT_ANTE;
  cmd.recvData = createNewRoundData();
  sendCmd(printTable());
  return true;
}

bool PokerGameEngine::recvAnte(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_ANTE)) return false;
  PlayerManager& players = *mPlayerManager;
  if (!players.doAnte()) {
    sendCmd(_("パラメータ異常"));
    return false;
  }
  const std::int32_t ante = Rule::i().get(Rule::ANTE);
  mHistory.ante(players, ante);
  sendCmd(_("アンティ完了！ ante:{0} bot:{1}", ante, players.getBot()));
  // With this rule value the first phase is the exchange, and endLoop opens the betting after it.
  if (Rule::i().get(Rule::BETTING_ROUND_NUM) == Rule::BETTING_ROUND_NUM_ONE_AFTER_CHANGE) {
    players.startChangeRound();
    mState = STATE_WAIT_CHANGE;
  } else {
    players.startBettingRound();
    mState = STATE_WAIT_BETTING;
  }
  auto reply = std::make_shared<RecvDataAnte>();
  reply->anteScore = ante;
  reply->gameInfo = createGameInfo();
  // createGameInfo fills the scores only in round_end and game_end, so they are added here to show
  // what the ante took.
  reply->gameInfo->gameScoreList = players.getScoreList(false);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::recvBettingAction(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_BETTING)) return false;
  PlayerManager& players = *mPlayerManager;
  const Player* seat = players.getCurrentPlayer();
  // Read before the action, because the amount paid is the drop in score: 100 before and 70 after
  // means 30 paid.
  const std::int32_t before = seat ? seat->getGameScore() : 0;
  if (!players.doBettingAction(cmd)) return false;
  if (const auto* reply = dynamic_cast<const RecvDataBettingAction*>(cmd.recvData.get()); reply && seat) {
    const std::int32_t paid = before - seat->getGameScore();
    const bool raising = reply->action == Player::ACTION_BET || reply->action == Player::ACTION_RAISE;
    // A bet or raise is recorded with the table's last bet, any other action with what the seat
    // paid. This has to precede endLoop, which may start another phase or settle the round and so
    // change the counter and scores.
    mHistory.bet(*seat, reply->action, raising ? players.getLastBettedScore() : paid, paid,
                 players.getBettingRoundCounter());
  }
  endLoop(cmd);
  return true;
}

bool PokerGameEngine::recvChange(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE)) return false;
  // Taken before the exchange and recorded before endLoop, which passes the turn on and may close
  // the round.
  const Player* seat = mPlayerManager->getCurrentPlayer();
  if (!mPlayerManager->doChange(cmd)) return false;
  if (const auto* reply = dynamic_cast<const RecvDataChange*>(cmd.recvData.get()); reply && seat)
    mHistory.exchange(*seat, reply->changeCards, reply->changedCards, mPlayerManager->getBettingRoundCounter());
  endLoop(cmd);
  return true;
}

void PokerGameEngine::endLoop(JsonCmd& cmd) {
  PlayerManager& players = *mPlayerManager;
  const std::int64_t bettingRounds = Rule::i().get(Rule::BETTING_ROUND_NUM);
  // A null seat means the phase is over, and the state tells which phase that was.
  if (players.nextTurn() != nullptr) {
    sendCmd(std::string(kNextTurn.text()));
  } else if (isState(STATE_WAIT_BETTING)) {
    // The signed rule value is compared here, its absolute value after an exchange. With 2 and the
    // counter at 1, betting leads to an exchange and that to more betting; at 2 the round ends.
    // With -1, an exchange at counter 0 opens betting, and no exchange follows it.
    if (!players.isFoldOver() && players.getBettingRoundCounter() < bettingRounds) {
      players.startChangeRound();
      mState = STATE_WAIT_CHANGE;
    } else {
      doRoundEnd();
    }
  } else if (players.getBettingRoundCounter() < std::llabs(bettingRounds)) {
    players.startBettingRound();
    mState = STATE_WAIT_BETTING;
  } else {
    doRoundEnd();
  }
  // Built after the phase switch, so the reply shows the new turn and, once the round is over, its
  // results.
  std::shared_ptr<RecvDataSubGameInfo> info = createGameInfo();
  if (auto* bet = dynamic_cast<RecvDataBettingAction*>(cmd.recvData.get())) {
    bet->gameInfo = std::move(info);
  } else if (auto* change = dynamic_cast<RecvDataChange*>(cmd.recvData.get())) {
    change->gameInfo = std::move(info);
  }
}

void PokerGameEngine::doRoundEnd() {
  PlayerManager& players = *mPlayerManager;
  players.doRoundEnd();
  // The history takes the round before updateRoundScore runs; the ante check below comes after it
  // and so sees the updated scores.
  mHistory.endRound(players);
  players.updateRoundScore();
  // A table whose winner could not take the next ante within 32 bits plays no further round.
  const bool full = !players.canHoldNextAnte();
  if (full) sendCmd(_("これ以上の金額を扱えないため、このラウンドでゲーム終了"));
  // With five rounds set, counter 4 goes to round_end and 5 to game_end. Because the test is not
  // for equality, lowering the rule below the counter during a game also ends it.
  if (full || Rule::i().get(Rule::ROUND_NUM) <= players.getRoundCounter()) {
    mState = STATE_GAME_END;
    players.updateRank();
    players.updateGameScore();
    if (Extra::i().isOn(Extra::HISTORY)) mHistory.endGame(players, Rule::i().get(Rule::GAME_INIT_MONNEY), localDate());
  } else {
    mState = STATE_ROUND_END;
  }
  sendCmd(printTable());
}

bool PokerGameEngine::recvGameSkip(JsonCmd& cmd) {
  const bool immediate = cmd.immediate;
  nlohmann::json params = std::move(cmd.params);
  // The nested commands run while this one is still in progress, so without the flag recvCmd would
  // refuse them as busy.
  cmd.immediate = true;
  cmd.params = nlohmann::json::array();
  bool result = false;
  // Succeeds only when an exchange brings the game to its end. Reaching a betting phase, a mere
  // round end or the limit stops the loop with a false result, and the exchanges already played
  // stand.
  for (int i = 0; i < GAME_SKIP_MAX && isState(STATE_WAIT_CHANGE); ++i) {
    cmd.cmd = PokerCMD::RECV_CHANGE;
    recvCmd(cmd);
    if (isState(STATE_GAME_END)) {
      auto reply = std::make_shared<RecvDataGameSkip>();
      // The last exchange's reply holds the final game info, which is moved into the skip reply
      // before that one is replaced.
      if (cmd.recvData) reply->gameInfo = cmd.recvData->getGameInfo();
      cmd.recvData = std::move(reply);
      result = true;
      break;
    }
    // A refused exchange would be refused again: stop rather than repeat it.
    if (!cmd.result) break;
  }
  cmd.immediate = immediate;
  cmd.params = std::move(params);
  return result;
}

std::shared_ptr<RecvDataSubGameInfo> PokerGameEngine::createGameInfo() const {
  const PlayerManager& players = *mPlayerManager;
  auto info = std::make_shared<RecvDataSubGameInfo>();
  info->isPokerRoundStart = players.getIsRoundStart();
  info->bettingRoundCounter = players.getBettingRoundCounter();
  info->lastBettedPlayerId = players.getLastBettedPlayerId();
  info->canCheckAction = players.canCheckAction();
  info->canRaiseAction = players.canRaiseAction();
  info->bot = players.getBot();
  const Player* current = players.getCurrentPlayer();
  // With no seat at the turn, the manager's own turn id is reported instead.
  info->turnId = current ? current->getId() : players.getTurnId();
  const bool gameEnd = isState(STATE_GAME_END);
  // While a round is running the reply stops here, so winners, hand names and highlighted cards
  // are not filled in before the round is over.
  if (!gameEnd && !isState(STATE_ROUND_END)) return info;
  info->winnerListIds = players.getWinnerPlayerIds();
  info->roundScoreList = players.getScoreList(true);
  info->gameScoreList = players.getScoreList(false);
  info->winnerScore = players.getWinnerScore();
  // Ranks are read only in game_end, since doRoundEnd updates them just for the last round.
  if (gameEnd) {
    info->rankIds = players.getRankIds();
    info->gameScoreListByRank = players.getGameScoreByRank();
  }
  info->handNameList = players.getHandNames();
  info->hilightCardsList = players.getHilightCardsList();
  if (const Player* human = players.getHumanPlayer()) info->totalScore = human->getGameScore();
  const Score& score = Score::i();
  info->totalScoreBest = score.get(Score::MAX_GAME_SCORE);
  info->isTotalScoreUpdating = score.get(Score::IS_GAME_SCORE_UPDATING) != 0;
  info->currentFirstRenzokuNum = JsonRead::clampToInt32(score.get(Score::CURRENT_FIRST_RENZOKU_NUM));
  return info;
}

std::shared_ptr<RecvDataNewRound> PokerGameEngine::createNewRoundData() const {
  const PlayerManager& players = *mPlayerManager;
  const Player* dealer = players.getDealerPlayer();
  if (dealer == nullptr || players.getPlayersNum() < 2) return nullptr;
  auto data = std::make_shared<RecvDataNewRound>();
  data->gameCompleteNum = mGameCompleteNum;
  data->roundSeed = mRoundSeed;
  data->jokerNum = mCardManager->getJokerNum();
  data->roundNum = players.getRoundCounter();
  data->totalRoundNum = Rule::i().get(Rule::ROUND_NUM);
  data->dealerId = dealer->getId();
  data->players = players.getPlayersInf();
  // Follows the current state, so in round_end or game_end the round data carries the results as
  // well.
  data->gameInfo = createGameInfo();
  return data;
}

}  // namespace poker
