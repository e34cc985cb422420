/*
 * Drives the ad mediation against a pretended platform and checks which operations reach the
 * native extension, in what order and with which arguments. A typical test makes the
 * PlatformDoubles first, then the mediation, calls start and reads the extension's call log,
 * sometimes clearing it first to leave out the start-up calls. Time moves by doubles.advance, so
 * timeouts need no waiting. The native ad manager is tested with a bridge of its own and as the
 * shared instance that a mediation connects.
 */
#include "common/admediation/AdMediation.h"

#include <gtest/gtest.h>

#include "ane/FakePlatform.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/NativeAdManager.h"
#include "display/Stage.h"

namespace poker {
namespace {

using fakes::PlatformDoubles;
using nlohmann::json;
using Ops = std::vector<std::string>;

TEST(AdMediation, StartsOnceConfiguringAdMobAndLineAndShowingTheBanner) {
  PlatformDoubles doubles(fakes::IOS);
  auto config = std::make_shared<PokerAdConfig>();
  AdMediation mediation(config);
  mediation.start();
  // The second start must add nothing: the five operations below appear once each.
  mediation.start();
  const auto& log = *doubles.extension->log;
  EXPECT_EQ(log.operations(), (Ops{"AdMobConfigure", "InitLineAd", "CreateBanner", "SetPosition", "ShowBanner"}));
  const auto& n = PokerAdConfig::settings().networks;
  // json braces around one string make an array of one element, which is how the log keeps the
  // arguments of a call.
  EXPECT_EQ(log.calls[0].arguments, json{n.adMobAppId.ios});
  EXPECT_EQ(log.calls[1].arguments, (json{n.lineAppId.ios, n.lineBannerId.ios}));
  // The identifiers travel as a nested array, the second argument after the network's name.
  EXPECT_EQ(log.calls[2].arguments, (json{"amazon", *config->getIds("amazon")}));
  EXPECT_EQ(log.calls[3].arguments, (json{"amazon", "CENTER", "BOTTOM"}));
  EXPECT_TRUE(mediation.isStarted());
  EXPECT_EQ(mediation.currentAdName(), "amazon");
  EXPECT_TRUE(mediation.getAdANE().hasEventListener(AdANEEvent::RECEIVE_AD_FAILED));
  EXPECT_TRUE(mediation.getAdANE().hasEventListener(AdANEEvent::SHOW_AD_TIMEOUT));
}

TEST(AdMediation, DeactivateThenActivateHidesShowsAndResumesInThatOrder) {
  PlatformDoubles doubles(fakes::ANDROID);
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  mediation.start();
  auto& log = *doubles.extension->log;
  // Drops the start-up calls, so that index 0 below is the first call made by pause.
  log.calls.clear();
  mediation.pause();
  mediation.resume();
  EXPECT_EQ(log.operations(), (Ops{"Pause", "HideBanner", "SetPosition", "ShowBanner", "Resume"}));
  EXPECT_EQ(log.calls[0].arguments, json{"amazon"});
  EXPECT_EQ(log.calls.back().arguments, json{"amazon"});
  // The banner made at start is shown again, not created a second time.
  EXPECT_EQ(log.count("CreateBanner"), 0);
}

TEST(AdMediation, FollowsTheAppsActivationNotifications) {
  PlatformDoubles doubles(fakes::IOS);
  // The stage is made outside the inner scope so that it outlives the mediation and can be asked
  // afterwards whether listeners remain.
  auto stage = std::make_shared<display::Stage>(320, 480);
  {
    AdMediation mediation(std::make_shared<PokerAdConfig>(), stage);
    mediation.start();
    auto& log = *doubles.extension->log;
    log.calls.clear();
    stage->dispatchEventWith(display::Event::DEACTIVATE);
    stage->dispatchEventWith(display::Event::ACTIVATE);
    // The same five operations as when pause and resume are called directly, here set off by the
    // stage's events.
    EXPECT_EQ(log.operations(), (Ops{"Pause", "HideBanner", "SetPosition", "ShowBanner", "Resume"}));
  }
  // Gone with the mediation: nothing is left listening.
  EXPECT_FALSE(stage->hasEventListener(display::Event::ACTIVATE));
  EXPECT_FALSE(stage->hasEventListener(display::Event::DEACTIVATE));
}

TEST(AdMediation, ReshowingRestartsTheTwentySecondTimeout) {
  PlatformDoubles doubles(fakes::IOS);
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  int timeouts = 0;
  mediation.getAdANE().addEventListener(AdANEEvent::SHOW_AD_TIMEOUT, [&](const AdANEEvent&) { ++timeouts; });
  mediation.start();
  // One second short of the timeout. Showing again restarts the count, so another 19000 ms, 38000
  // since start, still gives none; the last 1000 makes 20000 since the reshow and fires one.
  doubles.advance(19000);
  mediation.pause();
  mediation.resume();
  doubles.advance(19000);
  EXPECT_EQ(timeouts, 0);
  doubles.advance(1000);
  EXPECT_EQ(timeouts, 1);
}

TEST(AdMediation, NothingBeforeStartAndNothingOnADesktop) {
  {
    PlatformDoubles doubles(fakes::IOS);
    AdMediation mediation(std::make_shared<PokerAdConfig>());
    mediation.resume();  // an activation before start-up completes
    mediation.setAds();
    mediation.pause();
    // Without a start, resume, setAds and pause all return without a bridge call, and no ad name
    // is chosen.
    EXPECT_TRUE(doubles.extension->log->calls.empty());
    EXPECT_EQ(mediation.currentAdName(), "");
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  mediation.start();
  mediation.resume();
  // On a desktop start itself has no effect, so the resume after it finds a mediation that is
  // still not started.
  EXPECT_FALSE(mediation.isStarted());
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  EXPECT_TRUE(doubles.browser->opened.empty());
}

TEST(AdMediation, BannerPositionsFollowTheAdLayout) {
  EXPECT_EQ(AdMediation::bannerPositions("ad bottom"), (std::vector<std::string>{"CENTER", "BOTTOM"}));
  EXPECT_EQ(AdMediation::bannerPositions("ad top"), (std::vector<std::string>{"CENTER", "TOP"}));
  // A layout without an ad gets the same position as the bottom one.
  EXPECT_EQ(AdMediation::bannerPositions("ad none"), (std::vector<std::string>{"CENTER", "BOTTOM"}));
}

TEST(AdMediation, ScreenSourcesAskTheBridgeForTheBottomBanner) {
  {
    PlatformDoubles doubles(fakes::IOS);
    // Canned answers in the order x, y, width, height. The ad starts at 1036 and is 100 high, so
    // it ends at 1136, the bottom edge of the screen.
    doubles.extension->log->answers["GetScreenRect"] = json{0, 0, 640, 1136};
    doubles.extension->log->answers["GetAdScreenRect"] = json{0, 1036, 640, 100};
    AdMediation mediation(std::make_shared<PokerAdConfig>());
    const auto sources = mediation.screenSources();
    EXPECT_EQ(sources.screenRect(), (display::Rectangle{0, 0, 640, 1136}));
    EXPECT_EQ(sources.adRect(), (display::Rectangle{0, 1036, 640, 100}));
    // The ad rectangle was asked for last, so the last call is that query, and it has to name the
    // banner's position.
    EXPECT_EQ(doubles.extension->log->calls.back().arguments, (json{"CENTER", "BOTTOM"}));
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  const auto sources = mediation.screenSources();
  // On a desktop the sources still exist but return no value, which a caller can tell from an
  // empty rectangle.
  EXPECT_FALSE(sources.screenRect().has_value());
  EXPECT_FALSE(sources.adRect().has_value());
}

TEST(NativeAdManager, CallsTheVendorsOperationsOnIOS) {
  PlatformDoubles doubles(fakes::IOS);
  auto bridge = std::make_shared<AdANE>();
  // The flags are disabled first, then Facebook; the second one decides between the AdMob and FB
  // operation names below.
  NativeAdManager adMob(false, false);
  adMob.setBridge(bridge);
  adMob.nativeAdLoad("u");
  adMob.nativeAdShow("u", 67, 165, 185, 120, 0.7);
  adMob.nativeAdHide("u");
  adMob.nativeAdSuppress("u");
  adMob.nativeAdResume("u");
  NativeAdManager fb(false, true);
  fb.setBridge(bridge);
  fb.nativeAdLoad("p");
  fb.nativeAdShow("p", 1, 2, 3, 4, 1, "000080");
  fb.nativeAdHide("p");
  fb.nativeAdSuppress("p");
  fb.nativeAdResume("p");
  const auto& log = *doubles.extension->log;
  EXPECT_EQ(log.operations(), (Ops{"AdMobNativeAdLoad", "AdMobNativeAdShow", "AdMobNativeAdHide",
                                   "AdMobNativeAdSuppress", "AdMobNativeAdResume", "FBNativeAdLoad", "FBNativeAdShow",
                                   "FBNativeAdHide", "FBNativeAdSuppress", "FBNativeAdResume"}));
  // Five calls per vendor put the two show calls at indexes 1 and 6. The first was made without a
  // colour and carries the default "000000".
  EXPECT_EQ(log.calls[1].arguments, (json{"u", 67, 165, 185, 120, 0.7, "000000"}));
  EXPECT_EQ(log.calls[6].arguments, (json{"p", 1, 2, 3, 4, 1.0, "000080"}));
}

TEST(NativeAdManager, AndroidsEmptyRoundEndSlotMakesNoBridgeCall) {
  PlatformDoubles doubles(fakes::ANDROID);
  auto bridge = std::make_shared<AdANE>();
  // Disabled as off iOS, and even if it were not, the slot has no id.
  for (const bool disabled : {true, false}) {
    NativeAdManager manager(disabled, false);
    manager.setBridge(bridge);
    const std::string slot = PokerAdConfig::NATIVE_AD_ROUND_END();
    EXPECT_EQ(slot, "");
    manager.nativeAdLoad(slot);
    manager.nativeAdShow(slot, 67, 165, 185, 120, 0.7);
    manager.nativeAdHide(slot);
  }
  // The opposite case: the slot has an id but the manager is disabled. Together with the loop this
  // shows that either condition alone stops the call.
  NativeAdManager disabled(true, false);
  disabled.setBridge(bridge);
  disabled.nativeAdShow("some-slot", 0, 0, 10, 10);
  EXPECT_TRUE(doubles.extension->log->calls.empty());
}

TEST(NativeAdManager, SharedInstanceIsReachedThroughTheMediationsBridge) {
  PlatformDoubles doubles(fakes::IOS);
  // The mediation is never started here; constructing it is enough for the shared manager's load
  // to reach this platform's log.
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  EXPECT_FALSE(NativeAdManager::i().useFB());
  EXPECT_FALSE(NativeAdManager::i().isDisabled());
  NativeAdManager::i().nativeAdLoad(PokerAdConfig::NATIVE_AD_POPUP_MODAL());
  ASSERT_EQ(doubles.extension->log->count("AdMobNativeAdLoad"), 1);
  EXPECT_EQ(doubles.extension->log->calls.back().arguments, json{PokerAdConfig::settings().adMob.popupModal.ios});
  {
    // The shared manager answers for the platform in force at the time of the call, so the nested
    // Android doubles turn it to disabled.
    PlatformDoubles android(fakes::ANDROID);
    EXPECT_TRUE(NativeAdManager::i().isDisabled());
  }
}

}  // namespace
}  // namespace poker
