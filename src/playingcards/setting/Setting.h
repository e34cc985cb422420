#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// How the app behaves; record "Setting", integer values. Ranges are named
// here but not enforced by the store.
class Setting final : public StoreBase<std::int32_t> {
 public:
  static constexpr const char* PLAYER_NUM = "playerNum";
  static constexpr const char* GAME_SPEED = "gSpeed";
  static constexpr const char* CPU_LEVEL = "cpuLV";
  static constexpr const char* SOUND_EFFECTS_VOLUME = "seVol";
  static constexpr const char* AUTO_PASS = "auPass";
  static constexpr const char* GAME_SKIP = "skipG";
  static constexpr const char* CARD_SELECT_MODE = "cSmode";
  static constexpr const char* NAME_TYPE = "nameType";

  static constexpr std::int32_t PLAYER_NUM_MIN = 2;
  static constexpr std::int32_t PLAYER_NUM_MAX = 8;
  static constexpr std::int32_t GAME_SPEED_MIN = 90;
  static constexpr std::int32_t GAME_SPEED_MAX = 300;
  static constexpr std::int32_t SOUND_EFFECTS_VOLUME_MIN = 0;
  static constexpr std::int32_t SOUND_EFFECTS_VOLUME_MAX = 100;
  static constexpr std::int32_t CARD_SELECT_MODE_QUICK = 0;
  static constexpr std::int32_t CARD_SELECT_MODE_NORMAL = 1;
  static constexpr std::int32_t ON = 1;
  static constexpr std::int32_t OFF = 0;

  // The shared instance, created (and loaded) on first use.
  static Setting& i();
  // Re-reads the instance from the current platform::Records (after Records::install).
  static void reload() { i().load(); }

  bool resetSetting() { return reset(); }
  [[nodiscard]] std::string print(std::string_view key) const override;

 private:
  Setting();
};

}  // namespace poker
