/*
 * Builds the texts that tell players what the game is waiting for and what is on the table.
 * showPrompt answers the waiting and game-end states itself and leaves the others to
 * showPlayingPrompt, which assembles its lines with addLine. The print commands send their text
 * through sendCmd, and most of them return false even after sending it. Nothing here changes the
 * state or the cards.
 */
#include "playingcards/PokerGameEngine.h"

// The engine's state prompts and table printouts.

#include "Translate.h"
#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/gettext/CatalogueText.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

// A prompt line from a text looked up once per catalogue (the prompts are
// built after every move and repeat the same few texts), or from a message id.
template <class... A>
void addLine(std::string& out, const CatalogueText& id, const A&... args) {
  // The line break goes before a line and not after it, so the finished prompt neither starts nor
  // ends with an empty line.
  if (!out.empty()) out += '\n';
  appendFormat(out, id.text(), args...);
}
template <class... A>
void addLine(std::string& out, std::string_view id, const A&... args) {
  // Unlike the overload above, this one looks up the message id on every call.
  if (!out.empty()) out += '\n';
  appendFormat(out, catalogueText(id), args...);
}

// The texts of the prompts of the playing states.
const CatalogueText kPromptBettingRound("ベッティングラウンド: {0}回目");
const CatalogueText kPromptTurn("{0}(id:{1})の順番");
const CatalogueText kPromptFoldCheckBet("フォールド、チェック、ベットしてください");
const CatalogueText kPromptFoldCallRaise("フォールド、コール、レイズしてください");
const CatalogueText kPromptFoldCall("フォールド、コールしてください");
const CatalogueText kPromptChangeRound("交換ラウンド");
const CatalogueText kPromptEnterChange("交換するカードを入力してください");

// Gives the numbers with single blanks between them: 10, -5 becomes "10 -5", and an empty list
// gives an empty text.
std::string joinNumbers(const std::vector<std::int32_t>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ' ';
    Common::appendNumber(out, numbers[i]);
  }
  return out;
}

}  // namespace

std::string PokerGameEngine::showPrompt() const {
  if (isState(STATE_WAIT_NEW_GAME)) return _("ゲーム開始待ち");
  if (isState(STATE_WAIT_NEW_ROUND)) return _("ラウンド開始待ち");
  if (isState(STATE_GAME_END)) return _("ゲーム終了");
  // States that showPlayingPrompt has no branch for, such as STATE_WAIT_ANTE, come back as an
  // empty text.
  return showPlayingPrompt();
}

std::string PokerGameEngine::printTable() const {
  std::string out = _("場札の情報\n");
  out += mCardManager->print();
  return out;
}

bool PokerGameEngine::print(JsonCmd&) {
  sendCmd(printTable());
  return false;
}

bool PokerGameEngine::printHand(JsonCmd&) {
  sendCmd(_("ハンド情報\n") + mPlayerManager->printHands());
  return false;
}

// Returns true only if the cards were sent, which needs the change state and a current player.
// printRecreateTe passes this result on, while printTe drops it and returns false.
bool PokerGameEngine::printTeText() {
  if (!checkValidCmd(STATE_WAIT_CHANGE)) return false;
  const Player* current = mPlayerManager->getCurrentPlayer();
  if (current == nullptr) return false;
  sendCmd(current->getName() + ": " + _("持っているカード\n") + CardManager::printCards(current->getCards()) + "\n");
  return true;
}

bool PokerGameEngine::printTe(JsonCmd&) {
  printTeText();
  return false;
}

bool PokerGameEngine::printRecreateTe(JsonCmd&) {
  return printTeText();
}

std::string PokerGameEngine::showPlayingPrompt() const {
  const PlayerManager& players = *mPlayerManager;
  const Player* current = players.getCurrentPlayer();
  std::string out;
  // Room for a typical prompt up front, so that adding lines seldom has to reallocate.
  out.reserve(160);
  if (isState(STATE_WAIT_BETTING)) {
    addLine(out, kPromptBettingRound, players.getBettingRoundCounter());
    if (current) addLine(out, kPromptTurn, current->getName(), current->getId());
    // The order of the tests matters: checking is offered first, raising only when a check is not
    // possible, and folding or calling is what remains.
    if (players.canCheckAction()) {
      addLine(out, kPromptFoldCheckBet);
    } else if (players.canRaiseAction()) {
      addLine(out, kPromptFoldCallRaise);
    } else {
      addLine(out, kPromptFoldCall);
    }
  } else if (isState(STATE_WAIT_CHANGE)) {
    addLine(out, kPromptChangeRound);
    if (current) {
      addLine(out, kPromptTurn, current->getName(), current->getId());
      // A player that is not human gets the turn line but no request to type cards.
      if (current->isHuman()) addLine(out, kPromptEnterChange);
    }
  } else if (isState(STATE_ROUND_END)) {
    addLine(out, "ラウンド終了");
    addLine(out, "勝者: ");
    for (const std::int32_t id : players.getWinnerPlayerIds()) {
      const Player* winner = players.getPlayerById(id);
      // Appended without a line break, so all winners stay on the "勝者: " line: ids 0 and 2 give
      // "id:0 A id:2 B " for names A and B. An id with no player behind it is shown with an empty
      // name. The winner score continues on that same line.
      appendFormat(out, catalogueText("id:{0} {1} "), id, winner ? winner->getName() : std::string());
    }
    out += "winner score: ";
    out += std::to_string(players.getWinnerScore());
    // The flag selects the list: true gives the scores of the round, false those of the game.
    addLine(out, "ラウンドスコア: {0}", joinNumbers(players.getScoreList(true)));
    addLine(out, "ゲームスコア: {0}", joinNumbers(players.getScoreList(false)));
  }
  return out;
}

}  // namespace poker
