/*
 * Turns the app's calls into command envelopes for a poker engine and gives the replies back as
 * typed values. Commands and store access go through send(), which runs the envelope through the
 * engine and keeps the state it reports, so even a read such as canSelect() refreshes mState. The
 * const queries (turnCosts, handName, showdown, drawView) send nothing: they read the engine's
 * players directly and show the table as it stands at the call.
 */
#include "game/EngineClient.h"

#include <algorithm>

#include "Translate.h"

#include "platform/core/DesktopPrefs.h"
#include "playingcards/CardManager.h"
#include "playingcards/Const/PokerCMD.h"
#include "playingcards/EngineConsole.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/ShowdownWords.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataGetExtra.h"
#include "playingcards/json/recvData/RecvDataGetRule.h"
#include "playingcards/json/recvData/RecvDataGetScore.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/RecvDataGetSetting.h"
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"

namespace poker {

namespace {
using json = nlohmann::json;
}  // namespace

EngineClient::EngineClient() : EngineClient(Options{}) {}

// mState is initialised from mEngine, which works because the header declares mEngine before it;
// the two members must keep that order.
EngineClient::EngineClient(Options options)
    : mOptions(options), mEngine(std::make_unique<PokerGameEngine>()), mState(mEngine->getState()) {}

// Defaulted here because the header only forward-declares PokerGameEngine, and unique_ptr needs
// the complete type to delete it.
EngineClient::~EngineClient() = default;

// The engine writes its answer into the envelope it is given, so the state is read from cmd only
// after recvCmd(). It is taken over whether or not the command was accepted.
JsonCmd EngineClient::send(const char* command, const json& params) {
  JsonCmd cmd = JsonCmd::create(command, params);
  mEngine->recvCmd(cmd);
  mState = cmd.engineState;
  if (mOptions.echoToConsole) EngineConsole::printReply(cmd);
  return cmd;
}

// Shared by the store readers. A value comes back only when the engine accepted the command and
// the reply could be read as Record; either failure gives nullopt.
template <class Record>
std::optional<decltype(Record::value)> EngineClient::storeValue(const char* command, std::string_view key) {
  const JsonCmd reply = send(command, json::array({std::string(key)}));
  auto record = Record::get(reply.recvData);
  if (!reply.result || !record) return std::nullopt;
  return record->value;
}

JsonCmd EngineClient::init() {
  return send(PokerCMD::RECV_INIT);
}

EngineReply<RecvDataNewGame> EngineClient::newGame() {
  return typed<RecvDataNewGame>(PokerCMD::RECV_NEW_GAME);
}

EngineReply<RecvDataNewRound> EngineClient::newRound() {
  return typed<RecvDataNewRound>(PokerCMD::RECV_NEW_ROUND);
}

EngineReply<RecvDataAnte> EngineClient::ante() {
  return typed<RecvDataAnte>(PokerCMD::RECV_ANTE);
}

// Params are positional, seat first: seat 2 goes out as [2, action]. typed() fills data without
// looking at the result, so ok() has to be asked separately.
EngineReply<RecvDataBettingAction> EngineClient::bet(int seat, const std::string& action) {
  return typed<RecvDataBettingAction>(PokerCMD::RECV_BETTING_ACTION, json::array({seat, action}));
}

EngineReply<RecvDataChange> EngineClient::change(int seat, const std::string& cards) {
  return typed<RecvDataChange>(PokerCMD::RECV_CHANGE, json::array({seat, cards}));
}

JsonCmd EngineClient::end() {
  return send(PokerCMD::RECV_END);
}

JsonCmd EngineClient::save() {
  return send(PokerCMD::RECV_SAVE);
}

EngineReply<RecvDataLoad> EngineClient::load() {
  return typed<RecvDataLoad>(PokerCMD::RECV_LOAD);
}

JsonCmd EngineClient::reprintExchange() {
  return send(PokerCMD::PRINT_RECREATE_TE);
}

// An empty selection is left out of the params, not sent as an empty string: the array is [card]
// or [card, selection]. A refused command counts as "cannot select".
bool EngineClient::canSelect(const std::string& card, const std::string& selection) {
  json params = json::array({card});
  if (!selection.empty()) params.push_back(selection);
  const JsonCmd reply = send(PokerCMD::CAN_SELECT, params);
  auto record = RecvDataCanSelect::get(reply.recvData);
  return reply.result && record && record->canSelect;
}

std::vector<std::string> EngineClient::selectableCards(const std::optional<std::string>& card,
                                                       const std::string& selection) {
  // Without a card a JSON null holds the first place, so the selection stays second: [null,
  // selection].
  json params = json::array({card ? json(*card) : json()});
  if (!selection.empty()) params.push_back(selection);
  const JsonCmd reply = send(PokerCMD::GET_SELECTABLE_CARDS, params);
  auto record = RecvDataGetSelectableCards::get(reply.recvData);
  if (!reply.result || !record) return {};
  return record->cards;
}

// nullopt means refused, which callers can tell apart from an accepted but empty list.
std::optional<std::vector<std::string>> EngineClient::sortBySuit(const std::string& selection) {
  json params = json::array();
  if (!selection.empty()) params.push_back(selection);
  const JsonCmd reply = send(PokerCMD::SORT_SELECTED_CARDS_BY_DISCARD_SUIT, params);
  auto sorted = RecvDataSortSelectedCardsBySuit::get(reply.recvData);
  if (!reply.result || !sorted) return std::nullopt;
  return sorted->cards;
}

// With 30 as the betted total and 10 staked by the seat, call is 20, raise is the BET rule's value
// and stake is 10. The clamp keeps call from going below 0, and an unknown seat gives all zeros.
EngineClient::TurnCosts EngineClient::turnCosts(int seat) const {
  const PlayerManager& players = mEngine->getPlayerManager();
  const Player* player = players.getPlayerById(seat);
  if (!player) return {};
  const int stake = player->getCurrentBet();
  return {std::max(players.getBettedScoreTotal() - stake, 0), Rule::i().get(Rule::BET), stake};
}

// Empty card slots are skipped in the joker test; an unknown seat gives an empty name.
std::string EngineClient::handName(int seat) const {
  const Player* player = mEngine->getPlayerManager().getPlayerById(seat);
  if (!player) return {};
  const auto& cards = player->getCards();
  const bool joker = std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c && c->isJoker(); });
  return joker ? formatText("{0}{1}", player->getHandName(), _("(ジョーカー)")) : player->getHandName();
}

EngineClient::Showdown EngineClient::showdown() const {
  const PlayerManager& players = mEngine->getPlayerManager();
  const auto& winners = players.getWinnerPlayerIds();
  const Player* winner = winners.empty() ? nullptr : players.getPlayerById(winners.front());
  if (!winner) return {};
  // The best other hand: a second winner for a split pot.
  const Player* loser = nullptr;
  // Folded seats and the first winner are passed over. The strict comparison keeps the earlier
  // seat when two hands rank equal.
  for (const auto& p : players.getPlayers()) {
    if (p->isFold() || p.get() == winner) continue;
    if (!loser || Player::compareTotalRanks(*p, *loser) > 0) loser = p.get();
  }
  // Everybody else folded: the hand is not compared.
  if (!loser) return {};
  const PokerHand& won = winner->getPokerHand();
  const PokerHand& lost = loser->getPokerHand();
  return {ShowdownWords::explain(won, lost), ShowdownWords::decidingCards(won, lost)};
}

// An empty card slot becomes an empty string, so indices in cards match those of the hand.
EngineClient::DrawView EngineClient::drawView(int seat) const {
  const PlayerManager& players = mEngine->getPlayerManager();
  const Player* player = players.getPlayerById(seat);
  if (!player) return {};
  DrawView view{{}, 0, mEngine->getCardManager().getJokerNum()};
  // The cards' own codes: a joker without what it stands for now.
  for (const CardPtr& card : player->getCards())
    view.cards.push_back(card ? Card::getCardString(card->mNumber, card->mSuit) : std::string());
  for (const auto& p : players.getPlayers())
    if (p.get() != player && !p->isFold()) ++view.opponents;
  return view;
}

// A refused read and a stored 0 look the same to the caller; extra() and rule() behave alike.
int EngineClient::setting(std::string_view key) {
  return storeValue<RecvDataGetSetting>(PokerCMD::GET_SETTING, key).value_or(0);
}

void EngineClient::setSetting(std::string_view key, int value) {
  send(PokerCMD::SET_SETTING, json::array({std::string(key), value}));
}

void EngineClient::resetSettings() {
  send(PokerCMD::RESET_SETTING);
}

int EngineClient::extra(std::string_view key) {
  return storeValue<RecvDataGetExtra>(PokerCMD::GET_EXTRA, key).value_or(0);
}

// The desktop's preference is asked only while the player has not chosen reduceMotion, and if the
// desktop offers none, the stored value decides as for the other keys.
bool EngineClient::extraOn(std::string_view key) {
  if (key == Extra::REDUCE_MOTION.text && !Extra::i().isChosen(key)) {
    if (const std::optional<bool> desktop = platform::DesktopPrefs::current().reduceMotion()) return *desktop;
  }
  return extra(key) != 0;
}

void EngineClient::setExtra(std::string_view key, int value) {
  send(PokerCMD::SET_EXTRA, json::array({std::string(key), value}));
}

int EngineClient::rule(std::string_view key) {
  return storeValue<RecvDataGetRule>(PokerCMD::GET_RULE, key).value_or(0);
}

void EngineClient::setRule(std::string_view key, int value) {
  send(PokerCMD::SET_RULE, json::array({std::string(key), value}));
}

void EngineClient::resetRules() {
  send(PokerCMD::RESET_RULE);
}

// Passes the nullopt on, so a refused read stays distinct from a score of 0.
std::optional<double> EngineClient::score(std::string_view key) {
  return storeValue<RecvDataGetScore>(PokerCMD::GET_SCORE, key);
}

void EngineClient::resetScores() {
  send(PokerCMD::RESET_SCORE);
}

// Goes past send(), which is why mState is left as it was.
void EngineClient::consoleLine(const std::string& command, const std::string& params) {
  mEngine->recvCmdStr(command, params);
}

}  // namespace poker
