/*
 * Holds the catalogue of the publisher's other apps and turns it into promotion records with
 * texts, image paths and store addresses. The list is built on first use for the platform found at
 * construction, and callers take records from it by turn or by name. A click on a record plays a
 * sound and then opens the store sheet, the store page or the maker's site, depending on the
 * platform. The address builders also serve the review link.
 */
#include "common/admediation/MyAdConfig.h"

#include "Config.h"
#include "Translate.h"
#include "ane/AdANE/AdANE.h"
#include "common/Sounds.h"
#include "platform/core/Browser.h"
#include "platform/core/DeviceManufacturer.h"
#include "playingcards/util/WebLinks.h"

namespace poker {

namespace {

struct CatalogueEntry {
  const char* name;
  const char* catchphrase;  // message id
  bool iosOnly;
};

// The publisher's catalogue, in promotion order. Store ids are placeholders.
constexpr CatalogueEntry kIosFirst[] = {
    {"hanafuda", "花札で遊ぼう！こいこい対戦", true},
    {"mahjong", "牌をそろえて消す麻雀パズル", true},
    {"sudoku", "毎日解ける数独パズル", true},
};
// Entries here need a Google Play page, because Android shows this group alone.
constexpr CatalogueEntry kBoth[] = {
    {"solitaire", "定番のソリティアを無料で！", false}, {"freecell", "頭を使うフリーセル", false},
    {"spider", "スパイダーソリティアに挑戦！", false},  {"blackjack", "21を目指せ！ブラックジャック", false},
    {"daifugo", "大富豪でCPUと対戦！", false},          {"sevens", "七並べで手札をなくそう", false},
};
constexpr CatalogueEntry kIosLast[] = {
    {"reversi", "白と黒の陣取りゲーム リバーシ", true},
};

// The name is the key to everything else: image files, store id, package and site folder are
// derived from it. The catchphrase is translated now, so a record keeps the language in force when
// the list was built.
MyAdConfig::Record makeRecord(const CatalogueEntry& entry) {
  auto record = std::make_shared<MyAdRecord>();
  record->name = entry.name;
  record->text = _(entry.catchphrase);
  record->image_url = std::string("./images/myad/banner/") + entry.name + "_banner.png";
  record->icon_url = std::string("./images/myad/icon/app_") + entry.name + ".png";
  // A new catalogue entry needs a row in storeIds() as well; without one the id is empty and the
  // App Store address names no app.
  record->app_store_id = MyAdConfig::getAppStoreId(entry.name).value_or("");
  record->ios_url = MyAdConfig::appStoreUrl(record->app_store_id);
  // Left empty for iOS-only apps, which getMyAdList() leaves out on Android.
  record->and_url = entry.iosOnly ? "" : MyAdConfig::googlePlayUrl(entry.name);
  record->site_url = std::string(WebLinks::MAKER_SITE) + entry.name + "/";
  return record;
}

// The bridge whose store-sheet events are already followed.
std::weak_ptr<AdANE>& subscribedBridge() {
  static std::weak_ptr<AdANE> bridge;
  return bridge;
}

void followStoreSheet(const std::shared_ptr<AdANE>& bridge) {
  // Without this check each click would add another pair of listeners and the hooks would run
  // several times per sheet. A new bridge gets its own pair.
  if (subscribedBridge().lock() == bridge) return;
  subscribedBridge() = bridge;
  bridge->addEventListener(AdANEEvent::APP_STORE_OPEN, [](const AdANEEvent&) {
    // The hook is looked up when the event arrives, so one set or replaced after subscribing is
    // still the one that runs.
    const auto hook = MyAdConfig::promotionServices().onAppStoreOpen;
    if (hook) hook();
  });
  bridge->addEventListener(AdANEEvent::APP_STORE_CLOSE, [](const AdANEEvent&) {
    const auto hook = MyAdConfig::promotionServices().onAppStoreClose;
    if (hook) hook();
  });
}

}  // namespace

PromotionServices& MyAdConfig::promotionServices() {
  static PromotionServices services;
  return services;
}

// Android opens the Play page and iOS the store sheet. Desktop, and iOS when the bridge is gone,
// fall through to the maker's site.
void MyAdConfig::promotionClick(const MyAdRecord& record) {
  const PromotionServices& services = promotionServices();
  if (services.playSound) services.playSound(sounds::kachi03, 0.8, "System");
  const auto& device = platform::DeviceManufacturer::current();
  if (device.isIOS()) {
    if (const auto bridge = services.bridge.lock()) {
      // Subscribed before the sheet is requested, so that its opening is not missed.
      followStoreSheet(bridge);
      bridge->openAppStore(record.app_store_id);
      return;
    }
  } else if (device.isAndroid()) {
    platform::Browser::current().openUrl(record.and_url);
    return;
  }
  platform::Browser::current().openUrl(record.site_url);
}

// The platform is read once here and decides the list; promotionClick() and getReviewUrl() ask for
// it afresh.
MyAdConfig::MyAdConfig()
    : mIsIOS(platform::DeviceManufacturer::current().isIOS()),
      mIsAndroid(platform::DeviceManufacturer::current().isAndroid()) {}

// Also has "poker", which is not in the catalogue: getAppStoreId() finds it, while getAd() returns
// null for it.
const std::map<std::string, std::string>& MyAdConfig::storeIds() {
  static const std::map<std::string, std::string> ids = {
      {"poker", Config::RATE_STORE_ID}, {"hanafuda", "000000002"}, {"mahjong", "000000003"}, {"sudoku", "000000004"},
      {"solitaire", "000000005"},       {"freecell", "000000006"}, {"spider", "000000007"},  {"blackjack", "000000008"},
      {"daifugo", "000000009"},         {"sevens", "000000010"},   {"reversi", "000000011"},
  };
  return ids;
}

const std::vector<MyAdConfig::Record>& MyAdConfig::getMyAdList() {
  if (mBuilt) return mList;
  mBuilt = true;
  // Tests for "not Android", so a desktop gets the iOS list too: 3 + 6 + 1 = 10 records, against 6
  // on Android.
  if (!mIsAndroid) {
    for (const auto& e : kIosFirst)
      mList.push_back(makeRecord(e));
  }
  for (const auto& e : kBoth)
    mList.push_back(makeRecord(e));
  if (!mIsAndroid) {
    for (const auto& e : kIosLast)
      mList.push_back(makeRecord(e));
  }
  return mList;
}

// The caller owns the cursor and passes it back each time. With 10 records, cursor 9 returns the
// last one and becomes 0; an out-of-range 12 returns the first and becomes 1.
MyAdConfig::Record MyAdConfig::nextInTurn(std::size_t& cursor) {
  const auto& list = getMyAdList();
  if (list.empty()) return nullptr;
  if (cursor >= list.size()) cursor = 0;
  Record record = list[cursor];
  cursor = (cursor + 1) % list.size();
  return record;
}

// Searches this platform's list only, so "sudoku" gives null on Android. Names must match exactly,
// including case.
MyAdConfig::Record MyAdConfig::getAd(const std::string& appName) {
  for (const auto& record : getMyAdList()) {
    if (record->name == appName) return record;
  }
  return nullptr;
}

std::optional<std::string> MyAdConfig::getAppStoreId(const std::string& appName) {
  const auto& ids = storeIds();
  const auto it = ids.find(appName);
  if (it == ids.end()) return std::nullopt;
  return it->second;
}

std::string MyAdConfig::appStoreUrl(const std::string& appStoreId) {
  return std::string(WebLinks::APP_STORE_HOST) + "/WebObjects/MZStore.woa/wa/viewSoftware?id=" + appStoreId + "&mt=8";
}

std::string MyAdConfig::googlePlayUrl(const std::string& appName) {
  return std::string(WebLinks::GOOGLE_PLAY_HOST) + "/store/apps/details?id=" + WebLinks::ANDROID_PACKAGE_PREFIX +
         appName;
}

std::string MyAdConfig::getReviewUrl(const std::string& appName) {
  const auto& device = platform::DeviceManufacturer::current();
  if (device.isIOS()) {
    // An app missing from the store table has no store page to point at.
    if (const auto id = getAppStoreId(appName)) return appStoreUrl(*id);
  } else if (device.isAndroid()) {
    return googlePlayUrl(appName);
  }
  // Desktops end up here, and so does an iOS app without a store id.
  return std::string(WebLinks::MAKER_SITE) + appName;
}

}  // namespace poker
