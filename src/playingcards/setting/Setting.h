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
  static constexpr StoreKey PLAYER_NUM{"playerNum", 0};
  static constexpr StoreKey GAME_SPEED{"gSpeed", 1};
  static constexpr StoreKey CPU_LEVEL{"cpuLV", 2};
  static constexpr StoreKey SOUND_EFFECTS_VOLUME{"seVol", 3};
  static constexpr StoreKey AUTO_PASS{"auPass", 4};
  static constexpr StoreKey GAME_SKIP{"skipG", 5};
  static constexpr StoreKey CARD_SELECT_MODE{"cSmode", 6};
  static constexpr StoreKey NAME_TYPE{"nameType", 7};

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
