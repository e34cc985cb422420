/*
 * Follows the engine's replies and words them as lines, keeping just enough of the table to work
 * out amounts. A new round or a load fills the seats through begin, and later replies find their
 * seat by id, so a move for an unknown seat adds nothing. Betting replies carry a seat's running
 * total, and the amount named comes from comparing it with the seat's stake or the table's bet.
 * end adds the closing lines once, until clear or begin resets the log.
 */
#include "playingcards/history/RoundLog.h"

#include <algorithm>

#include "Translate.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/Player.h"
#include "playingcards/history/ActionWords.h"
#include "playingcards/json/JsonCmd.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "playingcards/json/recvData/RecvDataChange.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/util/Common.h"

namespace poker {

void RoundLog::clear() {
  mSeats.clear();
  mLines.clear();
  mTableBet = 0;
  // The first bet of a new round then goes through newBettingRound and starts from zero stakes.
  mDrawn = true;
  mEnded = false;
}

void RoundLog::begin(const std::vector<RecvDataSubPlayerInfo>& players) {
  clear();
  for (const auto& p : players) {
    const auto at = static_cast<std::size_t>(std::max(p.id, 0));
    // Seats are stored at their id, not in the order of the list, since later replies name them by
    // id.
    if (mSeats.size() <= at) mSeats.resize(at + 1);
    mSeats[at] = {p.name, p.type == Player::TYPE_HUMAN, p.isFold, p.lastBetTotal};
    // The highest total already put in is the bet to match, which matters when a loaded game goes
    // on in mid-betting.
    mTableBet = std::max(mTableBet, static_cast<std::int64_t>(p.lastBetTotal));
  }
}

RoundLog::Seat* RoundLog::seat(std::int32_t id) {
  // The pointer leads into mSeats and holds only until begin or clear changes the list.
  return id >= 0 && static_cast<std::size_t>(id) < mSeats.size() ? &mSeats[static_cast<std::size_t>(id)] : nullptr;
}

void RoundLog::newBettingRound() {
  // Stakes and the bet start over, but folded seats stay folded for the rest of the round.
  mTableBet = 0;
  for (Seat& s : mSeats)
    s.stake = 0;
  mDrawn = false;
}

bool RoundLog::add(const JsonCmd& reply) {
  if (!reply.result) return false;
  const std::string& cmd = reply.cmd;
  if (cmd == PokerCMD::RECV_NEW_ROUND) {
    const auto data = RecvDataNewRound::get(reply.recvData);
    if (!data) return false;
    begin(data->players);
    // False although the log was emptied: the result tells whether a line was added.
    return false;
  }
  if (cmd == PokerCMD::RECV_LOAD) {
    const auto data = RecvDataLoad::get(reply.recvData);
    if (!data || !data->roundData) return false;
    begin(data->roundData->players);
    // A loaded game resumes inside a betting round: its stakes stand.
    mDrawn = false;
    return false;
  }
  if (cmd == PokerCMD::RECV_ANTE) {
    const auto data = RecvDataAnte::get(reply.recvData);
    if (!data) return false;
    mLines.push_back(_("全員: アンティ {0}", Common::getCommaNumber(data->anteScore)));
    return true;
  }
  if (cmd == PokerCMD::RECV_BETTING_ACTION) {
    const auto data = RecvDataBettingAction::get(reply.recvData);
    Seat* s = data ? seat(data->playerId) : nullptr;
    if (!s) return false;
    // Must come before the amounts below, which would otherwise be measured against the last
    // betting round's stakes.
    if (mDrawn) newBettingRound();
    const std::int64_t total = data->total;
    // A call names what it paid, a bet or raise what it adds to the bet to match.
    std::int64_t amount = 0;
    // A seat with 100 in whose total becomes 300 called for 200.
    if (data->action == "call") amount = total - s->stake;
    // Against a table bet of 100, a new total of 300 is a raise of 200, whatever the seat had in
    // before.
    if (data->action == "bet" || data->action == "raise") amount = total - mTableBet;
    if (data->action == "fold") s->folded = true;
    s->stake = total;
    // The larger value is kept, so a fold with a lower total does not bring the bet down.
    mTableBet = std::max(mTableBet, total);
    mLines.push_back(ActionWords::action(s->name, s->human, data->action, amount));
    return true;
  }
  if (cmd == PokerCMD::RECV_CHANGE || cmd == PokerCMD::RECV_CHANGE_SHORT) {
    const auto data = RecvDataChange::get(reply.recvData);
    Seat* s = data ? seat(data->playerId) : nullptr;
    if (!s) return false;
    // Several exchanges in a row just set this again; the stakes are cleared once, at the next
    // bet.
    mDrawn = true;
    const auto count = static_cast<std::int64_t>(data->changeCards.size());
    mLines.push_back(ActionWords::action(s->name, s->human, "draw", 0, count));
    return true;
  }
  return false;
}

bool RoundLog::end(const JsonCmd& reply) {
  const auto info = reply.recvData ? reply.recvData->getGameInfo() : nullptr;
  // A reply without winners leaves mEnded unset, so a later one can still close the round.
  if (mEnded || !info || !info->winnerListIds) return false;
  mEnded = true;
  const auto names = info->handNameList.value_or(std::vector<std::string>{});
  const auto left = std::count_if(mSeats.begin(), mSeats.end(), [](const Seat& s) { return !s.folded; });
  // Only a showdown shows hands: a seat left alone keeps its cards hidden.
  if (left >= 2) {
    // Hand names are matched to seats by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < mSeats.size() && i < names.size(); ++i) {
      if (!mSeats[i].folded) mLines.push_back(ActionWords::shows(mSeats[i].name, mSeats[i].human, names[i]));
    }
  }
  for (const std::int32_t id : *info->winnerListIds) {
    // winnerScore is one winner's share, so the same amount is named for each of them.
    if (const Seat* s = seat(id)) mLines.push_back(ActionWords::wins(s->name, s->human, info->winnerScore.value_or(0)));
  }
  return true;
}

}  // namespace poker
