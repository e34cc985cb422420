#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// The game rules the user can change; record "Rule", integer values.
class Rule final : public StoreBase<std::int32_t> {
 public:
  static constexpr const char* ROUND_NUM = "nR";
  static constexpr const char* GAME_INIT_MONNEY = "gIm";
  static constexpr const char* ANTE = "ante";
  static constexpr const char* BETTING_ROUND_NUM = "nBr";
  static constexpr const char* BET = "bet";
  static constexpr const char* RAISE_NUM = "nRaise";
  static constexpr const char* RAISE_TYPE = "nRaiseT";
  static constexpr const char* RAISE_RATE = "nRaRate";
  static constexpr const char* JOKER_NUM = "nJoker";

  static constexpr std::int32_t BETTING_ROUND_NUM_ONE_AFTER_CHANGE = -1;
  static constexpr std::int32_t RAISE_TYPE_BETTING_ROUND = 0;
  static constexpr std::int32_t RAISE_TYPE_ALL = 1;
  static constexpr std::int32_t ON = 1;
  static constexpr std::int32_t OFF = 0;

  // The shared instance, created (and loaded) on first use.
  static Rule& i();
  // Re-reads the instance from the current platform::Records (after Records::install).
  static void reload() { i().load(); }

  bool resetRule() { return reset(); }
  [[nodiscard]] std::string print(std::string_view key) const override;

 private:
  Rule();
};

}  // namespace poker
