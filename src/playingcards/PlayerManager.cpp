/*
 * Runs the table: it seats the players, moves the dealer and the turn, plays bets and card
 * exchanges, and pays the pot. The dealer has to be chosen before a betting or exchange round
 * starts, since the first turn and the round's end are both counted from that seat.
 * doBettingAction and doChange act for the seat at mTurnId and don't move it; nextTurn does, and
 * returns nullptr when the round is over. Seat ids equal their positions in mPlayers, and lookups
 * by id depend on it.
 */
#include "playingcards/PlayerManager.h"
#include "playingcards/json/SaveField.h"

#include <algorithm>
#include <cmath>

#include "Translate.h"
#include "playingcards/AI.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PlayerNames.h"
#include "playingcards/json/JsonCmd.h"
#include "playingcards/json/JsonRead.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"
#include "playingcards/util/Common.h"
#include "playingcards/util/Rand.h"

namespace poker {

// The card manager gets a pointer back to this object, which the destructor takes away again.
PlayerManager::PlayerManager(CardManager& cardManager) : mCardManager(cardManager) {
  mCardManager.setPlayerManager(this);
  resetGame();
}

// The check leaves the pointer alone if another manager has registered itself since.
PlayerManager::~PlayerManager() {
  if (mCardManager.getPlayerManager() == this) mCardManager.setPlayerManager(nullptr);
}

void PlayerManager::renumber() {
  for (std::size_t i = 0; i < mPlayers.size(); ++i)
    mPlayers[i]->setId(static_cast<std::int32_t>(i));
}

// Fewer than two seats is ignored and leaves the table as it is. Without a complete ranking, a
// changed seat count rebuilds the whole table with fresh money; with one, the present seats keep
// their money and seats are only added or taken away.
void PlayerManager::createPlayers(std::int32_t num) {
  if (num < 2) return;
  num = std::min(num, PLAYER_NUM_MAX);
  const auto count = static_cast<std::size_t>(num);
  const bool complete = mNextPlayerRank.isRankComplete();
  const auto before = mPlayers.size();
  if (!complete && count != mPlayers.size()) mPlayers.clear();
  // Positions are looked up by the old ids, so this has to come before the ranking is reset and
  // the seats are renumbered. The labels also decide below which seats may leave.
  for (auto& p : mPlayers) {
    const std::int32_t pos = complete ? mNextPlayerRank.getPosition(p->getId()) : -1;
    p->setRank(pos >= 0 ? PlayersRank::getRankLabel(pos, mNextPlayerRank.getNum()) : Player::RANK_NORMAL);
  }
  mNextPlayerRank.reset();
  // Only the first seat of an empty table is human; seats added later are computer players.
  while (mPlayers.size() < count) {
    const auto id = static_cast<std::int32_t>(mPlayers.size());
    const std::int32_t type = mPlayers.empty() ? Player::TYPE_HUMAN : Player::TYPE_CPU;
    auto p = std::make_unique<Player>(PlayerNames::i().getName(id), *this, mCardManager, type);
    p->setId(id);
    p->setRank(Player::RANK_NORMAL);
    mPlayers.push_back(std::move(p));
  }
  // Only computer seats labelled "normal" leave, searching from the last seat.
  for (auto i = mPlayers.size(); i-- > 0 && mPlayers.size() > count;) {
    // Walking down keeps i valid after an erase, as only seats already visited shift. If too few
    // seats qualify, the table stays larger than asked, so the code below uses the real number of
    // seats.
    const Player& p = *mPlayers[i];
    if (p.getType() == Player::TYPE_CPU && p.getRank() == Player::RANK_NORMAL) {
      mPlayers.erase(mPlayers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Ids stay equal to positions, which getCurrentPlayer and the replies rely on.
  renumber();
  if (mPlayers.size() != before || mNextPlayerRank.getNum() != getPlayersNum()) {
    mNextPlayerRank.setNum(getPlayersNum());
  }
  // A turn or dealer beyond the last seat is pulled back: dealer 5 at a table of 4 becomes 3. A
  // dealer of -1 (not chosen yet) is left as it is.
  if (mTurnId >= getPlayersNum()) mTurnId = 0;
  if (mDealerPlayerId >= getPlayersNum()) mDealerPlayerId = getPlayersNum() - 1;
}

void PlayerManager::resetGame() {
  mRoundCounter = 0;
  mDealerPlayerId = -1;
  for (auto& p : mPlayers)
    p->resetGame();
}

// A last bettor of -1 means nobody has bet; nextTurn and canRaiseAction both test for it.
void PlayerManager::resetBetting() {
  mBot = 0;
  mBetCounter = 0;
  mLastBettedPlayerId = -1;
  mLastBettedScore = 0;
  mBettedScoreTotal = 0;
}

// The name type is set first because each seat's resetRound reads its name from that table. The
// dealer is not touched, so the deal keeps moving round the table from one round to the next.
void PlayerManager::resetRound() {
  PlayerNames::i().setNameType(Setting::i().get(Setting::NAME_TYPE));
  mTurnId = 0;
  mTurnType = TURN_TYPE_LEFT;
  mPlayerFoldCounter = 0;
  mBettingRoundCounter = 0;
  mIsRoundStart = false;
  resetBetting();
  mWinnerPlayerIds.clear();
  mWinnerScore = 0;
  for (auto& p : mPlayers)
    p->resetRound();
}

// The first dealer is drawn at random, later ones follow by position: at a table of 4, dealer 3 is
// followed by 0.
void PlayerManager::updateDealerPlayer() {
  const std::int32_t n = getPlayersNum();
  if (n <= 0) {
    mDealerPlayerId = -1;
    return;
  }
  if (mDealerPlayerId < 0) {
    const std::int32_t r = Rand::rand() % n;
    // % keeps the sign of a negative number, so a random -7 at 4 seats gives -3, turned here into
    // seat 3.
    mDealerPlayerId = r < 0 ? -r : r;
  } else {
    mDealerPlayerId = (mDealerPlayerId + 1) % n;
  }
}

Player* PlayerManager::getCurrentPlayer() const {
  if (mTurnId < 0 || mTurnId >= getPlayersNum()) return nullptr;
  return mPlayers[static_cast<std::size_t>(mTurnId)].get();
}

Player* PlayerManager::getHumanPlayer() const {
  for (const auto& p : mPlayers) {
    if (p->getType() == Player::TYPE_HUMAN) return p.get();
  }
  return nullptr;
}

Player* PlayerManager::getPlayerById(std::int32_t id) const {
  if (id < 0 || id >= getPlayersNum()) return nullptr;
  return mPlayers[static_cast<std::size_t>(id)].get();
}

// Without a player the answer is the first seat, folded or not. The last step of the circle comes
// back to the player itself, so a lone seat still in the game is its own next.
Player* PlayerManager::getNextPlayer(const Player* player, bool includeFolded) const {
  if (mPlayers.empty()) return nullptr;
  if (player == nullptr) return mPlayers.front().get();
  const std::int32_t n = getPlayersNum();
  std::int32_t pos = player->getId();
  // Rejects a player that is not seated here: its id may be in range and yet belong to another
  // object.
  if (getPlayerById(pos) != player) return nullptr;
  // At most one full circle: with every seat folded there is no next seat.
  for (std::int32_t step = 0; step < n; ++step) {
    // Adding n before the second % keeps the result in range when the step is negative: a step of
    // -1 from seat 0 of 4 gives 3.
    pos = ((pos + mTurnType) % n + n) % n;
    Player* next = mPlayers[static_cast<std::size_t>(pos)].get();
    if (includeFolded || !next->isFold()) return next;
  }
  return nullptr;
}

void PlayerManager::clearLastActions() {
  for (auto& p : mPlayers)
    p->clearLastAction();
}

// Clears the last bettor and the total to match, but not the pot, which grows over all rounds
// until resetBetting.
void PlayerManager::initTurn() {
  const Player* first = getNextPlayer(getDealerPlayer());
  mTurnId = first ? first->getId() : 0;
  mLastBettedPlayerId = -1;
  mBettedScoreTotal = 0;
}

void PlayerManager::startAnteRound() {
  mIsRoundStart = true;
  clearLastActions();
}

// The counter goes up before the lists are sized, because it is the seats' slot: in round 2 each
// list has three entries, slot 0 for the ante and one for each betting round.
void PlayerManager::startBettingRound() {
  mIsRoundStart = true;
  clearLastActions();
  ++mBettingRoundCounter;
  mBetCounter = 0;
  const auto len = static_cast<std::size_t>(mBettingRoundCounter) + 1;
  for (auto& p : mPlayers) {
    p->getBets().resize(len, 0);
    p->getRaiseCounters().resize(len, 0);
  }
  initTurn();
}

// The betting round counter stays, so an exchange adds no slot to the seats' bet lists.
void PlayerManager::startChangeRound() {
  mIsRoundStart = true;
  clearLastActions();
  initTurn();
}

// A round ends when the turn comes back to the last bettor or, if nobody has bet, to the seat
// after the dealer. With 4 seats, dealer 0 and a step of +1, play goes 1, 2, 3, 0 and stops at 1;
// if seat 2 bets, it goes on 3, 0, 1 and stops at 2. mTurnId has moved even when the result is
// nullptr, unless folding ended the round.
Player* PlayerManager::nextTurn() {
  const std::int32_t n = getPlayersNum();
  if (n == 0) return nullptr;
  const std::int32_t afterDealer = ((mDealerPlayerId + mTurnType) % n + n) % n;
  for (std::int32_t step = 0; step <= n; ++step) {
    if (isFoldOver()) return nullptr;
    mTurnId = ((mTurnId + mTurnType) % n + n) % n;
    // The end is tested before the fold, since the seat that closes the circle may have folded
    // itself; skipping it first would carry play into a second lap.
    if (mLastBettedPlayerId == -1) {
      if (mTurnId == afterDealer) return nullptr;
    } else if (mTurnId == mLastBettedPlayerId) {
      return nullptr;
    }
    Player* p = getCurrentPlayer();
    if (!p->isFold()) return p;
  }
  return nullptr;
}

// Any command ends the round-start state, even one that is then refused.
Player* PlayerManager::startAction(JsonCmd& cmd) {
  mIsRoundStart = false;
  Player* current = getCurrentPlayer();
  if (current == nullptr) cmd.messages.push_back(_("NG,順番が違う"));
  return current;
}

// With fewer than two parameters the current seat exchanges by its strategy. Otherwise the first
// parameter must name the seat whose turn it is.
bool PlayerManager::doChange(JsonCmd& cmd) {
  Player* current = startAction(cmd);
  if (current == nullptr) return false;
  std::int32_t id = current->getId();
  std::string text = "auto";
  if (cmd.paramCount() >= 2) {
    const auto given = cmd.paramInt(0);
    // An unreadable seat becomes -1, which matches no id and is refused as out of turn.
    id = given ? *given : -1;
    text = cmd.paramText(1);
    // A typed line splits a card list at its blanks: "c 0 D05 H04" names two cards.
    for (std::size_t i = 2; i < cmd.paramCount(); ++i) {
      text += ' ';
      text += cmd.paramText(i);
    }
  }
  if (id != current->getId()) {
    cmd.messages.push_back(_("NG,順番が違う"));
    return false;
  }
  if (current->isFold()) {
    cmd.messages.push_back(_("NG,フォールド"));
    return false;
  }
  auto reply = std::make_shared<RecvDataChange>();
  reply->playerId = id;
  // A computer seat always exchanges what its strategy chooses, whatever the text.
  CardList request = text.empty() && current->isHuman() ? CardList{} : current->getChangeCards(text);
  // Nothing to exchange is a valid move: the reply carries only the seat. A human's text that
  // names an unknown card ends here too, since it gives an empty list.
  if (request.empty()) {
    cmd.recvData = std::move(reply);
    return true;
  }
  CardList handIn = current->sortChangeCards(request);
  // An exchange the stock and used pile cannot serve in full is cut short.
  const std::size_t expected = std::min(handIn.size(), mCardManager.getDrawableNum());
  CardList drawn = mCardManager.doChange(handIn, *current);
  if (drawn.size() < expected) {
    cmd.messages.push_back(_("NG,ChangeCard失敗"));
    // The hand is evaluated on the failure path as well, so that the evaluation fits the cards the
    // seat holds now.
    current->doCalcHand();
    return false;
  }
  // Cards beyond the number drawn stayed in the hand; cutting them off makes the two lists of the
  // reply pair up one to one.
  handIn.resize(drawn.size());
  reply->changeCards = Card::getCardStringArray(handIn);
  reply->changedCards = Card::getCardStringArray(drawn);
  std::string message;
  message.reserve(96);
  message += "Change Card OK, id:";
  Common::appendNumber(message, id);
  message += " from:";
  CardManager::appendCards(message, handIn);
  message += " to:";
  CardManager::appendCards(message, drawn);
  cmd.messages.push_back(std::move(message));
  current->doCalcHand();
  cmd.messages.push_back(current->getPokerHand().printPokerHand(true));
  cmd.recvData = std::move(reply);
  return true;
}

void PlayerManager::doCalcHand() {
  for (auto& p : mPlayers)
    p->doCalcHand();
}

// The amount comes on top of the table's total, and the seat pays what it lacks. With the total at
// 20 and 10 already paid, a raise of 10 sets the seat's bet to 30 and costs 20; an amount of 0 is
// a call and costs 10. The sums are 32-bit, so bets, raises and antes go through canHoldBetTotal
// first.
void PlayerManager::addBet(Player& player, std::int32_t amount, bool isBetOrRaise) {
  std::int32_t& bet = player.currentBet();
  const std::int32_t total = amount + mBettedScoreTotal;
  const std::int32_t payment = total - bet;
  mBot += payment;
  bet = total;
  player.updateScore(-payment);
  // Calls, checks and antes leave the last bettor and the total alone; otherwise a call would
  // restart the circle in nextTurn.
  if (isBetOrRaise) {
    mLastBettedPlayerId = player.getId();
    mLastBettedScore = amount;
    mBettedScoreTotal = total;
  }
  ++mBetCounter;
}

// Asks whether the scores would still fit in 32 bits if every seat in play matched this total. A
// seat that has already paid more counts as paying 0.
bool PlayerManager::canHoldBetTotal(std::int64_t total) const {
  if (total < 0 || total > INT32_MAX) return false;
  return canHoldPayments(mBot,
                         [total](const Player& p) { return std::max<std::int64_t>(total - p.getCurrentBet(), 0); });
}

// Works in 64 bits on copies and changes nothing. With 30 in the pot and seats of 100 and 200
// paying 10 each, the pot becomes 50 and the highest possible score 190 + 50 = 240. INT64_MIN
// marks that no seat is in play.
bool PlayerManager::canHoldPayments(std::int64_t pot, const std::function<std::int64_t(const Player&)>& payment) const {
  std::int64_t richest = INT64_MIN;
  for (const auto& p : mPlayers) {
    if (p->isFold()) continue;
    const std::int64_t left = p->getGameScore() - payment(*p);
    if (left < INT32_MIN) return false;
    pot += payment(*p);
    richest = std::max(richest, left);
  }
  // Every seat pays before the pot is won: the richest seat after paying, winning it all, bounds every seat.
  return pot <= INT32_MAX && (richest == INT64_MIN || richest + pot <= INT32_MAX);
}

// The pot is counted from 0 because a new round clears it: at an ante of 10 with 4 seats and a
// richest score of 1000, the bound is 990 + 40 = 1030.
bool PlayerManager::canHoldNextAnte() const {
  const std::int64_t ante = Rule::i().get(Rule::ANTE);
  // A new round seats every player again, folded or not.
  std::int64_t richest = INT64_MIN;
  for (const auto& p : mPlayers) {
    if (p->getGameScore() - ante < INT32_MIN) return false;
    richest = std::max<std::int64_t>(richest, p->getGameScore() - ante);
  }
  const std::int64_t pot = ante * static_cast<std::int64_t>(mPlayers.size());
  return pot <= INT32_MAX && (richest == INT64_MIN || richest + pot <= INT32_MAX);
}

// The check comes before the first payment, so a refused ante leaves every score and the pot
// unchanged. The table's total isn't raised by a seat's ante, so each seat pays the same.
bool PlayerManager::doAnte() {
  const std::int32_t ante = Rule::i().get(Rule::ANTE);
  if (!canHoldBetTotal(static_cast<std::int64_t>(ante) + mBettedScoreTotal)) return false;
  mIsRoundStart = false;
  for (auto& p : mPlayers)
    addBet(*p, ante, false);
  return true;
}

// A betting command's seat, action and amount parameter (as the reply reports
// it: 0 when none, or no positive number, came).
struct PlayerManager::BetRequest {
  std::int32_t id = 0;
  std::string action = Player::ACTION_AUTO;
  std::int32_t amountParam = 0;
};

namespace {

// "ba SEAT ACTION [AMOUNT]", or nothing for the seat's strategy; false after a message when malformed.
bool readBetRequest(JsonCmd& cmd, std::int32_t& id, std::string& action, std::int32_t& amountParam) {
  // A lone word ("ba check") would play "auto" in the player's place: refused. A lone
  // seat number still lets the strategy choose.
  if (cmd.paramCount() == 1 && !cmd.paramText(0).empty() && !cmd.paramInt(0)) {
    cmd.messages.push_back(
        "NG,ba takes a seat and an action: ba SEAT ACTION [AMOUNT] (e.g. ba 0 call), or "
        "nothing to let the seat's strategy choose");
    return false;
  }
  // The caller's values stand: the current seat and "auto".
  if (cmd.paramCount() < 2) return true;
  const auto given = cmd.paramInt(0);
  if (!given) {
    cmd.messages.push_back("NG,ba: the seat \"" + cmd.paramText(0) + "\" is not a seat number");
    return false;
  }
  id = *given;
  action = cmd.paramText(1);
  // Tested before the whole-number check below, so an amount over the limit gets the out-of-range
  // message.
  if (const auto real = cmd.paramReal(2); real && *real > PlayerManager::MONEY_MAX) {
    cmd.messages.push_back(_("パラメータ異常"));
    return false;
  }
  const nlohmann::json& amountValue = cmd.param(2);
  const auto amount = cmd.paramInt(2);
  // Absent, empty or 0 is the rule's bet; anything else must be a whole number of at least 0.
  if (!amountValue.is_null() && !(amountValue.is_string() && amountValue.get_ref<const std::string&>().empty()) &&
      (!amount || *amount < 0)) {
    cmd.messages.push_back(
        "NG,ba: the amount \"" + cmd.paramText(2) +
        "\" is not an amount (a whole number of at least 0; leave it out, or 0, for the rule's bet)");
    return false;
  }
  // An amount of 0 stays 0, which playBet takes as the rule's bet.
  if (amount && *amount > 0) amountParam = *amount;
  return true;
}

// Called after the action is played, so total and score already include the payment. bet repeats
// the parameter, so a bet at the rule's amount shows 0 here and its effect only in total.
void replyBet(JsonCmd& cmd, Player& player, std::int32_t id, const std::string& action, std::int32_t bet) {
  auto reply = std::make_shared<RecvDataBettingAction>();
  reply->playerId = id;
  reply->action = action;
  reply->bet = bet;
  reply->total = player.getCurrentBet();
  reply->score = player.getGameScore();
  std::string message;
  message.reserve(64);
  message += "Betting action OK, id:";
  Common::appendNumber(message, id);
  message += " action:";
  message += action;
  message += " bet:";
  Common::appendNumber(message, bet);
  cmd.messages.push_back(std::move(message));
  player.setLastAction(action, reply->total);
  cmd.recvData = std::move(reply);
}

}  // namespace

// Plays the action for the current player; false after a message when it cannot be played.
bool PlayerManager::playBet(JsonCmd& cmd, Player& current, BetRequest& req) {
  // Compared as views: the constants' lengths are known without counting them.
  using V = std::string_view;
  // A reference, so that the action chosen in place of "auto", or put in place of a stake too
  // high, is the one the reply reports.
  std::string& action = req.action;
  const bool automatic = action == V(Player::ACTION_AUTO);
  if (automatic) {
    const AI::BettingAction chosen = current.getAI().getBettingAction();
    action = chosen.action;
    req.amountParam = std::max(chosen.amount, 0);
  }
  const std::int32_t amount = req.amountParam > 0 ? req.amountParam : Rule::i().get(Rule::BET);
  const bool raising = action == V(Player::ACTION_BET) || action == V(Player::ACTION_RAISE);
  // Checked before anything is paid. Only a stake picked by the strategy is replaced; a given one
  // is refused, so the player can choose again.
  if (raising && !canHoldBetTotal(static_cast<std::int64_t>(amount) + mBettedScoreTotal)) {
    if (!automatic) {
      cmd.messages.push_back(_("パラメータ異常"));
      return false;
    }
    // The strategy's stake is beyond what the table holds: it stays in without raising.
    action = canCheckAction() ? Player::ACTION_CHECK : Player::ACTION_CALL;
  }
  if (action == V(Player::ACTION_FOLD)) {
    // Counted before doFold sets the flag, and once per seat, because isFoldOver compares this
    // counter with the number of seats.
    if (!current.isFold()) ++mPlayerFoldCounter;
    current.doFold();
  } else if (action == V(Player::ACTION_CHECK) || action == V(Player::ACTION_CALL)) {
    // Check and call are the same payment: the difference to the table's total, which is 0 when
    // the seat is already level.
    addBet(current, 0, false);
    req.amountParam = 0;
  } else if (action == V(Player::ACTION_BET)) {
    addBet(current, amount, true);
  } else if (action == V(Player::ACTION_RAISE)) {
    // Tested before paying, and the raise is counted only once it is paid, so a refused raise
    // costs neither money nor one of the allowed raises.
    if (!canRaiseAction(&current)) {
      cmd.messages.push_back(_("NG,raiseできない"));
      return false;
    }
    addBet(current, amount, true);
    ++current.currentRaises();
  } else {
    cmd.messages.push_back(_("NG,actionがない"));
    return false;
  }
  return true;
}

// A refused command returns before any money moves or a fold is counted, so the same seat can try
// again. On success the turn stays here until nextTurn is called.
bool PlayerManager::doBettingAction(JsonCmd& cmd) {
  Player* current = startAction(cmd);
  if (current == nullptr) return false;
  BetRequest req;
  req.id = current->getId();
  if (!readBetRequest(cmd, req.id, req.action, req.amountParam)) return false;
  if (req.id != current->getId()) {
    cmd.messages.push_back(_("NG,順番が違う"));
    return false;
  }
  if (!playBet(cmd, *current, req)) return false;
  replyBet(cmd, *current, req.id, req.action, req.amountParam);
  return true;
}

// Without a bet in this betting round there is nothing to raise. With a limit of 2 and counters
// {0, 1, 1}, a raise in round 2 is refused when all rounds count and allowed when only the current
// one does.
bool PlayerManager::canRaiseAction(const Player* player) const {
  if (player == nullptr) player = getCurrentPlayer();
  if (player == nullptr || mLastBettedPlayerId == -1) return false;
  const bool allRounds = Rule::i().get(Rule::RAISE_TYPE) == Rule::RAISE_TYPE_ALL;
  return player->getRaises(allRounds) < Rule::i().get(Rule::RAISE_NUM);
}

// True once at most one seat is left in play: at 4 seats, from the third fold on.
bool PlayerManager::isFoldOver() const {
  return mPlayerFoldCounter >= getPlayersNum() - 1;
}

// Compares the stored evaluations, so the hands must have been evaluated by now. The pot is paid
// out but keeps its value until the next reset.
bool PlayerManager::doRoundEnd() {
  clearLastActions();
  mWinnerPlayerIds.clear();
  mWinnerScore = 0;
  const Player* best = nullptr;
  for (const auto& p : mPlayers) {
    if (p->isFold()) continue;
    // The first seat in play always becomes the best. A better hand replaces the list of winners
    // and an equal one joins it, so the ids are in seat order.
    const int cmp = best ? Player::compareTotalRanks(*p, *best) : 1;
    if (cmp > 0) {
      best = p.get();
      mWinnerPlayerIds.assign(1, p->getId());
    } else if (cmp == 0) {
      mWinnerPlayerIds.push_back(p->getId());
    }
  }
  if (mWinnerPlayerIds.empty()) return true;
  // The remainder of an uneven split goes to nobody.
  mWinnerScore = mBot / static_cast<std::int32_t>(mWinnerPlayerIds.size());
  for (const auto id : mWinnerPlayerIds)
    getPlayerById(id)->updateScore(mWinnerScore);
  return true;
}

std::vector<std::int32_t> PlayerManager::getScoreList(bool isRoundScore) const {
  std::vector<std::int32_t> out;
  out.reserve(mPlayers.size());
  for (const auto& p : mPlayers)
    out.push_back(isRoundScore ? p->getRoundScore() : p->getGameScore());
  return out;
}

std::vector<std::string> PlayerManager::getHandNames() const {
  std::vector<std::string> out;
  out.reserve(mPlayers.size());
  for (const auto& p : mPlayers)
    out.push_back(p->getHandName());
  return out;
}

// A seat without highlight adds an empty list, so that the index still equals the seat's id.
std::vector<std::vector<std::string>> PlayerManager::getHilightCardsList() const {
  std::vector<std::vector<std::string>> out;
  out.reserve(mPlayers.size());
  for (const auto& p : mPlayers) {
    auto cards = p->getHighlightCards();
    out.push_back(cards ? std::move(*cards) : std::vector<std::string>{});
  }
  return out;
}

// Follows the order of the ranking, not of the seats. An id without a seat gives 0, which keeps
// the list in step with the rank ids.
std::vector<std::int32_t> PlayerManager::getGameScoreByRank() const {
  std::vector<std::int32_t> out;
  for (const auto id : mNextPlayerRank.getRankIds()) {
    const Player* p = getPlayerById(id);
    out.push_back(p ? p->getGameScore() : 0);
  }
  return out;
}

// A value that is not an array, an empty array or one that starts with an empty string asks for
// all seats. Otherwise the order and repeats of the ids are kept and unknown ones skipped: [2, 9]
// at 4 seats gives seat 2 alone.
std::vector<RecvDataSubPlayerInfo> PlayerManager::getPlayersInf(const nlohmann::json& ids) const {
  std::vector<RecvDataSubPlayerInfo> out;
  const bool all =
      !ids.is_array() || ids.empty() || (ids[0].is_string() && ids[0].get_ref<const std::string&>().empty());
  if (all) {
    out.reserve(mPlayers.size());
    for (const auto& p : mPlayers)
      out.push_back(p->info());
    return out;
  }
  for (const auto& v : ids) {
    const auto id = JsonRead::toInt32(v);
    if (const Player* p = id ? getPlayerById(*id) : nullptr) out.push_back(p->info());
  }
  return out;
}

nlohmann::json PlayerManager::getJsonPlayersInf(const nlohmann::json& ids) const {
  return RecvDataSubPlayerInfo::toJsonList(getPlayersInf(ids));
}

std::string PlayerManager::printHands() const {
  std::string out;
  for (std::size_t i = 0; i < mPlayers.size(); ++i) {
    if (i > 0) out += '\n';
    out += mPlayers[i]->printHand();
    out += '\n';
  }
  return out;
}

// The lists can differ in length, since a seat's list also grows when it bets; the longest one
// counts, and an empty table gives 0.
std::size_t PlayerManager::getBetSlots() const {
  std::size_t slots = 0;
  for (const auto& p : mPlayers)
    slots = std::max(slots, p->getBets().size());
  return slots;
}

}  // namespace poker
