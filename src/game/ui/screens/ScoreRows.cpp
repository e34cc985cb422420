/*
 * Describes the score statistics as plain data and writes stored numbers as text, with no display
 * object or store involved. groups gives the rows with their keys and units, which the caller
 * looks up and draws. format turns one stored number into text, and isRate decides whether that
 * number is written as hundredths.
 */
#include "game/ui/screens/ScoreRows.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "playingcards/setting/Score.h"

namespace poker {

namespace {

using Kind = ScoreRows::Kind;

ScoreRows::Row value(const char* label, const char* key, const char* unit) {
  return {label, Kind::VALUE, {key}, unit};
}

// The order of the keys is the order shown: the player's own count, then everyone's.
ScoreRows::Row pair(const char* label, const char* mine, const char* all) {
  return {label, Kind::PAIR, {mine, all}, "回"};
}

// A value outside the 32-bit range is pinned to its end rather than wrapped.
std::int32_t truncated(double v) {
  // NaN fails both comparisons below, and converting it to an integer is undefined, so it becomes
  // 0 here.
  if (std::isnan(v)) return 0;
  // The limits are checked while the value is still a double, because casting one out of range is
  // undefined; 3e9 gives 2147483647.
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  // The cast drops the fraction towards zero: 12.9 gives 12 and -12.9 gives -12.
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::vector<ScoreRows::Group> ScoreRows::groups(bool gameCenter) {
  std::vector<Group> list;
  Group total{"", {value("トータルスコア", Score::TOTAL_SCORE, "点")}};
  if (gameCenter) total.rows.push_back({GAME_CENTER_LABEL, Kind::GAME_CENTER, {}, ""});
  list.push_back(std::move(total));
  // FIRST_NUM appears here as the games won and again below as the count of first places.
  list.push_back({"ゲーム",
                  {value("最高得点", Score::MAX_GAME_SCORE, "点"), value("総ゲーム数", Score::GAME_COMPLETE_NUM, "回"),
                   value("勝利数", Score::FIRST_NUM, "回"), value("勝率", Score::GAME_WIN_RATE, "％")}});
  list.push_back(
      {"ラウンド",
       {value("最高得点", Score::MAX_WINNER_SCORE, "点"), value("総ラウンド数", Score::ROUND_COMPLETE_NUM, "回"),
        value("勝利数", Score::ROUND_WIN_NUM, "回"), value("勝率", Score::ROUND_WIN_RATE, "％")}});
  // Third and fourth are the second-to-last and last places.
  list.push_back({"順位",
                  {value("１位", Score::FIRST_NUM, "回"), value("２位", Score::SECOND_NUM, "回"),
                   value("３位", Score::LAST2_NUM, "回"), value("４位", Score::LAST1_NUM, "回")}});
  list.push_back({"役統計(プレイヤー/全体)",
                  {pair("フォールド数", Score::HAND_RANK_FOLD_YOU, Score::HAND_RANK_FOLD),
                   pair("ノーペア", Score::HAND_RANK_HIGH_CARD_YOU, Score::HAND_RANK_HIGH_CARD),
                   pair("ワンペア", Score::HAND_RANK_ONE_PAIR_YOU, Score::HAND_RANK_ONE_PAIR),
                   pair("ツーペア", Score::HAND_RANK_TWO_PAIR_YOU, Score::HAND_RANK_TWO_PAIR),
                   pair("スリーカード", Score::HAND_RANK_THREE_OF_A_KIND_YOU, Score::HAND_RANK_THREE_OF_A_KIND),
                   pair("ストレート", Score::HAND_RANK_STRAIGHT_YOU, Score::HAND_RANK_STRAIGHT),
                   pair("フラッシュ", Score::HAND_RANK_FLUSH_YOU, Score::HAND_RANK_FLUSH),
                   pair("フルハウス", Score::HAND_RANK_FULL_HOUSE_YOU, Score::HAND_RANK_FULL_HOUSE),
                   pair("フォーカード", Score::HAND_RANK_FOUR_OF_A_KIND_YOU, Score::HAND_RANK_FOUR_OF_A_KIND),
                   pair("ストレートフラッシュ", Score::HAND_RANK_ST_FLUSH_YOU, Score::HAND_RANK_ST_FLUSH),
                   pair("ロイヤルストレートフラッシュ(ワイルド)", Score::HAND_RANK_ROYAL_ST_FLUSH_WILD_YOU,
                        Score::HAND_RANK_ROYAL_ST_FLUSH_WILD),
                   pair("ファイブカード", Score::HAND_RANK_FIVE_OF_A_KIND_YOU, Score::HAND_RANK_FIVE_OF_A_KIND),
                   pair("ロイヤルストレートフラッシュ", Score::HAND_RANK_ROYAL_ST_FLUSH_NATURAL_YOU,
                        Score::HAND_RANK_ROYAL_ST_FLUSH_NATURAL)}});
  // This group has to stay last: ScoreScreen adds the common rows to the last group and puts the
  // coach group just before it.
  list.push_back({"その他", {{"成績のリセット", Kind::RESET, {}, ""}}});
  return list;
}

// A new rate has to be added here too, or format would write it undivided.
bool ScoreRows::isRate(const std::string& key) {
  return key == std::string_view(Score::GAME_WIN_RATE) || key == std::string_view(Score::ROUND_WIN_RATE);
}

std::string ScoreRows::format(const std::string& key, double stored) {
  const std::int32_t v = truncated(stored);
  if (!isRate(key)) return std::to_string(v);
  // Widened to 64 bits first, since the magnitude of the lowest 32-bit value does not fit in 32
  // bits.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(v));
  // The sign is written separately because the whole part alone can lose it: -50 has the whole
  // part 0 and must give "-0.5".
  std::string text(v < 0 ? 1 : 0, '-');
  text.append(std::to_string(magnitude / 100));
  const std::int64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    // The tens digit is written even when it is 0, while a last digit of 0 is left out: 3305 gives
    // "33.05" and 3350 gives "33.5".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace poker
