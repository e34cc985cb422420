#include "playingcards/setting/Extra.h"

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
                          {COACH_BEST, 0}}) {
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
  if (!hasDefault(key)) return true;
  if (isCount(key)) return value >= 0 && value <= std::numeric_limits<std::int32_t>::max();
  return value == OFF || value == ON;
}

std::string Extra::print(std::string_view key) const {
  if (isCount(key)) return std::string(key) + ":" + std::to_string(get(key));
  return printOnOff(key, _("読み込みミス。項目がありません:"));
}

}  // namespace poker
