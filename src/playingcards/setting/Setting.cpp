/*
 * Supplies the Setting store's defaults in slot order, loads its record on construction and prints
 * its entries.
 */
#include "playingcards/setting/Setting.h"

#include "Translate.h"

namespace poker {

Setting::Setting()
    : StoreBase("Setting", {{PLAYER_NUM, 4},
                            {GAME_SPEED, 100},
                            {CPU_LEVEL, 1},
                            {SOUND_EFFECTS_VOLUME, 100},
                            {AUTO_PASS, OFF},
                            {GAME_SKIP, OFF},
                            {CARD_SELECT_MODE, CARD_SELECT_MODE_QUICK},
                            {NAME_TYPE, 1}}) {
  load();
}

Setting& Setting::i() {
  static Setting instance;
  return instance;
}

// Values other than 1 and 0 print as numbers: GAME_SPEED at 100 gives "gSpeed:100".
std::string Setting::print(std::string_view key) const {
  return printOnOff(key, _("読み込みミス。項目がありません:"));
}

}  // namespace poker
