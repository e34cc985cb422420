/*
 * Describes the score screen as data and turns stored numbers into text. groups returns the rows
 * with the keys to look up, and format writes the number found for a key. The two win rate keys
 * are the link between them: format recognises them and treats their numbers as hundredths.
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

// The order of the keys matters: the player's count comes first and the overall count second,
// matching the "プレイヤー/全体" header.
ScoreRows::Row pair(const char* label, const char* mine, const char* all) {
  return {label, Kind::PAIR, {mine, all}, "回"};
}

// A value outside the 32-bit range is pinned to its end rather than wrapped.
std::int32_t truncated(double v) {
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it,
  // so it becomes 0 first.
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(v);
}

}  // namespace

// A key may appear in more than one row: "fstNum" is both the number of games won and the number
// of first places.
std::vector<ScoreRows::Group> ScoreRows::groups(bool gameCenter) {
  std::vector<Group> list;
  Group total{"", {value("トータルスコア", "tScore", "点")}};
  if (gameCenter) total.rows.push_back({GAME_CENTER_LABEL, Kind::GAME_CENTER, {}, ""});
  list.push_back(std::move(total));
  list.push_back({"ゲーム",
                  {value("最高得点", "mGScore", "点"), value("総ゲーム数", "gCompNum", "回"),
                   value("勝利数", "fstNum", "回"), value("勝率", Score::GAME_WIN_RATE, "％")}});
  list.push_back({"ラウンド",
                  {value("最高得点", "mWScore", "点"), value("総ラウンド数", "rCompNum", "回"),
                   value("勝利数", "rWinNum", "回"), value("勝率", Score::ROUND_WIN_RATE, "％")}});
  // Third and fourth are the second-to-last and last places.
  list.push_back({"順位",
                  {value("１位", "fstNum", "回"), value("２位", "sndNum", "回"), value("３位", "la2Num", "回"),
                   value("４位", "la1Num", "回")}});
  list.push_back(
      {"役統計(プレイヤー/全体)",
       {pair("フォールド数", "hFoldY", "hFold"), pair("ノーペア", "hHighY", "hHigh"), pair("ワンペア", "h1pY", "h1p"),
        pair("ツーペア", "h2pY", "h2p"), pair("スリーカード", "h3pY", "h3p"), pair("ストレート", "hStY", "hSt"),
        pair("フラッシュ", "hFlY", "hFl"), pair("フルハウス", "hFHY", "hFH"), pair("フォーカード", "h4pY", "h4p"),
        pair("ストレートフラッシュ", "hSFY", "hSF"), pair("ロイヤルストレートフラッシュ(ワイルド)", "hRSFWY", "hRSFW"),
        pair("ファイブカード", "h5pY", "h5p"), pair("ロイヤルストレートフラッシュ", "hRSFY", "hRSF")}});
  list.push_back({"その他", {{"成績のリセット", Kind::RESET, {}, ""}}});
  return list;
}

bool ScoreRows::isRate(const std::string& key) {
  return key == Score::GAME_WIN_RATE || key == Score::ROUND_WIN_RATE;
}

std::string ScoreRows::format(const std::string& key, double stored) {
  const std::int32_t v = truncated(stored);
  if (!isRate(key)) return std::to_string(v);
  // Widened to 64 bits first, because the magnitude of the smallest 32-bit value does not fit in
  // 32 bits.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(v));
  // The sign is written separately, since dividing would lose it for small values: -50 has a whole
  // part of 0 and becomes "-0.5".
  std::string text(v < 0 ? 1 : 0, '-');
  text.append(std::to_string(magnitude / 100));
  const std::int64_t cents = magnitude % 100;
  if (cents != 0) {
    text += '.';
    // The tens digit is written even when it is 0, while a trailing 0 is dropped: 505 gives "5.05"
    // and 550 gives "5.5".
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace poker
