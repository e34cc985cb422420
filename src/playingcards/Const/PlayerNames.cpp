/*
 * Maps a seat id to a display name from one of three fixed tables, the table in use being state
 * shared through a single instance, so setNameType has to run before the names are fetched.
 */
#include "playingcards/Const/PlayerNames.h"

#include "Translate.h"

namespace poker {

const PlayerNames::Table PlayerNames::PLAYER_NAMES_SENGOKU = {"You",  "信長", "秀吉", "家康", "信玄",
                                                              "謙信", "政宗", "元就", "幸村", "義元"};
const PlayerNames::Table PlayerNames::PLAYER_NAMES_NORMAL = {"You",    "たろう", "めぐみ", "つよし", "ひとみ",
                                                             "けんじ", "りえこ", "レン",   "ゆき",   "ケン"};
const PlayerNames::Table PlayerNames::PLAYER_NAMES_CPU = {"You",  "CPU1", "CPU2", "CPU3", "CPU4",
                                                          "CPU5", "CPU6", "CPU7", "CPU8", "CPU9"};

PlayerNames& PlayerNames::i() {
  static PlayerNames instance;
  return instance;
}

void PlayerNames::setNameType(std::int32_t nameType) {
  // Any unknown type becomes NAME_TYPE_NORMAL, so getName never meets a fourth case.
  mNameType = (nameType == NAME_TYPE_SENGOKU || nameType == NAME_TYPE_CPU) ? nameType : NAME_TYPE_NORMAL;
}

std::string PlayerNames::getName(std::int32_t id) const {
  if (id < 0 || id >= static_cast<std::int32_t>(NAME_NUM)) return {};
  const auto index = static_cast<std::size_t>(id);
  if (mNameType == NAME_TYPE_CPU) return PLAYER_NAMES_CPU[index];
  const Table& table = mNameType == NAME_TYPE_SENGOKU ? PLAYER_NAMES_SENGOKU : PLAYER_NAMES_NORMAL;
  // The table holds message ids, so the lookup follows the language in force at the call.
  return _(table[index]);
}

}  // namespace poker
