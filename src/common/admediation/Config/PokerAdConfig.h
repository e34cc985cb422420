#pragma once

#include <string>

#include "common/admediation/AdConfig.h"

namespace poker {

// The native-ad slot ids of one vendor: popup-modal, round-end, game-end.
struct NativeAdSlotIds {
  PlatformId popupModal;
  PlatformId roundEnd;
  PlatformId gameEnd;
};

// Every identifier of this app's ads, in one table.
struct PokerAdSettings {
  AdIdSettings networks;
  NativeAdSlotIds facebook;
  NativeAdSlotIds adMob;
};

// The app's ad configuration: its identifier table and its native-ad slots.
class PokerAdConfig : public AdConfig {
 public:
  enum class Slot { PopupModal, RoundEnd, GameEnd };

  PokerAdConfig();

  // The table itself. Its values are placeholders: the publisher's real
  // account and slot ids are filled in for a release build.
  [[nodiscard]] static const PokerAdSettings& settings();

  // Slot ids for the current platform (Android, otherwise iOS) and the vendor
  // NativeAdManager::i().useFB() selects (Facebook, otherwise AdMob).
  [[nodiscard]] static std::string NATIVE_AD_POPUP_MODAL();
  [[nodiscard]] static std::string NATIVE_AD_ROUND_END();
  [[nodiscard]] static std::string NATIVE_AD_GAME_END();

  [[nodiscard]] static std::string nativeAdSlot(Slot slot, bool isAndroid, bool useFB);
};

}  // namespace poker
