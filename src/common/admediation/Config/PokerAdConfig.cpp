/*
 * Keeps the app's ad identifiers in one table and picks native-ad slots from it. The constructor
 * passes the network part to AdConfig, which builds its map from it. The three NATIVE_AD_
 * functions go through currentSlot(), which supplies the current platform and vendor choice, to
 * nativeAdSlot(), which depends on its arguments and the table alone.
 */
#include "common/admediation/Config/PokerAdConfig.h"

#include "common/admediation/NativeAdManager.h"
#include "platform/core/DeviceManufacturer.h"

namespace poker {

namespace {

// Placeholders only; none of these is a real account or slot id.
const PokerAdSettings& table() {
  // Built on the first call and shared from then on, so settings() can hand out a lasting
  // reference. Values are matched to fields by position: two swapped rows of the same type still
  // compile.
  static const PokerAdSettings settings{
      AdIdSettings{
          /*adMobAppId*/ {"ADMOB-APP-ID-IOS", "ADMOB-APP-ID-ANDROID"},
          /*adMobBannerNew*/ {"ADMOB-BANNER-NEW-IOS", "ADMOB-BANNER-NEW-ANDROID"},
          /*adMobBannerOld*/ {"ADMOB-BANNER-OLD-IOS", "ADMOB-BANNER-OLD-ANDROID"},
          /*tamAppId*/ {"TAM-APP-ID-IOS", "TAM-APP-ID-ANDROID"},
          /*tamSlotUuid*/ {"00000000-0000-0000-0000-000000000001", "00000000-0000-0000-0000-000000000002"},
          /*imobaPublisherId*/ {"IMOBA-PUBLISHER-IOS", "IMOBA-PUBLISHER-ANDROID"},
          /*imobaMediaId*/ {"IMOBA-MEDIA-IOS", "IMOBA-MEDIA-ANDROID"},
          /*imobaTopSpotId*/ {"IMOBA-TOP-SPOT-IOS", "IMOBA-TOP-SPOT-ANDROID"},
          /*imobaGameSpotIdIOS*/ "IMOBA-GAME-SPOT-IOS",
          /*imobaAdLantisSpotIdIOS*/ "IMOBA-ADLANTIS-SPOT-IOS",
          /*nendApiKey*/ {"0000000000000000000000000000000000000001", "0000000000000000000000000000000000000002"},
          /*nendSpotId*/ {"NEND-SPOT-IOS", "NEND-SPOT-ANDROID"},
          /*amoadSiteId*/ "0000000000000000000000000000000000000000000000000000000000000001",
          /*adlantisId*/ "ADLANTIS-ID",
          /*lineAppId*/ {"LINE-APP-ID-IOS", "LINE-APP-ID-ANDROID"},
          /*lineBannerId*/ {"LINE-BANNER-ID-IOS", "0"},
          /*testFlag*/ "no",
      },
      /*facebook*/
      NativeAdSlotIds{
          {"FB-NATIVE-POPUP-MODAL-IOS", "FB-NATIVE-POPUP-MODAL-ANDROID"},
          {"FB-NATIVE-ROUND-END-IOS", "FB-NATIVE-ROUND-END-ANDROID"},
          {"FB-NATIVE-GAME-END-IOS", "FB-NATIVE-GAME-END-ANDROID"},
      },
      /*adMob*/
      NativeAdSlotIds{
          {"ADMOB-NATIVE-POPUP-MODAL-IOS", ""},
          {"ADMOB-NATIVE-ROUND-END-IOS", ""},
          {"ADMOB-NATIVE-GAME-END-IOS", ""},
      },
  };
  return settings;
}

// Asks for the platform and the vendor on each call, so a change of useFB() shows in the next id
// returned, not in those already fetched.
std::string currentSlot(PokerAdConfig::Slot slot) {
  return PokerAdConfig::nativeAdSlot(slot, platform::DeviceManufacturer::current().isAndroid(),
                                     NativeAdManager::i().useFB());
}

}  // namespace

// AdConfig takes the settings by value, so each config holds its own copy of this part of the
// table.
PokerAdConfig::PokerAdConfig() : AdConfig(table().networks) {}

const PokerAdSettings& PokerAdConfig::settings() {
  return table();
}

// Chooses the vendor, then the slot, then the platform: RoundEnd with isAndroid false and useFB
// true reads facebook.roundEnd.ios.
std::string PokerAdConfig::nativeAdSlot(Slot slot, bool isAndroid, bool useFB) {
  const NativeAdSlotIds& vendor = useFB ? table().facebook : table().adMob;
  switch (slot) {
    case Slot::PopupModal:
      return vendor.popupModal.forPlatform(isAndroid);
    case Slot::RoundEnd:
      return vendor.roundEnd.forPlatform(isAndroid);
    case Slot::GameEnd:
      return vendor.gameEnd.forPlatform(isAndroid);
  }
  // Reached only with a value outside the enumerators, since each case returns.
  return {};
}

std::string PokerAdConfig::NATIVE_AD_POPUP_MODAL() {
  return currentSlot(Slot::PopupModal);
}
std::string PokerAdConfig::NATIVE_AD_ROUND_END() {
  return currentSlot(Slot::RoundEnd);
}
std::string PokerAdConfig::NATIVE_AD_GAME_END() {
  return currentSlot(Slot::GameEnd);
}

}  // namespace poker
