#pragma once

#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// Lifetime statistics of the human player; record "Score", real values that
// hold whole numbers.
class Score final : public StoreBase<double> {
 public:
  static constexpr const char* TOTAL_SCORE = "tScore";
  static constexpr const char* MAX_GAME_SCORE = "mGScore";
  static constexpr const char* MAX_WINNER_SCORE = "mWScore";
  static constexpr const char* IS_GAME_SCORE_UPDATING = "iGScoreU";
  static constexpr const char* IS_WINNER_SCORE_UPDATING = "iWScoreU";
  static constexpr const char* GAME_COMPLETE_NUM = "gCompNum";
  static constexpr const char* GAME_WIN_RATE = "gWinRate";
  static constexpr const char* ROUND_COMPLETE_NUM = "rCompNum";
  static constexpr const char* ROUND_WIN_NUM = "rWinNum";
  static constexpr const char* ROUND_WIN_RATE = "rWinRate";
  static constexpr const char* MAX_FIRST_RENZOKU_NUM = "mdrNum";
  static constexpr const char* CURRENT_FIRST_RENZOKU_NUM = "cmdrNum";
  static constexpr const char* FIRST_NUM = "fstNum";
  static constexpr const char* SECOND_NUM = "sndNum";
  static constexpr const char* NORMAL_NUM = "norNum";
  static constexpr const char* LAST2_NUM = "la2Num";
  static constexpr const char* LAST1_NUM = "la1Num";
  static constexpr const char* HAND_RANK_FOLD = "hFold";
  static constexpr const char* HAND_RANK_HIGH_CARD = "hHigh";
  static constexpr const char* HAND_RANK_ONE_PAIR = "h1p";
  static constexpr const char* HAND_RANK_TWO_PAIR = "h2p";
  static constexpr const char* HAND_RANK_THREE_OF_A_KIND = "h3p";
  static constexpr const char* HAND_RANK_STRAIGHT = "hSt";
  static constexpr const char* HAND_RANK_FLUSH = "hFl";
  static constexpr const char* HAND_RANK_FULL_HOUSE = "hFH";
  static constexpr const char* HAND_RANK_FOUR_OF_A_KIND = "h4p";
  static constexpr const char* HAND_RANK_ST_FLUSH = "hSF";
  static constexpr const char* HAND_RANK_ROYAL_ST_FLUSH_WILD = "hRSFW";
  static constexpr const char* HAND_RANK_FIVE_OF_A_KIND = "h5p";
  static constexpr const char* HAND_RANK_ROYAL_ST_FLUSH_NATURAL = "hRSF";
  static constexpr const char* HAND_RANK_FOLD_YOU = "hFoldY";
  static constexpr const char* HAND_RANK_HIGH_CARD_YOU = "hHighY";
  static constexpr const char* HAND_RANK_ONE_PAIR_YOU = "h1pY";
  static constexpr const char* HAND_RANK_TWO_PAIR_YOU = "h2pY";
  static constexpr const char* HAND_RANK_THREE_OF_A_KIND_YOU = "h3pY";
  static constexpr const char* HAND_RANK_STRAIGHT_YOU = "hStY";
  static constexpr const char* HAND_RANK_FLUSH_YOU = "hFlY";
  static constexpr const char* HAND_RANK_FULL_HOUSE_YOU = "hFHY";
  static constexpr const char* HAND_RANK_FOUR_OF_A_KIND_YOU = "h4pY";
  static constexpr const char* HAND_RANK_ST_FLUSH_YOU = "hSFY";
  static constexpr const char* HAND_RANK_ROYAL_ST_FLUSH_WILD_YOU = "hRSFWY";
  static constexpr const char* HAND_RANK_FIVE_OF_A_KIND_YOU = "h5pY";
  static constexpr const char* HAND_RANK_ROYAL_ST_FLUSH_NATURAL_YOU = "hRSFY";

  // The shared instance, created (and loaded) on first use.
  static Score& i();
  // Re-reads the instance from the current platform::Records (after Records::install).
  static void reload() { i().load(); }

  bool resetScore() { return reset(); }
  // "{key}:{value}" with the value truncated to a 32-bit integer.
  [[nodiscard]] std::string print(std::string_view key) const override;

 private:
  Score();
};

}  // namespace poker
