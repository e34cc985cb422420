/*
 * Builds one JSON object per round while it is played and hands it to the ring record when the
 * round ends. beginRound opens the object, ante, bet and exchange append to its actions through
 * add, and endRound completes, stores and closes it. Whether mRound is an object is the whole
 * recording state, so actions that come before beginRound or after endRound are dropped. endGame
 * stands apart: it writes one summary line to the game log and does not touch the round.
 */
#include "playingcards/history/HandHistory.h"

#include "playingcards/Card.h"
#include "playingcards/Player.h"
#include "playingcards/PlayerManager.h"

namespace poker {

namespace {

nlohmann::json cardsOf(const Player& seat) {
  return Card::getCardStringArray(seat.getCards());
}

}  // namespace

// The number itself is drawn in beginRound, so a game left before its first round uses none up.
void HandHistory::newGame() {
  mGame = 0;
  mRound = nullptr;
}

void HandHistory::beginRound(const PlayerManager& players, std::int32_t ante) {
  // Later rounds of the game find mGame set and share its number; nextCounter stores the raised
  // counter at once.
  if (mGame == 0) mGame = rounds().nextCounter();
  mRound = nlohmann::json::object();
  mRound["game"] = mGame;
  mRound["round"] = players.getRoundCounter();
  mRound["dealer"] = players.getDealerPlayerId();
  mRound["ante"] = ante;
  nlohmann::json seats = nlohmann::json::array();
  for (const auto& p : players.getPlayers()) {
    nlohmann::json seat = {{"name", p->getName()}, {"type", p->getType()}, {"money", p->getGameScore()}};
    if (p->isHuman()) {
      mRound["human"] = p->getId();
      seat["dealt"] = cardsOf(*p);
    }
    seats.push_back(std::move(seat));
  }
  mRound["seats"] = std::move(seats);
  mRound["actions"] = nlohmann::json::array();
  // Taken with the actions still empty, this is the base to which add counts each action's size,
  // sparing a dump of the whole round per move.
  mBytes = mRound.dump().size();
}

void HandHistory::add(nlohmann::json action) {
  if (!recording()) return;
  // Room is kept for the round's end (hands, payouts, money: well under 2 KB for eight seats).
  static constexpr std::size_t END_ROOM = 2048;
  // The extra byte is the comma between actions.
  const std::size_t bytes = action.dump().size() + 1;
  // Actions must end within 32,768 - 2,048 = 30,720 bytes; a round whose opening took 1,000 has
  // 29,720 left for them.
  if (mBytes + bytes + END_ROOM > MAX_ROUND_BYTES) {
    mRound["cut"] = true;
    return;
  }
  mBytes += bytes;
  mRound["actions"].push_back(std::move(action));
}

void HandHistory::ante(const PlayerManager& players, std::int32_t ante) {
  for (const auto& p : players.getPlayers())
    add({{"seat", p->getId()}, {"act", "ante"}, {"amount", ante}, {"paid", ante}, {"street", 0}});
}

void HandHistory::bet(const Player& seat, const std::string& action, std::int32_t amount, std::int32_t paid,
                      std::int32_t bettingRound) {
  add({{"seat", seat.getId()}, {"act", action}, {"amount", amount}, {"paid", paid}, {"street", bettingRound}});
}

void HandHistory::exchange(const Player& seat, const std::vector<std::string>& out, const std::vector<std::string>& in,
                           std::int32_t bettingRound) {
  nlohmann::json action = {{"seat", seat.getId()}, {"act", "draw"}, {"count", out.size()}, {"street", bettingRound}};
  // An opponent's exchange carries its count alone. The human's two lists are paired by position
  // when HandReplay swaps the cards.
  if (seat.isHuman()) {
    action["out"] = out;
    action["in"] = in;
  }
  add(std::move(action));
}

void HandHistory::endRound(const PlayerManager& players) {
  if (!recording()) return;
  std::vector<const Player*> shown;
  for (const auto& p : players.getPlayers()) {
    if (!p->isFold()) shown.push_back(p.get());
  }
  // Only a showdown shows cards: a seat that won because every other seat folded keeps them hidden.
  nlohmann::json showdown = nlohmann::json::array();
  // With a single seat left the showdown stays an empty array, while winners and payouts are still
  // written.
  if (shown.size() >= 2) {
    for (const Player* p : shown)
      showdown.push_back({{"seat", p->getId()}, {"cards", cardsOf(*p)}, {"rank", p->getHandRank()}});
  }
  mRound["showdown"] = std::move(showdown);
  mRound["winners"] = players.getWinnerPlayerIds();
  nlohmann::json payouts = nlohmann::json::array();
  for (const auto id : players.getWinnerPlayerIds())
    payouts.push_back({{"seat", id}, {"amount", players.getWinnerScore()}});
  mRound["payouts"] = std::move(payouts);
  nlohmann::json end = nlohmann::json::array();
  for (const auto& p : players.getPlayers())
    end.push_back(p->getGameScore());
  mRound["end"] = std::move(end);
  if (const Player* human = players.getHumanPlayer())
    mRound["hand"] = {{"cards", cardsOf(*human)}, {"rank", human->getHandRank()}, {"folded", human->isFold()}};
  // append takes its argument by value, so mRound is copied here and can still be moved into
  // mLast.
  rounds().append(mRound);
  mLast = std::move(mRound);
  // Makes recording() false, so nothing more is added until the next beginRound.
  mRound = nullptr;
}

void HandHistory::endGame(const PlayerManager& players, std::int32_t startMoney, const std::string& date) {
  const Player* human = players.getHumanPlayer();
  if (human == nullptr) return;
  // Positions count from 0 and places from 1: position 0 is stored as place 1. A negative position
  // is stored as last place, 4 at a table of four.
  const std::int32_t position = players.getPlayersRank().getPosition(human->getId());
  games().append({{"date", date},
                  {"seats", players.getPlayersNum()},
                  {"rounds", players.getRoundCounter()},
                  {"start", startMoney},
                  {"money", human->getGameScore()},
                  {"place", position >= 0 ? position + 1 : players.getPlayersNum()}});
}

}  // namespace poker
