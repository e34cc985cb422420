/*
 * Drives the ad bridge on a faked platform and checks both directions of its traffic. Calls go
 * from AdANE through the recording context into a log that the tests read back; native status
 * comes in through post and reaches the listeners added by type. Time stands still unless a test
 * calls advance, so the show timeout can be checked to the millisecond. The PlatformDoubles must
 * be built before the AdANE, because the bridge has to find the doubles installed and not the
 * defaults. Desktop has no native side, so there the tests look for refusals and for pages opened
 * in the browser.
 */
#include "ane/AdANE/AdANE.h"

#include <functional>

#include <gtest/gtest.h>

#include "ane/FakePlatform.h"

namespace poker {
namespace {

using fakes::PlatformDoubles;
using nlohmann::json;

// Keeps a copy of each event it hears, in order of delivery. One Recorder may listen for several
// types, and they would share the one list.
struct Recorder {
  std::vector<AdANEEvent> events;
  void listen(AdANE& ane, const std::string& type) {
    // The listener holds the address of this Recorder, so the Recorder must stay where it is and
    // no event may be delivered after it is gone.
    ane.addEventListener(type, [this](const AdANEEvent& e) { events.push_back(e); });
  }
};

TEST(AdANE, OpensTheExtensionOnIOSAndAndroidOnly) {
  for (const auto* maker : {fakes::IOS, fakes::ANDROID}) {
    // Built inside the loop, so each platform starts with an empty log and a count of 1 means one
    // context for this bridge alone.
    PlatformDoubles doubles(maker);
    AdANE ane;
    EXPECT_TRUE(ane.isSupported()) << maker;
    EXPECT_EQ(doubles.extension->log->contextsCreated, 1);
    EXPECT_EQ(doubles.extension->log->extensionId, "com.tarnwick.ane.AdANE");
    EXPECT_EQ(doubles.extension->log->contextType, "");
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  AdANE ane;
  EXPECT_FALSE(ane.isSupported());
  EXPECT_FALSE(ane.isIOS());
  EXPECT_FALSE(ane.isAndroid());
  // The fake extension would hand out a context if asked, so 0 shows that the bridge did not even
  // ask.
  EXPECT_EQ(doubles.extension->log->contextsCreated, 0);
}

TEST(AdANE, DesktopReachesNothingNativeAndOpensWebPagesInTheBrowser) {
  PlatformDoubles doubles(fakes::DESKTOP);
  AdANE ane;
  // The arguments are well formed here and below, so the refusals come from the platform and not
  // from an argument check.
  EXPECT_FALSE(ane.createBanner("amazon", AdANE::Ids{"a"}, 20));
  EXPECT_FALSE(ane.showBanner("amazon", AdANE::Ids{"a"}, AdANE::Positions{"CENTER", "BOTTOM"}, 20));
  EXPECT_FALSE(ane.hideBanner("amazon"));
  EXPECT_FALSE(ane.pause("amazon"));
  EXPECT_FALSE(ane.resume("amazon"));
  EXPECT_FALSE(ane.adMobConfigure("x"));
  EXPECT_FALSE(ane.adMobNativeAdShow("u", 1, 2, 3, 4));
  EXPECT_FALSE(ane.fBNativeAdLoad("p"));
  EXPECT_FALSE(ane.InitLineAd("a", "b"));
  EXPECT_FALSE(ane.rateExecute("id", 1, 2, 3, false));
  EXPECT_FALSE(ane.openAppStore("123"));
  // No rectangle is reported as an empty optional, which a caller can tell from a rectangle of
  // zeros.
  EXPECT_FALSE(ane.getScreenRect().has_value());
  EXPECT_FALSE(ane.getAdScreenRect({"CENTER", "BOTTOM"}).has_value());
  // Answers true although nothing native runs; the empty call log checked below confirms that no
  // call was made.
  EXPECT_TRUE(ane.iVersionLoad());
  EXPECT_TRUE(ane.openWebView("https://example.org/help", "Help"));
  // The title "Help" is not passed to the browser, which receives the address alone.
  EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{"https://example.org/help"});
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  // A browser that could not take the address is not reported as success.
  doubles.browser->answer = false;
  EXPECT_FALSE(ane.openWebView("https://example.org/other"));
}

// One row of the table below: run makes a single bridge call, and operation and arguments are what
// the native log must then hold. The label just names the row in a failure message.
struct OperationCase {
  const char* label;
  std::function<bool(AdANE&)> run;
  const char* operation;
  json arguments;
};

TEST(AdANE, PassesEveryOperationUnderItsNativeNameWithArgumentsInOrder) {
  // Some rows also pin values the caller did not give: openWebView adds "White", and
  // fBNativeAdShow adds 1.0 and "000000" when called with five arguments. The debug flag must
  // arrive as the number 1 or 0, since json does not compare a boolean equal to a number. A braced
  // list of plain values makes a json array, so json{"p"} is an array of one.
  const std::vector<OperationCase> cases = {
      {"setPosition",
       [](AdANE& a) {
         return a.setPosition("amazon", {"CENTER", "TOP"});
       },
       "SetPosition", json{"amazon", "CENTER", "TOP"}},
      {"pause", [](AdANE& a) { return a.pause("amazon"); }, "Pause", json{"amazon"}},
      {"resume", [](AdANE& a) { return a.resume("amazon"); }, "Resume", json{"amazon"}},
      {"destroy", [](AdANE& a) { return a.destroy("amazon"); }, "Destroy", json{"amazon"}},
      {"hideBanner", [](AdANE& a) { return a.hideBanner("amazon"); }, "HideBanner", json{"amazon"}},
      {"openAppStore", [](AdANE& a) { return a.openAppStore("12345"); }, "OpenAppStore", json{"12345"}},
      {"openWebView", [](AdANE& a) { return a.openWebView("https://x.example/", "T"); }, "OpenWebView",
       json{"https://x.example/", "T", "White"}},
      {"iVersionLoad", [](AdANE& a) { return a.iVersionLoad(); }, "IVersionLoad", json::array()},
      {"rateExecute", [](AdANE& a) { return a.rateExecute("app", 3, 5, 2, true); }, "RateExecute",
       json{"app", 3, 5, 2, 1}},
      {"rateExecute no debug", [](AdANE& a) { return a.rateExecute("app", 3, 5, 2, false); }, "RateExecute",
       json{"app", 3, 5, 2, 0}},
      {"fBNativeAdLoad", [](AdANE& a) { return a.fBNativeAdLoad("p"); }, "FBNativeAdLoad", json{"p"}},
      {"fBNativeAdShow", [](AdANE& a) { return a.fBNativeAdShow("p", 1, 2, 3, 4); }, "FBNativeAdShow",
       json{"p", 1, 2, 3, 4, 1.0, "000000"}},
      {"fBNativeAdHide", [](AdANE& a) { return a.fBNativeAdHide("p"); }, "FBNativeAdHide", json{"p"}},
      {"fBNativeAdHideAll", [](AdANE& a) { return a.fBNativeAdHideAll(); }, "FBNativeAdHideAll", json::array()},
      {"fBNativeAdSuppress", [](AdANE& a) { return a.fBNativeAdSuppress("p"); }, "FBNativeAdSuppress", json{"p"}},
      {"fBNativeAdResume", [](AdANE& a) { return a.fBNativeAdResume("p"); }, "FBNativeAdResume", json{"p"}},
      {"InitLineAd", [](AdANE& a) { return a.InitLineAd("app", "banner"); }, "InitLineAd", json{"app", "banner"}},
      {"adMobConfigure", [](AdANE& a) { return a.adMobConfigure("id"); }, "AdMobConfigure", json{"id"}},
      {"adMobNativeAdLoad", [](AdANE& a) { return a.adMobNativeAdLoad("u"); }, "AdMobNativeAdLoad", json{"u"}},
      {"adMobNativeAdShow", [](AdANE& a) { return a.adMobNativeAdShow("u", 67, 165, 185, 120, 0.7, "000080"); },
       "AdMobNativeAdShow", json{"u", 67, 165, 185, 120, 0.7, "000080"}},
      {"adMobNativeAdHide", [](AdANE& a) { return a.adMobNativeAdHide("u"); }, "AdMobNativeAdHide", json{"u"}},
      {"adMobNativeAdSuppress", [](AdANE& a) { return a.adMobNativeAdSuppress("u"); }, "AdMobNativeAdSuppress",
       json{"u"}},
      {"adMobNativeAdResume", [](AdANE& a) { return a.adMobNativeAdResume("u"); }, "AdMobNativeAdResume", json{"u"}},
  };
  for (const auto& c : cases) {
    PlatformDoubles doubles(fakes::IOS);
    AdANE ane;
    // Banner operations such as pause refuse a name that was not created, so the name is
    // registered first. The same setup does no harm to the rows that need no banner.
    ASSERT_TRUE(ane.createBanner("amazon", AdANE::Ids{"id1", "id2"}, 20));
    // Drops the CreateBanner entry, leaving the call under test as the one entry expected below.
    doubles.extension->log->calls.clear();
    EXPECT_TRUE(c.run(ane)) << c.label;
    // Asserted rather than expected, because the next lines index the first call.
    ASSERT_EQ(doubles.extension->log->calls.size(), 1u) << c.label;
    EXPECT_EQ(doubles.extension->log->calls[0].operation, c.operation) << c.label;
    EXPECT_EQ(doubles.extension->log->calls[0].arguments, c.arguments) << c.label;
  }
}

TEST(AdANE, CreateBannerRegistersOnceAndOnlyWhenTheNativeSideAgrees) {
  PlatformDoubles doubles(fakes::ANDROID);
  AdANE ane;
  // A missing id list is refused before anything is sent, as the empty log shows.
  EXPECT_FALSE(ane.createBanner("amazon", std::nullopt, 20)) << "no id list";
  EXPECT_TRUE(doubles.extension->log->calls.empty());

  // The native side is reached but says no, and the name must stay unregistered so that a later
  // attempt can ask again.
  doubles.extension->log->answers["CreateBanner"] = false;
  EXPECT_FALSE(ane.createBanner("nend", AdANE::Ids{"k", "s"}, 20));
  EXPECT_FALSE(ane.isRegistered("nend"));

  // Answers with a number instead of a boolean; the bridge has to take 1 as agreement too.
  doubles.extension->log->answers["CreateBanner"] = 1;
  EXPECT_TRUE(ane.createBanner("amazon", AdANE::Ids{"a", "b"}, 20));
  // The name is already registered, so this returns true without a native call, and the ids
  // "other" are dropped in favour of the first list.
  EXPECT_TRUE(ane.createBanner("amazon", AdANE::Ids{"other"}, 20));
  EXPECT_EQ(doubles.extension->log->count("CreateBanner"), 2);  // the refused one and the first amazon
  // The last logged call still carries "a" and "b", which shows that the repeated create sent
  // nothing.
  EXPECT_EQ(doubles.extension->log->calls.back().arguments, (json{"amazon", json{"a", "b"}}));
  ASSERT_NE(ane.adInfo("amazon"), nullptr);
  EXPECT_EQ(ane.adInfo("amazon")->mIds, (std::vector<std::string>{"a", "b"}));
  // The 20 passed in is stored as 20000, a thousand times the argument, which is the unit advance
  // counts in.
  EXPECT_EQ(ane.adInfo("amazon")->mTimeoutSec, 20000);
}

TEST(AdANE, BannerOperationsNeedARegisteredNameAndTwoPositions) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  EXPECT_FALSE(ane.hideBanner("never"));
  EXPECT_FALSE(ane.pause("never"));
  EXPECT_FALSE(ane.resume("never"));
  EXPECT_FALSE(ane.destroy("never"));
  EXPECT_FALSE(ane.setPosition("never", {"CENTER", "BOTTOM"}));
  ASSERT_TRUE(ane.createBanner("amazon", AdANE::Ids{"a"}, 20));
  // Removes the CreateBanner entry, so the empty log below speaks for the two setPosition calls.
  doubles.extension->log->calls.clear();
  // The name is registered now, so the number of positions decides: one is too few, three too
  // many, and both are refused without a native call.
  EXPECT_FALSE(ane.setPosition("amazon", {"CENTER"}));
  EXPECT_FALSE(ane.setPosition("amazon", {"CENTER", "BOTTOM", "X"}));
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  // Destroy leaves the name registered.
  EXPECT_TRUE(ane.destroy("amazon"));
  // isRegistered therefore tells that a name was created, not that its banner still exists.
  EXPECT_TRUE(ane.isRegistered("amazon"));
}

TEST(AdANE, IOSOnlyOperationsDoNothingOnAndroid) {
  PlatformDoubles doubles(fakes::ANDROID);
  AdANE ane;
  // Android does have an extension context, so the empty log below means that the bridge holds
  // these operations back by platform, not for want of a context.
  EXPECT_FALSE(ane.openAppStore("12345"));
  EXPECT_FALSE(ane.fBNativeAdHideAll());
  EXPECT_TRUE(ane.iVersionLoad());
  // The page goes to the browser here, whereas on iOS the same call is sent as the native
  // OpenWebView.
  EXPECT_TRUE(ane.openWebView("https://x.example/page", "T"));
  EXPECT_TRUE(doubles.extension->log->calls.empty());
  EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{"https://x.example/page"});
}

TEST(AdANE, ShowBannerTwiceCreatesOnceShowsTwiceAndRestartsTheTimeout) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  Recorder timeouts;
  timeouts.listen(ane, AdANEEvent::SHOW_AD_TIMEOUT);
  const AdANE::Positions bottom{"CENTER", "BOTTOM"};

  EXPECT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, bottom, 20));
  // The order matters: the banner is created, then placed, then shown.
  EXPECT_EQ(doubles.extension->log->operations(),
            (std::vector<std::string>{"CreateBanner", "SetPosition", "ShowBanner"}));
  // The first show alone would time out at 20000 ms. The second show at 15000 moves that to 35000,
  // so nothing may fire at 30000 and one event must arrive at 35000.
  doubles.advance(15000);
  // Without positions the banner stays where it was put, so SetPosition is still counted once
  // below.
  EXPECT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, std::nullopt, 20));
  EXPECT_EQ(doubles.extension->log->count("CreateBanner"), 1);
  EXPECT_EQ(doubles.extension->log->count("ShowBanner"), 2);
  EXPECT_EQ(doubles.extension->log->count("SetPosition"), 1);

  doubles.advance(15000);  // 30 s after the first show, 15 s after the second
  EXPECT_TRUE(timeouts.events.empty());
  doubles.advance(5000);
  ASSERT_EQ(timeouts.events.size(), 1u);
  EXPECT_EQ(timeouts.events[0].adName, "amazon");
  EXPECT_FALSE(timeouts.events[0].infoMessage.has_value());
  doubles.advance(60000);
  EXPECT_EQ(timeouts.events.size(), 1u) << "the timeout fires once";
}

TEST(AdANE, AnAnswerOrAHideBeforeTheTimeoutCancelsIt) {
  // The first three are status codes from the native side, while "hide" is just a marker for the
  // branch below. A failure cancels the timeout as well, since it too is an answer.
  for (const std::string answer : {"onReceiveAd", "onAdRecivedFirst", "onFailedToReceiveAd", "hide"}) {
    PlatformDoubles doubles(fakes::ANDROID);
    AdANE ane;
    Recorder timeouts;
    timeouts.listen(ane, AdANEEvent::SHOW_AD_TIMEOUT);
    ASSERT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, std::nullopt, 20));
    // One millisecond before the 20 second limit the timer is still waiting. The later step to
    // 29999 would fire it if the answer had not cancelled it.
    doubles.advance(19999);
    if (answer == "hide") {
      ane.hideBanner("amazon");
    } else {
      doubles.post(answer, "amazon");
    }
    doubles.advance(10000);
    EXPECT_TRUE(timeouts.events.empty()) << answer;
  }
}

TEST(AdANE, NoTimeoutWithoutADelayOrForAdLantisBanners) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  Recorder timeouts;
  timeouts.listen(ane, AdANEEvent::SHOW_AD_TIMEOUT);
  // A delay of 0 means no timeout, not one that fires at once.
  ASSERT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, std::nullopt, 0));
  // This name gets no timeout even though a delay of 20 is given.
  ASSERT_TRUE(ane.showBanner("AdLantisTop", AdANE::Ids{"a"}, std::nullopt, 20));
  doubles.advance(100000);
  EXPECT_TRUE(timeouts.events.empty());
  // Nothing is left waiting beyond the 100 seconds that were played through.
  EXPECT_EQ(doubles.timers->pending(), 0u);
}

TEST(AdANE, SplitsTheLevelTextIntoAdNameAndInfoMessage) {
  struct Case {
    std::string level;
    std::string adName;
    std::optional<std::string> info;
  };
  // The message counts when a tab splits the text into exactly two parts. "amazon\ta\tb" has
  // three, so it gives the name and no message, while "amazon\t" gives a message that is present
  // but empty, which differs from nullopt.
  const std::vector<Case> cases = {
      {"amazon\tno fill", "amazon", "no fill"},
      {"amazon", "amazon", std::nullopt},
      {"amazon\ta\tb", "amazon", std::nullopt},
      {"amazon\t", "amazon", ""},
      {"", "", std::nullopt},
  };
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  Recorder failed;
  failed.listen(ane, AdANEEvent::RECEIVE_AD_FAILED);
  for (const auto& c : cases)
    doubles.post(AdANEEvent::RECEIVE_AD_FAILED, c.level);
  // Events arrive in the order they were posted, so with equal counts the index of an event is
  // also the index of its case.
  ASSERT_EQ(failed.events.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(failed.events[i].type, "onFailedToReceiveAd");
    EXPECT_EQ(failed.events[i].adName, cases[i].adName) << cases[i].level;
    EXPECT_EQ(failed.events[i].infoMessage, cases[i].info) << cases[i].level;
  }
}

TEST(AdANE, DispatchesEveryCodeKnownOrNotToItsListenersOnly) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  Recorder odd, store;
  // The bridge does not filter by a list of known codes: a code it has no constant for still
  // reaches whoever listens for that text.
  odd.listen(ane, "onSomethingNew");
  store.listen(ane, AdANEEvent::APP_STORE_OPEN);
  doubles.post("onSomethingNew", "x\ty");
  doubles.post(AdANEEvent::APP_STORE_OPEN, "store");
  ASSERT_EQ(odd.events.size(), 1u);
  EXPECT_EQ(odd.events[0].infoMessage, "y");
  ASSERT_EQ(store.events.size(), 1u);
  EXPECT_EQ(store.events[0].adName, "store");
}

TEST(AdANE, AListenerMayRemoveListenersWhileAnEventIsDelivered) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  int first = 0, second = 0;
  AdANE::ListenerId secondId = 0;
  // The lambda captures firstId and secondId by reference and reads them when the event arrives.
  // By then both hold real ids, although neither does on this line.
  AdANE::ListenerId firstId = ane.addEventListener(AdANEEvent::ETC, [&](const AdANEEvent&) {
    ++first;
    ane.removeEventListener(firstId);
    ane.removeEventListener(secondId);
  });
  secondId = ane.addEventListener(AdANEEvent::ETC, [&](const AdANEEvent&) { ++second; });
  doubles.post(AdANEEvent::ETC, "a");
  doubles.post(AdANEEvent::ETC, "a");
  EXPECT_EQ(first, 1);
  // The second listener was still registered when delivery began, yet it must be skipped once the
  // first has removed it.
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(ane.hasEventListener(AdANEEvent::ETC));
}

TEST(AdANE, ReadsRectanglesAndRefusesMalformedOnes) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  // The screen rectangle arrives as an object with named keys and the ad rectangle as an array in
  // the order x, y, width, height; both forms must be read.
  doubles.extension->log->answers["GetScreenRect"] = json{{"x", 0}, {"y", 20}, {"width", 640}, {"height", 1116}};
  doubles.extension->log->answers["GetAdScreenRect"] = json{0, 1036, 640, 100};
  EXPECT_EQ(ane.getScreenRect(), (AdRect{0, 20, 640, 1116}));
  EXPECT_EQ(ane.getAdScreenRect({"CENTER", "BOTTOM"}), (AdRect{0, 1036, 640, 100}));
  EXPECT_EQ(doubles.extension->log->calls.back().arguments, (json{"CENTER", "BOTTOM"}));
  // Lacks y and height and has text for the width. Such an answer gives no rectangle at all rather
  // than a partly filled one.
  doubles.extension->log->answers["GetScreenRect"] = json{{"x", 0}, {"width", "wide"}};
  doubles.extension->log->answers["GetAdScreenRect"] = nullptr;
  EXPECT_FALSE(ane.getScreenRect().has_value());
  EXPECT_FALSE(ane.getAdScreenRect({"CENTER", "BOTTOM"}).has_value());
  // A single position is refused, as it is for setPosition.
  EXPECT_FALSE(ane.getAdScreenRect({"CENTER"}).has_value());
}

TEST(AdANE, APendingTimeoutOfADestroyedBridgeFiresNothing) {
  PlatformDoubles doubles(fakes::IOS);
  int heard = 0;
  {
    // The inner block ends the bridge while its timer is still waiting. The doubles and the
    // counter live outside it, so time can go on afterwards.
    AdANE ane;
    ane.addEventListener(AdANEEvent::SHOW_AD_TIMEOUT, [&](const AdANEEvent&) { ++heard; });
    ASSERT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, std::nullopt, 20));
  }
  // Goes past the 20000 ms at which the timeout would have been due.
  doubles.advance(30000);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(doubles.timers->pending(), 0u);
}

TEST(AdANE, DisposeClosesTheContextAndStopsEverything) {
  PlatformDoubles doubles(fakes::IOS);
  AdANE ane;
  Recorder timeouts;
  timeouts.listen(ane, AdANEEvent::SHOW_AD_TIMEOUT);
  ASSERT_TRUE(ane.showBanner("amazon", AdANE::Ids{"a"}, std::nullopt, 20));
  ane.dispose();
  EXPECT_TRUE(doubles.extension->log->disposed);
  doubles.advance(30000);
  EXPECT_TRUE(timeouts.events.empty());
  // The name was created before, so the refusal comes from the disposal.
  EXPECT_FALSE(ane.pause("amazon"));
}

}  // namespace
}  // namespace poker
