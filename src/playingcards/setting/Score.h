/*
 * Fixes the keys of the statistics record and gives access to its single instance. Each key pairs
 * the text used in the JSON map with a slot that indexes the defaults and the cached value
 * pointers in StoreBase. Look-ups by StoreKey use the slot alone, while look-ups by text search
 * the defaults first. Values are changed through the inherited set(), which also saves them.
 */
#pragma once

#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// Lifetime statistics of the human player; record "Score", real values that
// hold whole numbers.
class Score final : public StoreBase<double> {
 public:
  // The text is the name in the stored map. If it changes, the old entry stays in the record as an
  // unknown key and the statistic starts again from its default.
  static constexpr StoreKey TOTAL_SCORE{"tScore", 0};
  static constexpr StoreKey MAX_GAME_SCORE{"mGScore", 1};
  static constexpr StoreKey MAX_WINNER_SCORE{"mWScore", 2};
  // Flags share the map's double type, and print() shows them as numbers, not as ON or OFF.
  static constexpr StoreKey IS_GAME_SCORE_UPDATING{"iGScoreU", 3};
  static constexpr StoreKey IS_WINNER_SCORE_UPDATING{"iWScoreU", 4};
  static constexpr StoreKey GAME_COMPLETE_NUM{"gCompNum", 5};
  // print() drops fractions, so a rate held as 0.5 would appear as 0.
  static constexpr StoreKey GAME_WIN_RATE{"gWinRate", 6};
  static constexpr StoreKey ROUND_COMPLETE_NUM{"rCompNum", 7};
  static constexpr StoreKey ROUND_WIN_NUM{"rWinNum", 8};
  static constexpr StoreKey ROUND_WIN_RATE{"rWinRate", 9};
  static constexpr StoreKey MAX_FIRST_RENZOKU_NUM{"mdrNum", 10};
  static constexpr StoreKey CURRENT_FIRST_RENZOKU_NUM{"cmdrNum", 11};
  static constexpr StoreKey FIRST_NUM{"fstNum", 12};
  static constexpr StoreKey SECOND_NUM{"sndNum", 13};
  static constexpr StoreKey NORMAL_NUM{"norNum", 14};
  static constexpr StoreKey LAST2_NUM{"la2Num", 15};
  static constexpr StoreKey LAST1_NUM{"la1Num", 16};
  // Slots 17 to 29 hold the plain hand counters; the _YOU keys repeat them in the same order 13
  // slots later, so HAND_RANK_FLUSH at 23 pairs with HAND_RANK_FLUSH_YOU at 36.
  static constexpr StoreKey HAND_RANK_FOLD{"hFold", 17};
  static constexpr StoreKey HAND_RANK_HIGH_CARD{"hHigh", 18};
  static constexpr StoreKey HAND_RANK_ONE_PAIR{"h1p", 19};
  static constexpr StoreKey HAND_RANK_TWO_PAIR{"h2p", 20};
  static constexpr StoreKey HAND_RANK_THREE_OF_A_KIND{"h3p", 21};
  static constexpr StoreKey HAND_RANK_STRAIGHT{"hSt", 22};
  static constexpr StoreKey HAND_RANK_FLUSH{"hFl", 23};
  static constexpr StoreKey HAND_RANK_FULL_HOUSE{"hFH", 24};
  static constexpr StoreKey HAND_RANK_FOUR_OF_A_KIND{"h4p", 25};
  static constexpr StoreKey HAND_RANK_ST_FLUSH{"hSF", 26};
  static constexpr StoreKey HAND_RANK_ROYAL_ST_FLUSH_WILD{"hRSFW", 27};
  static constexpr StoreKey HAND_RANK_FIVE_OF_A_KIND{"h5p", 28};
  static constexpr StoreKey HAND_RANK_ROYAL_ST_FLUSH_NATURAL{"hRSF", 29};
  static constexpr StoreKey HAND_RANK_FOLD_YOU{"hFoldY", 30};
  static constexpr StoreKey HAND_RANK_HIGH_CARD_YOU{"hHighY", 31};
  static constexpr StoreKey HAND_RANK_ONE_PAIR_YOU{"h1pY", 32};
  static constexpr StoreKey HAND_RANK_TWO_PAIR_YOU{"h2pY", 33};
  static constexpr StoreKey HAND_RANK_THREE_OF_A_KIND_YOU{"h3pY", 34};
  static constexpr StoreKey HAND_RANK_STRAIGHT_YOU{"hStY", 35};
  static constexpr StoreKey HAND_RANK_FLUSH_YOU{"hFlY", 36};
  static constexpr StoreKey HAND_RANK_FULL_HOUSE_YOU{"hFHY", 37};
  static constexpr StoreKey HAND_RANK_FOUR_OF_A_KIND_YOU{"h4pY", 38};
  static constexpr StoreKey HAND_RANK_ST_FLUSH_YOU{"hSFY", 39};
  static constexpr StoreKey HAND_RANK_ROYAL_ST_FLUSH_WILD_YOU{"hRSFWY", 40};
  static constexpr StoreKey HAND_RANK_FIVE_OF_A_KIND_YOU{"h5pY", 41};
  // The last slot in use. A further key would take 43 and needs its default at the end of the list
  // in Score.cpp.
  static constexpr StoreKey HAND_RANK_ROYAL_ST_FLUSH_NATURAL_YOU{"hRSFY", 42};

  // The shared instance, created (and loaded) on first use.
  static Score& i();
  // Re-reads the instance from the current platform::Records (after Records::install).
  static void reload() { i().load(); }

  // Makes the protected reset() callable from outside. The result is true even if the record could
  // not be written.
  bool resetScore() { return reset(); }
  // "{key}:{value}" with the value truncated to a 32-bit integer.
  [[nodiscard]] std::string print(std::string_view key) const override;

 private:
  Score();
};

}  // namespace poker
