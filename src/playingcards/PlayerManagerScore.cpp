/*
 * Turns the result of a finished round or game into lasting statistics in the score store and into
 * the final ranking. updateRoundScore works from the winner ids and the hand ranks the round has
 * left in the seats. updateRank fills mNextPlayerRank from the game scores, and updateGameScore
 * reads the human seat's place back from it, so updateRank has to run first. The two statistics
 * methods add to stored counts, so calling one twice for the same round or game counts it twice.
 */
#include "playingcards/PlayerManager.h"

// The score store's counts kept as rounds and games end.
#include <cmath>

#include "playingcards/PlayersRank.h"
#include "playingcards/setting/Score.h"

namespace poker {

namespace {

// Whole-number rate in hundredths of a percent, halves rounded up.
double rate(double num, double den) {
  // 2 wins in 3 rounds give floor(6666.67 + 0.5) = 6667, read as 66.67 %. With nothing completed
  // yet the result is 0 instead of a division by zero.
  return den > 0 ? std::floor(num * 10000.0 / den + 0.5) : 0.0;
}

void addScore(StoreKey key, double delta) {
  auto& score = Score::i();
  score.set(key, score.get(key) + delta);
}

// One statistic in two counts: `all` grows for whichever seat had the hand, `you` in addition when
// that seat is the human's.
struct HandKeys {
  StoreKey all;
  StoreKey you;
};

// Indexed by hand category; index 0 (no evaluation) counts nothing.
constexpr HandKeys HAND_KEYS[] = {
    {},
    {Score::HAND_RANK_HIGH_CARD, Score::HAND_RANK_HIGH_CARD_YOU},
    {Score::HAND_RANK_ONE_PAIR, Score::HAND_RANK_ONE_PAIR_YOU},
    {Score::HAND_RANK_TWO_PAIR, Score::HAND_RANK_TWO_PAIR_YOU},
    {Score::HAND_RANK_THREE_OF_A_KIND, Score::HAND_RANK_THREE_OF_A_KIND_YOU},
    {Score::HAND_RANK_STRAIGHT, Score::HAND_RANK_STRAIGHT_YOU},
    {Score::HAND_RANK_FLUSH, Score::HAND_RANK_FLUSH_YOU},
    {Score::HAND_RANK_FULL_HOUSE, Score::HAND_RANK_FULL_HOUSE_YOU},
    {Score::HAND_RANK_FOUR_OF_A_KIND, Score::HAND_RANK_FOUR_OF_A_KIND_YOU},
    {Score::HAND_RANK_ST_FLUSH, Score::HAND_RANK_ST_FLUSH_YOU},
    {Score::HAND_RANK_ROYAL_ST_FLUSH_WILD, Score::HAND_RANK_ROYAL_ST_FLUSH_WILD_YOU},
    {Score::HAND_RANK_FIVE_OF_A_KIND, Score::HAND_RANK_FIVE_OF_A_KIND_YOU},
    {Score::HAND_RANK_ROYAL_ST_FLUSH_NATURAL, Score::HAND_RANK_ROYAL_ST_FLUSH_NATURAL_YOU},
};

}  // namespace

// Needs the winners, the winner score and the evaluated hands of the round, so it belongs after
// the showdown and before the next round clears them.
void PlayerManager::updateRoundScore() {
  auto& score = Score::i();
  addScore(Score::ROUND_COMPLETE_NUM, 1);
  const Player* human = getHumanPlayer();
  // A table without a human seat still counts a completed round, but never a won one.
  const bool won =
      human && std::find(mWinnerPlayerIds.begin(), mWinnerPlayerIds.end(), human->getId()) != mWinnerPlayerIds.end();
  if (won) {
    addScore(Score::ROUND_WIN_NUM, 1);
    // Strictly greater: a win that only equals the record of, say, 300 leaves the record alone and
    // clears the updating flag.
    if (mWinnerScore > score.get(Score::MAX_WINNER_SCORE)) {
      score.set(Score::MAX_WINNER_SCORE, mWinnerScore);
      score.set(Score::IS_WINNER_SCORE_UPDATING, 1);
    } else {
      score.set(Score::IS_WINNER_SCORE_UPDATING, 0);
    }
  } else {
    score.set(Score::IS_WINNER_SCORE_UPDATING, 0);
  }
  // Computed after both counts have been written, so the rate includes this round.
  score.set(Score::ROUND_WIN_RATE, rate(score.get(Score::ROUND_WIN_NUM), score.get(Score::ROUND_COMPLETE_NUM)));
  for (const auto& p : mPlayers) {
    const HandKeys* keys = nullptr;
    static constexpr HandKeys FOLD_KEYS{Score::HAND_RANK_FOLD, Score::HAND_RANK_FOLD_YOU};
    if (p->isFold()) {
      keys = &FOLD_KEYS;
    } else {
      const std::int32_t rank = p->getHandRank();
      // Ranks 1 to 12 have an entry in HAND_KEYS; the bounds check keeps any other value from
      // indexing outside the table.
      if (rank <= 0 || rank >= static_cast<std::int32_t>(std::size(HAND_KEYS))) continue;
      keys = &HAND_KEYS[rank];
    }
    addScore(keys->all, 1);
    if (p.get() == human) addScore(keys->you, 1);
  }
}

// setNum empties the places and pushRank fills the first empty one, so the order of the pushes is
// the ranking. Scores 50, 80, 80 for seats 0, 1, 2 give the places 1, 2, 0.
void PlayerManager::updateRank() {
  mNextPlayerRank.setNum(getPlayersNum());
  std::vector<const Player*> order;
  order.reserve(mPlayers.size());
  for (const auto& p : mPlayers)
    order.push_back(p.get());
  // Equal scores go to the lower seat id, so two seats never share a place.
  std::stable_sort(order.begin(), order.end(), [](const Player* a, const Player* b) {
    if (a->getGameScore() != b->getGameScore()) return a->getGameScore() > b->getGameScore();
    return a->getId() < b->getId();
  });
  for (const Player* p : order)
    mNextPlayerRank.pushRank(*p);
}

void PlayerManager::updateGameScore() {
  auto& score = Score::i();
  addScore(Score::GAME_COMPLETE_NUM, 1);
  const Player* human = getHumanPlayer();
  // -1 stands for no human seat or a human without a place.
  const std::int32_t pos = human ? mNextPlayerRank.getPosition(human->getId()) : -1;
  const std::string label = pos >= 0 ? PlayersRank::getRankLabel(pos, mNextPlayerRank.getNum()) : "";
  if (label == Player::RANK_FIRST) {
    addScore(Score::FIRST_NUM, 1);
  } else if (label == Player::RANK_SECOND) {
    addScore(Score::SECOND_NUM, 1);
  } else if (label == Player::RANK_NORMAL) {
    addScore(Score::NORMAL_NUM, 1);
  } else if (label == Player::RANK_LAST2) {
    addScore(Score::LAST2_NUM, 1);
  } else if (label == Player::RANK_LAST1) {
    addScore(Score::LAST1_NUM, 1);
  }
  // The current run grows with each first place and falls to 0 on any other outcome; the longest
  // run is only ever raised here.
  if (label == Player::RANK_FIRST) {
    addScore(Score::CURRENT_FIRST_RENZOKU_NUM, 1);
    if (score.get(Score::CURRENT_FIRST_RENZOKU_NUM) > score.get(Score::MAX_FIRST_RENZOKU_NUM)) {
      score.set(Score::MAX_FIRST_RENZOKU_NUM, score.get(Score::CURRENT_FIRST_RENZOKU_NUM));
    }
  } else {
    score.set(Score::CURRENT_FIRST_RENZOKU_NUM, 0);
  }
  score.set(Score::GAME_WIN_RATE, rate(score.get(Score::FIRST_NUM), score.get(Score::GAME_COMPLETE_NUM)));
  // The game count and the win rate above are kept without a human seat too; the score total and
  // the record below need one.
  if (human == nullptr) return;
  addScore(Score::TOTAL_SCORE, human->getGameScore());
  if (human->getGameScore() > score.get(Score::MAX_GAME_SCORE)) {
    score.set(Score::MAX_GAME_SCORE, human->getGameScore());
    score.set(Score::IS_GAME_SCORE_UPDATING, 1);
  } else {
    score.set(Score::IS_GAME_SCORE_UPDATING, 0);
  }
}

}  // namespace poker
