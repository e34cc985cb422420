/*
 * Keeps a fixed set of on/off switches and two counts in a stored record, through StoreBase. The
 * constructor hands over the defaults before it loads, and accepts holds the range rule for each
 * key. Beside the values the record has a list of chosen keys, which tells a switch the player set
 * from one still at its default.
 */
#include "playingcards/setting/Extra.h"

#include <algorithm>
#include <limits>

#include "Translate.h"

namespace poker {

Extra::Extra()
    : StoreBase("Extra", {{AID_AMOUNTS, OFF},
                          {AID_HAND_NAME, OFF},
                          {AID_DRAWS, OFF},
                          {AID_SHOWDOWN, OFF},
                          {AID_CONFIRM_FOLD, OFF},
                          {AID_SORT, OFF},
                          {DECK4, OFF},
                          {BIG_INDEX, OFF},
                          {UPRIGHT, OFF},
                          {REDUCE_MOTION, OFF},
                          {COACH, OFF},
                          {HISTORY, OFF},
                          {COACH_RATED, 0},
                          {COACH_BEST, 0},
                          {SIDE_BANDS, OFF}}) {
  load();
}

Extra& Extra::i() {
  static Extra instance;
  return instance;
}

bool Extra::isCount(std::string_view key) {
  return key == COACH_RATED.text || key == COACH_BEST.text;
}

bool Extra::accepts(std::string_view key, std::int64_t value) const {
  // A key without a default is let through unjudged; the ranges below are for known keys.
  if (!hasDefault(key)) return true;
  if (isCount(key)) return value >= 0 && value <= std::numeric_limits<std::int32_t>::max();
  return value == OFF || value == ON;
}

namespace {
// The record's list of the keys the player has set, beside mDic.
constexpr const char* CHOSEN_FIELD = "chosen";
}  // namespace

bool Extra::isChosen(std::string_view key) const {
  const nlohmann::json& chosen = recordField(CHOSEN_FIELD);
  if (!chosen.is_array()) return false;
  return std::any_of(chosen.begin(), chosen.end(),
                     [&](const nlohmann::json& k) { return k.is_string() && k.get_ref<const std::string&>() == key; });
}

void Extra::markChosen(std::string_view key) {
  // Keeps the list free of unknown keys and duplicates.
  if (!hasDefault(key) || isChosen(key)) return;
  // Edited as a copy, then put back whole by setRecordField.
  nlohmann::json chosen = recordField(CHOSEN_FIELD);
  // A damaged list starts again.
  if (!chosen.is_array()) chosen = nlohmann::json::array();
  chosen.push_back(std::string(key));
  setRecordField(CHOSEN_FIELD, std::move(chosen));
}

// The chosen list is not in the default table, so it is emptied on its own besides the reset()
// call.
bool Extra::resetExtra() {
  setRecordField(CHOSEN_FIELD, nlohmann::json::array());
  return reset();
}

std::string Extra::print(std::string_view key) const {
  // A count has no on or off wording, so it prints as key:number.
  if (isCount(key)) return std::string(key) + ":" + std::to_string(get(key));
  return printOnOff(key, _("読み込みミス。項目がありません:"));
}

}  // namespace poker
