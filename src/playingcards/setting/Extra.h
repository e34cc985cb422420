#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "playingcards/setting/StoreBase.h"

namespace poker {

// Options beyond the plain game (table aids, readability, the coach); record
// "Extra", integer values. Every option is a switch and 0 (off) keeps the
// plain game; the coach's two counts are kept beside them.
class Extra final : public StoreBase<std::int32_t> {
 public:
  static constexpr StoreKey AID_AMOUNTS{"aidAmounts", 0};
  static constexpr StoreKey AID_HAND_NAME{"aidHandName", 1};
  static constexpr StoreKey AID_DRAWS{"aidDraws", 2};
  static constexpr StoreKey AID_SHOWDOWN{"aidShowdown", 3};
  static constexpr StoreKey AID_CONFIRM_FOLD{"aidConfirmFold", 4};
  static constexpr StoreKey AID_SORT{"aidSort", 5};
  static constexpr StoreKey DECK4{"deck4", 6};
  static constexpr StoreKey BIG_INDEX{"bigIndex", 7};
  static constexpr StoreKey UPRIGHT{"upright", 8};
  static constexpr StoreKey REDUCE_MOTION{"reduceMotion", 9};
  static constexpr StoreKey COACH{"coach", 10};
  // Hand history and statistics charts (records "History" and "GameLog").
  static constexpr StoreKey HISTORY{"history", 11};
  // Counts, not switches: the human's exchanges the coach had worked out in
  // time, and those of them whose hold was the best or tied with it.
  static constexpr StoreKey COACH_RATED{"coachRated", 12};
  static constexpr StoreKey COACH_BEST{"coachBest", 13};
  // On a screen wider than the app area: the round's log and the hand rankings beside it.
  static constexpr StoreKey SIDE_BANDS{"sideBands", 14};

  static constexpr std::int32_t ON = 1;
  static constexpr std::int32_t OFF = 0;

  // The shared instance, created (and loaded) on first use.
  static Extra& i();
  // Re-reads the instance from the current platform::Records (after Records::install).
  static void reload() { i().load(); }

  // Whether `value` is one the key can take (a switch's 0 or 1, a count's 0
  // and up; any number for a key the store does not define, which it refuses anyway).
  [[nodiscard]] bool accepts(std::string_view key, std::int64_t value) const;
  [[nodiscard]] bool isOn(StoreKey key) const { return get(key) == ON; }
  [[nodiscard]] static bool isCount(std::string_view key);

  // Whether the player has set `key` (setX, the settings screen) since the
  // store was last reset. Until then the app may follow the desktop instead of
  // the stored default (reduceMotion).
  [[nodiscard]] bool isChosen(std::string_view key) const;
  void markChosen(std::string_view key);

  // Every option off, none chosen.
  bool resetExtra();
  [[nodiscard]] std::string print(std::string_view key) const override;

 private:
  Extra();
};

}  // namespace poker
