/*
 * Defines the statistics store: a zero default for each key, the shared instance and the text form
 * of one entry. The constructor hands the defaults to StoreBase, which checks their order, and
 * then loads the record, so i() returns a store that is ready to read. StoreBase::printList()
 * calls print() for each entry it lists.
 */
#include "playingcards/setting/Score.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Translate.h"

namespace poker {

// The order of this list must match the slot numbers in Score.h, because the StoreBase constructor
// throws std::logic_error when a key's slot differs from its position. HAND_RANK_FOLD, for
// example, has slot 17 and follows seventeen entries.
Score::Score()
    : StoreBase("Score", {{TOTAL_SCORE, 0.0},
                          {MAX_GAME_SCORE, 0.0},
                          {MAX_WINNER_SCORE, 0.0},
                          {IS_GAME_SCORE_UPDATING, 0.0},
                          {IS_WINNER_SCORE_UPDATING, 0.0},
                          {GAME_COMPLETE_NUM, 0.0},
                          {GAME_WIN_RATE, 0.0},
                          {ROUND_COMPLETE_NUM, 0.0},
                          {ROUND_WIN_NUM, 0.0},
                          {ROUND_WIN_RATE, 0.0},
                          {MAX_FIRST_RENZOKU_NUM, 0.0},
                          {CURRENT_FIRST_RENZOKU_NUM, 0.0},
                          {FIRST_NUM, 0.0},
                          {SECOND_NUM, 0.0},
                          {NORMAL_NUM, 0.0},
                          {LAST2_NUM, 0.0},
                          {LAST1_NUM, 0.0},
                          {HAND_RANK_FOLD, 0.0},
                          {HAND_RANK_HIGH_CARD, 0.0},
                          {HAND_RANK_ONE_PAIR, 0.0},
                          {HAND_RANK_TWO_PAIR, 0.0},
                          {HAND_RANK_THREE_OF_A_KIND, 0.0},
                          {HAND_RANK_STRAIGHT, 0.0},
                          {HAND_RANK_FLUSH, 0.0},
                          {HAND_RANK_FULL_HOUSE, 0.0},
                          {HAND_RANK_FOUR_OF_A_KIND, 0.0},
                          {HAND_RANK_ST_FLUSH, 0.0},
                          {HAND_RANK_ROYAL_ST_FLUSH_WILD, 0.0},
                          {HAND_RANK_FIVE_OF_A_KIND, 0.0},
                          {HAND_RANK_ROYAL_ST_FLUSH_NATURAL, 0.0},
                          {HAND_RANK_FOLD_YOU, 0.0},
                          {HAND_RANK_HIGH_CARD_YOU, 0.0},
                          {HAND_RANK_ONE_PAIR_YOU, 0.0},
                          {HAND_RANK_TWO_PAIR_YOU, 0.0},
                          {HAND_RANK_THREE_OF_A_KIND_YOU, 0.0},
                          {HAND_RANK_STRAIGHT_YOU, 0.0},
                          {HAND_RANK_FLUSH_YOU, 0.0},
                          {HAND_RANK_FULL_HOUSE_YOU, 0.0},
                          {HAND_RANK_FOUR_OF_A_KIND_YOU, 0.0},
                          {HAND_RANK_ST_FLUSH_YOU, 0.0},
                          {HAND_RANK_ROYAL_ST_FLUSH_WILD_YOU, 0.0},
                          {HAND_RANK_FIVE_OF_A_KIND_YOU, 0.0},
                          {HAND_RANK_ROYAL_ST_FLUSH_NATURAL_YOU, 0.0}}) {
  // Runs after the base constructor, since load() needs the filled defaults and one slot pointer
  // per key.
  load();
}

Score& Score::i() {
  static Score instance;
  return instance;
}

std::string Score::print(std::string_view key) const {
  // printList() also passes record entries that have no default, and those come out as this
  // message instead of a value.
  if (!hasDefault(key)) return _("読み込みミス。項目がありません:") + std::string(key);
  const double value = get(key);
  // Saturates instead of overflowing for values beyond the integer's range.
  std::int32_t whole = 0;
  // NaN compares false with both limits and would otherwise reach the cast below, whose result is
  // undefined for it.
  if (std::isnan(value)) {
    whole = 0;
  } else if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    whole = std::numeric_limits<std::int32_t>::min();
  } else if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    whole = std::numeric_limits<std::int32_t>::max();
  } else {
    // Both limits are already excluded, so the cast is in range; it cuts toward zero, 12.9 giving
    // 12 and -12.9 giving -12.
    whole = static_cast<std::int32_t>(value);
  }
  return std::string(key) + ":" + std::to_string(whole);
}

}  // namespace poker
