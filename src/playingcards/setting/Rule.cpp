/*
 * Supplies the default of each game rule the user can change and the single instance through which
 * the rules are reached.
 */
#include "playingcards/setting/Rule.h"

#include "Translate.h"

namespace poker {

Rule::Rule()
    : StoreBase("Rule", {{ROUND_NUM, 10},
                         {GAME_INIT_MONNEY, 3000},
                         {ANTE, 50},
                         {BETTING_ROUND_NUM, 2},
                         {BET, 100},
                         {RAISE_NUM, 2},
                         {RAISE_TYPE, RAISE_TYPE_BETTING_ROUND},
                         {RAISE_RATE, 1},
                         {JOKER_NUM, 1}}) {
  // The base receives the defaults first, listed in the order of the key indexes 0 to 8; loading
  // needs them in place.
  load();
}

Rule& Rule::i() {
  static Rule instance;
  return instance;
}

std::string Rule::print(std::string_view key) const {
  return printOnOff(key, _("読み込みミス。ルールがありません:"));
}

}  // namespace poker
