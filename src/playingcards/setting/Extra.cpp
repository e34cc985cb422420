#include "playingcards/setting/Extra.h"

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
                          {SIDE_BANDS, OFF}}) {
  load();
}

Extra& Extra::i() {
  static Extra instance;
  return instance;
}

bool Extra::accepts(std::string_view key, std::int64_t value) const {
  if (!hasDefault(key)) return true;
  return value == OFF || value == ON;
}

std::string Extra::print(std::string_view key) const {
  return printOnOff(key, _("読み込みミス。項目がありません:"));
}

}  // namespace poker
