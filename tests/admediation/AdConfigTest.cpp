/*
 * Checks which ad identifiers the configuration hands out for a network or a native ad slot on iOS
 * and Android. PlatformDoubles sets the pretended platform for its scope and is made before the
 * config that is to see it. Expected values are mostly read from PokerAdConfig::settings(), so the
 * tests pin the mapping from name and platform to setting and not the identifiers themselves.
 */
#include "common/admediation/Config/PokerAdConfig.h"

#include <gtest/gtest.h>

#include "ane/FakePlatform.h"

namespace poker {
namespace {

using fakes::PlatformDoubles;

TEST(AdConfig, GetIdsIgnoresLetterCaseAndKnowsOnlyItsNetworks) {
  PlatformDoubles doubles(fakes::IOS);
  PokerAdConfig config;
  const auto lower = config.getIds("amazon");
  // Stops here on a miss, because two empty optionals would compare equal and let the letter case
  // checks pass.
  ASSERT_TRUE(lower.has_value());
  EXPECT_EQ(config.getIds("AMAZON"), lower);
  EXPECT_EQ(config.getIds("Amazon"), lower);
  EXPECT_FALSE(config.getIds("unknown").has_value());
  EXPECT_FALSE(config.getIds("").has_value());
}

TEST(AdConfig, BuildsTheAdMapForThePlatform) {
  for (const bool android : {false, true}) {
    PlatformDoubles doubles(android ? fakes::ANDROID : fakes::IOS);
    PokerAdConfig config;
    const auto& n = PokerAdConfig::settings().networks;
    // Picks the current platform's half of a pair. The amoad and adlantis settings are single
    // strings, expected unchanged on both platforms.
    const auto id = [android](const PlatformId& p) { return android ? p.android : p.ios; };
    // Ids are compared in order, so the position of an identifier matters as much as its value.
    EXPECT_EQ(config.getIds("amazon"),
              (AdConfig::Ids{id(n.tamAppId), id(n.tamSlotUuid), id(n.adMobBannerNew), id(n.adMobBannerOld), "no"}));
    EXPECT_EQ(config.getIds("imoba_top"),
              (AdConfig::Ids{id(n.imobaPublisherId), id(n.imobaMediaId), id(n.imobaTopSpotId)}));
    EXPECT_EQ(config.getIds("nend"), (AdConfig::Ids{id(n.nendApiKey), id(n.nendSpotId)}));
    EXPECT_EQ(config.getIds("amoad"), (AdConfig::Ids{n.amoadSiteId}));
    EXPECT_EQ(config.getIds("adlantis"), (AdConfig::Ids{n.adlantisId}));
    EXPECT_EQ(config.getIds("admob"), (AdConfig::Ids{id(n.adMobBannerOld)}));
    // Two different results: on iOS the name is known but has no identifiers, on Android it is not
    // known at all.
    EXPECT_EQ(config.getIds("iad").has_value(), !android);
    if (!android) {
      EXPECT_TRUE(config.getIds("iad")->empty());
    }
    EXPECT_EQ(config.getAdMobAppId(), id(n.adMobAppId));
    EXPECT_EQ(config.getTimeout(), 20);
  }
  // Identifiers of a fixed shape keep it, even as placeholders.
  const auto& n = PokerAdConfig::settings().networks;
  EXPECT_EQ(n.nendApiKey.ios.size(), 40u);
  EXPECT_EQ(n.amoadSiteId.size(), 64u);
  EXPECT_EQ(n.lineBannerId.android, "0");
}

TEST(PokerAdConfig, NativeAdSlotsFollowPlatformAndVendor) {
  const auto& s = PokerAdConfig::settings();
  using Slot = PokerAdConfig::Slot;
  // The two flags are Android first, then Facebook: (false, true) gives the Facebook slot for iOS.
  EXPECT_EQ(PokerAdConfig::nativeAdSlot(Slot::PopupModal, false, false), s.adMob.popupModal.ios);
  EXPECT_EQ(PokerAdConfig::nativeAdSlot(Slot::RoundEnd, false, true), s.facebook.roundEnd.ios);
  EXPECT_EQ(PokerAdConfig::nativeAdSlot(Slot::GameEnd, true, true), s.facebook.gameEnd.android);
  for (const auto slot : {Slot::PopupModal, Slot::RoundEnd, Slot::GameEnd}) {
    EXPECT_EQ(PokerAdConfig::nativeAdSlot(slot, true, false), "") << "Android AdMob slots are empty";
    EXPECT_NE(PokerAdConfig::nativeAdSlot(slot, false, false), "");
  }
  {
    // The calls without arguments take the platform from the doubles in force. The inner scope
    // ends the Android ones before the iOS ones are made.
    PlatformDoubles doubles(fakes::ANDROID);
    EXPECT_EQ(PokerAdConfig::NATIVE_AD_ROUND_END(), "");
  }
  PlatformDoubles doubles(fakes::IOS);
  EXPECT_EQ(PokerAdConfig::NATIVE_AD_ROUND_END(), s.adMob.roundEnd.ios);
  EXPECT_EQ(PokerAdConfig::NATIVE_AD_POPUP_MODAL(), s.adMob.popupModal.ios);
  EXPECT_EQ(PokerAdConfig::NATIVE_AD_GAME_END(), s.adMob.gameEnd.ios);
}

}  // namespace
}  // namespace poker
