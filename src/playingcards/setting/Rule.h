#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// The game rules the user can change; record "Rule", integer values.
class Rule final : public StoreBase<std::int32_t> {
 public:
  static constexpr StoreKey ROUND_NUM{"nR", 0};
  static constexpr StoreKey GAME_INIT_MONNEY{"gIm", 1};
  static constexpr StoreKey ANTE{"ante", 2};
  static constexpr StoreKey BETTING_ROUND_NUM{"nBr", 3};
  static constexpr StoreKey BET{"bet", 4};
  static constexpr StoreKey RAISE_NUM{"nRaise", 5};
  static constexpr StoreKey RAISE_TYPE{"nRaiseT", 6};
  static constexpr StoreKey RAISE_RATE{"nRaRate", 7};
  static constexpr StoreKey JOKER_NUM{"nJoker", 8};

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
