/*
 * Exercises the list of promoted apps: which records a platform gets, how picture paths and store
 * links are built from an app's name, and where a click leads. A test puts up its platform doubles
 * first and builds the config under them, because both the list and the links depend on the
 * platform in force. The click tests also install recording services, then compare what reached
 * the browser, the native extension and the step log. Language and promotion services are shared
 * by the whole process, so the tests that change them put them back.
 */
#include "common/admediation/MyAdConfig.h"

#include <set>

#include <gtest/gtest.h>

#include "Translate.h"
#include "ane/AdANE/AdANE.h"
#include "ane/FakePlatform.h"
#include "common/admediation/AdMediation.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/util/WebLinks.h"

namespace poker {
namespace {

using fakes::PlatformDoubles;

// Keeps the list's order, so comparing two results also compares the order of the apps.
std::vector<std::string> names(const std::vector<MyAdConfig::Record>& list) {
  std::vector<std::string> out;
  for (const auto& r : list)
    out.push_back(r->name);
  return out;
}

TEST(MyAdConfig, IOSListsTenAppsAndAndroidTheSixOfBothPlatforms) {
  std::vector<std::string> ios, android;
  {
    PlatformDoubles doubles(fakes::IOS);
    MyAdConfig config;
    const std::vector<MyAdConfig::Record> first = config.getMyAdList();
    ios = names(first);
    EXPECT_EQ(config.getMyAdList(), first) << "built once: the same records again, and no more";
  }
  {
    PlatformDoubles doubles(fakes::ANDROID);
    MyAdConfig config;
    android = names(config.getMyAdList());
    for (const auto& r : config.getMyAdList())
      EXPECT_FALSE(r->and_url.empty()) << r->name;
  }
  // Fatal on a mismatch, because the iterator arithmetic below would run past the end of a shorter
  // list.
  ASSERT_EQ(ios.size(), 10u);
  ASSERT_EQ(android.size(), 6u);
  // Indices 3 to 8 of the iOS list must equal the Android list in the same order, which leaves the
  // first three and the tenth to iOS alone.
  EXPECT_EQ(std::vector<std::string>(ios.begin() + 3, ios.begin() + 9), android);
  // A set drops repeats, so ten entries mean that no name occurs twice.
  EXPECT_EQ(std::set<std::string>(ios.begin(), ios.end()).size(), 10u);
  EXPECT_EQ(std::count(ios.begin(), ios.end(), "poker"), 0) << "the app does not promote itself";
}

TEST(MyAdConfig, RecordsCarryTheirPicturesStorePagesAndCatchphrase) {
  PlatformDoubles doubles(fakes::IOS);
  MyAdConfig config;
  const auto& list = config.getMyAdList();
  const auto first = list.front();
  EXPECT_EQ(first->image_url, "./images/myad/banner/" + first->name + "_banner.png");
  EXPECT_EQ(first->icon_url, "./images/myad/icon/app_" + first->name + ".png");
  EXPECT_EQ(first->app_store_id, *MyAdConfig::getAppStoreId(first->name));
  EXPECT_EQ(first->ios_url, std::string(WebLinks::APP_STORE_HOST) +
                                "/WebObjects/MZStore.woa/wa/viewSoftware?id=" + first->app_store_id + "&mt=8");
  EXPECT_EQ(first->and_url, "") << "the first three are iOS-only";
  // Index 3 is the first app that both platforms list, so it has a Google Play address as well.
  const auto shared = list[3];
  EXPECT_EQ(shared->and_url,
            std::string(WebLinks::GOOGLE_PLAY_HOST) + "/store/apps/details?id=air.com.tarnwick." + shared->name);
  EXPECT_EQ(shared->site_url, std::string(WebLinks::MAKER_SITE) + shared->name + "/");
  EXPECT_EQ(config.getAd(shared->name), shared);
  EXPECT_EQ(config.getAd("nothing"), nullptr);
  // The app itself has a store id although it is not in the list; its review link needs one.
  EXPECT_TRUE(MyAdConfig::getAppStoreId("poker").has_value());
  EXPECT_FALSE(MyAdConfig::getAppStoreId("nothing").has_value());
}

TEST(MyAdConfig, CatchphrasesAreCatalogueTexts) {
  // The language is global, so it is saved here and restored at the end for the tests that run
  // later.
  const std::string before = GetText::i().language();
  PlatformDoubles doubles(fakes::IOS);
  GetText::i().init("en");
  MyAdConfig english;
  for (const auto& r : english.getMyAdList())
    EXPECT_FALSE(r->text.empty()) << r->name;
  GetText::i().init("ja");
  // A config hands out the same records again, so a fresh one is built to see the new language.
  MyAdConfig japanese;
  EXPECT_EQ(japanese.getMyAdList().front()->text, "花札で遊ぼう！こいこい対戦");
  GetText::i().init(before);
}

TEST(MyAdConfig, ReviewUrlPerPlatform) {
  {
    PlatformDoubles doubles(fakes::IOS);
    EXPECT_EQ(MyAdConfig::getReviewUrl("poker"), MyAdConfig::appStoreUrl(*MyAdConfig::getAppStoreId("poker")));
  }
  {
    PlatformDoubles doubles(fakes::ANDROID);
    EXPECT_EQ(MyAdConfig::getReviewUrl("poker"),
              std::string(WebLinks::GOOGLE_PLAY_HOST) + "/store/apps/details?id=air.com.tarnwick.poker");
  }
  PlatformDoubles doubles(fakes::DESKTOP);
  // Unlike the site address in a record, this one ends without a slash.
  EXPECT_EQ(MyAdConfig::getReviewUrl("poker"), std::string(WebLinks::MAKER_SITE) + "poker");
}

// Writes sounds and scene callbacks into one list, so their order relative to each other can be
// checked too.
struct ClickLog {
  std::vector<std::string> steps;
  void install() {
    auto& s = MyAdConfig::promotionServices();
    s.playSound = [this](const std::string& file, double volume, const std::string& tag) {
      // std::to_string(0.8) gives "0.800000"; the first three characters leave "0.8".
      steps.push_back("sound " + file + " " + std::to_string(volume).substr(0, 3) + " " + tag);
    };
    s.onAppStoreOpen = [this] { steps.push_back("scene hide"); };
    s.onAppStoreClose = [this] { steps.push_back("scene show"); };
  }
  // The installed callbacks hold a pointer to this log, so they are replaced with empty services
  // before it goes away.
  ~ClickLog() { MyAdConfig::promotionServices() = PromotionServices{}; }
};

// Two clicks ask for the store sheet twice, yet one opening and one closing event must yield a
// single hide and a single show: the second click may not add another listener.
TEST(MyAdConfig, PromotionClickOnIOSOpensTheStoreSheetAndFollowsItOnce) {
  PlatformDoubles doubles(fakes::IOS);
  ClickLog log;
  log.install();
  AdMediation mediation(std::make_shared<PokerAdConfig>());
  MyAdConfig config;
  const auto record = config.getMyAdList()[1];
  MyAdConfig::promotionClick(*record);
  MyAdConfig::promotionClick(*record);
  EXPECT_EQ(doubles.extension->log->count("OpenAppStore"), 2);
  EXPECT_EQ(doubles.extension->log->calls.back().arguments, nlohmann::json{record->app_store_id});
  doubles.post(AdANEEvent::APP_STORE_OPEN, "");
  doubles.post(AdANEEvent::APP_STORE_CLOSE, "");
  EXPECT_EQ(log.steps, (std::vector<std::string>{"sound kachi03.mp3 0.8 System", "sound kachi03.mp3 0.8 System",
                                                 "scene hide", "scene show"}));
  EXPECT_TRUE(doubles.browser->opened.empty());
}

TEST(MyAdConfig, PromotionClickElsewhereOpensAWebPageInTheBrowserOnly) {
  for (const auto* maker : {fakes::ANDROID, fakes::DESKTOP}) {
    PlatformDoubles doubles(maker);
    ClickLog log;
    log.install();
    AdMediation mediation(std::make_shared<PokerAdConfig>());
    MyAdConfig config;
    const auto record = config.getMyAdList()[3];
    MyAdConfig::promotionClick(*record);
    // Comparing the pointers is enough, since maker was taken from these same constants.
    const std::string expected = maker == fakes::ANDROID ? record->and_url : record->site_url;
    EXPECT_EQ(doubles.browser->opened, std::vector<std::string>{expected}) << maker;
    EXPECT_EQ(doubles.extension->log->count("OpenAppStore"), 0);
    // The one step is the click sound; with no store sheet, the scene is neither hidden nor shown.
    EXPECT_EQ(log.steps.size(), 1u);
  }
}

}  // namespace
}  // namespace poker
