/*
 * Each command here reads its parameters from the JsonCmd and answers by storing a reply object in
 * cmd.recvData, by sending a text through sendCmd, or both. A false return means the question
 * could not be answered, for instance because of the state, the parameter count or the card text.
 * An answer of "no" is a true return with a false value inside the reply. Questions about selected
 * cards go through findCurrentCards, which limits the lookup to the cards of the player whose turn
 * it is. The last two commands work on any cards named in the parameters and need no particular
 * state.
 */
#include "playingcards/PokerGameEngine.h"

// Commands that answer questions about the cards and seats without changing the game.

#include <algorithm>
#include <array>

#include "Translate.h"

#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/PokerHand.h"
#include "playingcards/ShowdownWords.h"
#include "playingcards/json/JsonRead.h"
#include "playingcards/json/recvData/RecvDataCanExecute.h"
#include "playingcards/json/recvData/RecvDataCanPass.h"
#include "playingcards/json/recvData/RecvDataCanSelect.h"
#include "playingcards/json/recvData/RecvDataGetCardSuitOrders.h"
#include "playingcards/json/recvData/RecvDataGetNextPlayerRank.h"
#include "playingcards/json/recvData/RecvDataGetPlayersInfo.h"
#include "playingcards/json/recvData/RecvDataGetSelectableCards.h"
#include "playingcards/json/recvData/RecvDataSortSelectedCardsBySuit.h"

namespace poker {

namespace {

// A flag parameter: a boolean, a non-zero number, or the text "true" or a non-zero integer.
bool readFlag(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  // The word is tested before the numeric conversion because "true" is not a number. A value that
  // is neither a boolean, this word nor a number counts as false and raises no error.
  if (value.is_string() && value.get_ref<const std::string&>() == "true") return true;
  const auto number = JsonRead::toReal(value);
  return number && *number != 0.0;
}

}  // namespace

// Answers yes without reading the parameters or the state.
bool PokerGameEngine::canSelect(JsonCmd& cmd) {
  auto reply = std::make_shared<RecvDataCanSelect>();
  reply->canSelect = true;
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getCardSuitOrders(JsonCmd& cmd) {
  static constexpr std::string_view kSuitLetters = "SHDC";
  auto reply = std::make_shared<RecvDataGetCardSuitOrders>();
  reply->suits = {0, 1, 2, 3};
  std::string letters;
  // The letters are taken from the reply's own order, so the text and the reply agree: 0, 1, 2, 3
  // gives "SHDC". This has to come before the reply is moved into the command.
  for (std::int32_t suit : reply->suits)
    letters += kSuitLetters[static_cast<std::size_t>(suit)];
  cmd.recvData = std::move(reply);
  sendCmd("Get Card Suit Order: " + letters);
  return true;
}

// Empty text gives nullopt, as does a table with no current player, so callers can refuse both
// with one test.
std::optional<CardList> PokerGameEngine::findCurrentCards(const std::string& text) const {
  const Player* current = mPlayerManager->getCurrentPlayer();
  if (current == nullptr || text.empty()) return std::nullopt;
  return CardManager::findCardsFromString(text, current->getCards());
}

bool PokerGameEngine::canExecute(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE, false) || cmd.paramCount() != 1) return false;
  auto cards = findCurrentCards(cmd.paramText(0));
  if (!cards) return false;
  // The list is a local copy, so sorting it for the match leaves the order of the player's own
  // cards alone.
  CardManager::sortCards(*cards);
  auto reply = std::make_shared<RecvDataCanExecute>();
  reply->canExecute = CardManager::matchCardsFromDiscardableCardsLists(&*cards).has_value();
  cmd.recvData = std::move(reply);
  return true;
}

// Asks the same question as canExecute, but for the fixed list from Card::getPathCards instead of
// cards named by the caller.
bool PokerGameEngine::canPass(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE, false)) return false;
  auto reply = std::make_shared<RecvDataCanPass>();
  reply->canPass = CardManager::matchCardsFromDiscardableCardsLists(&Card::getPathCards()).has_value();
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getSelectableCards(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE) || cmd.paramCount() == 0) return false;
  const std::string first = cmd.paramText(0);
  std::string text;
  // With two parameters the second one comes first in the joined text: "a" and "b" give "b a". The
  // blank is added only when both parts have text, so "a" and "" give "a" with no empty part. Two
  // empty parameters leave the text empty, which findCurrentCards turns into a refusal.
  if (cmd.paramCount() == 2) {
    text = cmd.paramText(1);
    if (!first.empty()) {
      if (!text.empty()) text += ' ';
      text += first;
    }
  } else {
    // Also taken for three or more parameters, where those after the first are ignored.
    text = first;
  }
  const auto cards = findCurrentCards(text);
  if (!cards) return false;
  auto reply = std::make_shared<RecvDataGetSelectableCards>();
  reply->cards = Card::getCardStringArray(*cards);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getNextPlayerRank(JsonCmd& cmd) {
  if (cmd.paramCount() != 2) return false;
  const auto id = cmd.paramInt(0);
  // Text that is not an integer and a negative id are both refused before any player is looked up.
  if (!id || *id < 0) return false;
  auto reply = std::make_shared<RecvDataGetNextPlayerRank>();
  reply->rank = mPlayerManager->getNextPlayerRank(mPlayerManager->getPlayerById(*id), readFlag(cmd.param(1)));
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::getPlayersInfo(JsonCmd& cmd) {
  auto reply = std::make_shared<RecvDataGetPlayersInfo>();
  // The parameters are handed over whole, so which players are reported is decided by
  // getPlayersInf.
  reply->players = mPlayerManager->getPlayersInf(cmd.params);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::sortSelectedCardsBySuit(JsonCmd& cmd) {
  if (!checkValidCmd(STATE_WAIT_CHANGE) || cmd.paramCount() != 1) return false;
  auto cards = findCurrentCards(cmd.paramText(0));
  if (!cards) return false;
  // This is the same sortCards order that canExecute uses before matching.
  CardManager::sortCards(*cards);
  auto reply = std::make_shared<RecvDataSortSelectedCardsBySuit>();
  reply->cards = Card::getCardStringArray(*cards);
  cmd.recvData = std::move(reply);
  return true;
}

bool PokerGameEngine::evaluatePokerHand(JsonCmd& cmd) {
  std::string text;
  // Joining with single blanks lets the hand come as one text or as one card per parameter, since
  // calcByCardsStr splits at blanks.
  for (std::size_t i = 0; i < cmd.paramCount(); ++i) {
    if (i > 0) text += ' ';
    text += cmd.paramText(i);
  }
  if (text.empty()) text = EVAL_DEFAULT_HAND;
  PokerHand hand;
  hand.calcByCardsStr(text);
  sendCmd(hand.printPokerHand());
  return true;
}

bool PokerGameEngine::explainShowdown(JsonCmd& cmd) {
  constexpr auto N = static_cast<std::size_t>(PokerHand::CARDS_LENGTH);
  std::array<CardList, 2> hands;
  // Ten parameters are needed, five for each hand. The loop condition includes valid, so a wrong
  // count skips the loop and the first bad card ends it.
  bool valid = cmd.paramCount() == 2 * N;
  for (std::size_t i = 0; valid && i < 2 * N; ++i) {
    CardPtr card = CardManager::findCardFromString(cmd.paramText(i), mCardManager->getAllCards());
    // The card is looked for in both hands, so one used twice is refused even when the two uses
    // are in different hands. The comparison is by pointer, which relies on both lookups searching
    // the same list of all cards.
    for (const CardList& hand : hands)
      valid &= std::find(hand.begin(), hand.end(), card) == hand.end();
    valid &= card != nullptr;
    // Indexes 0-4 divide to hand 0 and 5-9 to hand 1. A null card may be stored here, but valid is
    // then false and the hands are not evaluated.
    hands[i / N].push_back(std::move(card));
  }
  if (!valid) {
    sendCmd(_("パラメータ異常"));
    return false;
  }
  PokerHand first;
  PokerHand second;
  // The evaluators keep pointers to these lists rather than copies, so hands must stay unchanged
  // until the explanation has been built.
  first.calc(hands[0]);
  second.calc(hands[1]);
  // Equal hands count as a win for the first, so on a tie it is the one passed as the winner.
  const bool firstWins = PokerHand::compareTotalRanks(first, second) >= 0;
  sendCmd(firstWins ? ShowdownWords::explain(first, second) : ShowdownWords::explain(second, first));
  return true;
}

}  // namespace poker
