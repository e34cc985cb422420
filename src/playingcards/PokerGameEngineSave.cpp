#include "playingcards/PokerGameEngine.h"

// The saved game: writing the whole game to the record store and restoring it.

#include <exception>
#include <set>

#include "Translate.h"
#include "platform/core/Records.h"
#include "playingcards/CardManager.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"
#include "playingcards/json/SaveField.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

constexpr const char* HISTORY_GAME_FIELD = "mHistoryGame";

// The state "none" is not in the list, so a record that holds it is refused like one with an
// unknown name.
bool isStateName(const std::string& state) {
  return Common::checkValidState(state, PokerGameEngine::STATE_WAIT_INIT, PokerGameEngine::STATE_WAIT_NEW_GAME,
                                 PokerGameEngine::STATE_WAIT_NEW_ROUND, PokerGameEngine::STATE_WAIT_ANTE,
                                 PokerGameEngine::STATE_WAIT_BETTING, PokerGameEngine::STATE_WAIT_CHANGE,
                                 PokerGameEngine::STATE_ROUND_END, PokerGameEngine::STATE_GAME_END,
                                 PokerGameEngine::STATE_END);
}

// Whether every field `ours` writes is in `stored` as it is; entries only `stored` has do not count.
bool holdsAsIs(const nlohmann::json& stored, const nlohmann::json& ours) {
  if (ours.is_object()) {
    if (!stored.is_object()) return false;
    for (auto it = ours.begin(); it != ours.end(); ++it) {
      const auto found = stored.find(it.key());
      if (found == stored.end() || !holdsAsIs(*found, *it)) return false;
    }
    return true;
  }
  if (ours.is_array()) {
    if (!stored.is_array() || stored.size() != ours.size()) return false;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      if (!holdsAsIs(stored[i], ours[i])) return false;
    }
    return true;
  }
  return stored == ours;
}

// `ours` written over `stored`, keeping the entries only `stored` has (a newer program's, a maintainer's).
void writeOver(nlohmann::json& stored, const nlohmann::json& ours) {
  if (ours.is_object() && stored.is_object()) {
    for (auto it = ours.begin(); it != ours.end(); ++it)
      writeOver(stored[it.key()], *it);
    return;
  }
  if (ours.is_array() && stored.is_array() && stored.size() == ours.size()) {
    for (std::size_t i = 0; i < ours.size(); ++i)
      writeOver(stored[i], ours[i]);
    return;
  }
  stored = ours;
}

}  // namespace

bool PokerGameEngine::recvSave(JsonCmd&) {
  save();
  // save() returns nothing, so the outcome of the write reaches the command through this member.
  return mSaveWritten;
}

bool PokerGameEngine::recvLoad(JsonCmd& cmd) {
  if (!load()) return false;
  auto roundData = createNewRoundData();
  // A game saved before a dealer was chosen can load and still have no round to show; the command
  // then fails, but the restored game stays.
  if (!roundData) return false;
  auto reply = std::make_shared<RecvDataLoad>();
  reply->roundData = std::move(roundData);
  cmd.recvData = std::move(reply);
  return true;
}

nlohmann::json PokerGameEngine::saveTree() const {
  nlohmann::json tree = {{"mState", mState},
                         {"mGameSeed", mGameSeed},
                         {"mRoundSeed", mRoundSeed},
                         {"mGameCompleteNum", mGameCompleteNum},
                         {"mCardManager", mCardManager->save()},
                         {"mPlayerManager", mPlayerManager->save()},
                         {"Card", Card::save()}};
  // Only once the hand history has numbered the game, so a save without it still loads as it is.
  if (mHistory.game() != 0) tree[HISTORY_GAME_FIELD] = mHistory.game();
  return tree;
}

void PokerGameEngine::save() {
  platform::Records& records = platform::Records::current();
  nlohmann::json record = records.read(SAVE_RECORD);
  if (!record.is_object()) record = nlohmann::json::object();
  // The tree this game was loaded from (or last written as), else the stored one: what it holds beyond ours stays.
  if (!mSavedTree.is_object()) {
    const auto stored = record.find(SAVE_FIELD);
    mSavedTree = stored != record.end() && stored->is_object() ? *stored : nlohmann::json::object();
  }
  writeOver(mSavedTree, saveTree());
  record[SAVE_FIELD] = mSavedTree;
  mSaveWritten = records.write(SAVE_RECORD, record);
  if (!mSaveWritten) sendCmd("NG,the saved game could not be written");
}

bool PokerGameEngine::loadTree(const nlohmann::json& tree) {
  if (!tree.is_object()) return false;
  const auto state = tree.find("mState");
  if (state == tree.end() || !state->is_string() || !isStateName(state->get_ref<const std::string&>())) return false;
  mState = state->get<std::string>();
  if (!SaveField::readInt(tree, "mGameSeed", mGameSeed) || !SaveField::readInt(tree, "mRoundSeed", mRoundSeed) ||
      !SaveField::readInt(tree, "mGameCompleteNum", mGameCompleteNum)) {
    return false;
  }
  const auto players = tree.find("mPlayerManager");
  using Pot = PlayerManager::Pot;
  const Pot pot = Common::checkValidState(mState, STATE_ROUND_END, STATE_GAME_END) ? Pot::PaidOut
                  : Common::checkValidState(mState, STATE_WAIT_ANTE, STATE_WAIT_BETTING, STATE_WAIT_CHANGE)
                      ? Pot::InPlay
                      : Pot::NoRound;
  if (players == tree.end() || !mPlayerManager->load(*players, pot)) return false;
  const auto card = tree.find("Card");
  if (card == tree.end() || !card->is_object()) return false;
  Card::load(*card);
  const auto cards = tree.find("mCardManager");
  if (cards == tree.end() || !mCardManager->load(*cards)) return false;
  // The rounds after a resumed one are recorded under the game's own number, not a new one.
  const auto game = tree.find(HISTORY_GAME_FIELD);
  mHistory.resumeGame(game != tree.end() && game->is_number_integer() ? game->get<std::int64_t>() : 0);
  return isPlayable();
}

bool PokerGameEngine::isPlayable() const {
  const PlayerManager& players = *mPlayerManager;
  // Every card is in one place at most: a record that says otherwise is corrupt.
  std::set<const Card*> seen;
  // One set serves the stock, the used cards and all hands, so a card is caught both twice in one
  // list and in two lists. Cards are compared by address, not by suit and number.
  const auto unique = [&seen](const CardList& cards) {
    for (const auto& card : cards) {
      if (!seen.insert(card.get()).second) return false;
    }
    return true;
  };
  if (!unique(mCardManager->getStockCards()) || !unique(mCardManager->getUsedCards())) return false;
  for (const auto& player : players.getPlayers()) {
    if (!unique(player->getCards())) return false;
  }
  const bool inRound = Common::checkValidState(mState, STATE_WAIT_ANTE, STATE_WAIT_BETTING, STATE_WAIT_CHANGE,
                                               STATE_ROUND_END, STATE_GAME_END);
  // Between games there may be no seats or dealer yet, so the unique cards are enough.
  if (!inRound) return true;
  if (players.getPlayersNum() < 2 || players.getDealerPlayer() == nullptr) return false;
  // The bet lists grow to the betting round in play: a counter far beyond them is no game.
  const bool paying = Common::checkValidState(mState, STATE_WAIT_ANTE, STATE_WAIT_BETTING, STATE_WAIT_CHANGE);
  // With 3 bet slots a counter of 4 is refused. A negative counter becomes a huge unsigned number
  // in the cast and is refused too.
  if (paying && static_cast<std::size_t>(players.getBettingRoundCounter()) > players.getBetSlots()) return false;
  const bool acting = Common::checkValidState(mState, STATE_WAIT_BETTING, STATE_WAIT_CHANGE);
  // Betting and exchange act on the seat at the turn, so they cannot go on without one; the ante
  // can.
  return !acting || players.getCurrentPlayer() != nullptr;
}

std::optional<nlohmann::json> PokerGameEngine::load() {
  // A round resumed here was not seen from its start: it is not recorded.
  mHistory.clear();
  // A record that cannot be used must not leave a half-restored game behind.
  const nlohmann::json before = saveTree();
  platform::Records& records = platform::Records::current();
  const platform::Records::Read read = records.readRecord(SAVE_RECORD);
  const nlohmann::json& record = read.value;
  const auto tree = record.find(SAVE_FIELD);
  bool loaded = false;
  try {
    loaded = tree != record.end() && loadTree(*tree);
  } catch (const std::exception&) {
    loaded = false;
  }
  if (loaded) {
    // What the load could not use was left out or set anew: the original is kept for the player or a maintainer.
    if (!holdsAsIs(*tree, saveTree())) {
      records.keepAside(SAVE_RECORD, "could not be loaded as it was (what this program cannot use in it was left out)");
      sendCmd(_(
          "保存されたゲームの一部を読めなかったため、その部分を除いて再開します。元のファイルは別名で残してあります"));
    }
    mSavedTree = *tree;
    return *tree;
  }
  // Kept for the player or a maintainer instead of being overwritten by the next save.
  if (read.found == platform::Records::Found::Stored) records.setAside(SAVE_RECORD);
  loadTree(before);
  JsonCmd none;
  recvInit(none);
  return std::nullopt;
}

}  // namespace poker
