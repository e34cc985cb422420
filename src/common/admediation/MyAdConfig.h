#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {
class Texture;
}

namespace poker {

class AdANE;

// One promoted app. Texts are as the catalogue and the stores need them; the
// icon texture is filled in by the first icon that loads it and shared by
// every later icon of that app.
struct MyAdRecord {
  std::string name;
  std::string text;  // the catchphrase, already looked up with _
  std::string image_url;
  std::string icon_url;
  std::string app_store_id;
  std::string ios_url;
  std::string and_url;  // empty for iOS-only apps
  std::string site_url;
  std::shared_ptr<display::Texture> icon_texture;
};

// What a promotion click needs from the rest of the app; the ad mediation
// sets the bridge, the shell the sound and the scene hooks.
struct PromotionServices {
  std::weak_ptr<AdANE> bridge;
  std::function<void(const std::string& file, double volume, const std::string& tag)> playSound;
  // The store sheet opened and closed: the scene manager's onHide and onShow.
  std::function<void()> onAppStoreOpen;
  std::function<void()> onAppStoreClose;
};

// The publisher's catalogue for own-app promotion and the store-link rules.
class MyAdConfig {
 public:
  using Record = std::shared_ptr<MyAdRecord>;

  // The platform comes from platform::DeviceManufacturer.
  MyAdConfig();

  // Built on the first request and kept: on iOS three iOS-only apps, six apps
  // of both platforms, one more iOS-only app; on Android only the six.
  [[nodiscard]] const std::vector<Record>& getMyAdList();
  [[nodiscard]] Record getAd(const std::string& appName);
  // The record at cursor, which then moves on to the next one, wrapping at the
  // end of the list; nothing, and the cursor left alone, when the list is empty.
  [[nodiscard]] Record nextInTurn(std::size_t& cursor);

  [[nodiscard]] static std::optional<std::string> getAppStoreId(const std::string& appName);
  // iOS: the App Store page; Android: the Google Play page; elsewhere the
  // publisher's site followed by the name.
  [[nodiscard]] static std::string getReviewUrl(const std::string& appName);
  [[nodiscard]] static std::string appStoreUrl(const std::string& appStoreId);
  [[nodiscard]] static std::string googlePlayUrl(const std::string& appName);

  // A tap on a promotion: the click sound, then on iOS the store sheet, on
  // Android the Google Play page, elsewhere the app's page on the publisher's
  // site, both in the system browser.
  static void promotionClick(const MyAdRecord& record);
  [[nodiscard]] static PromotionServices& promotionServices();

  // Short names with their App Store ids, this app ("poker") included.
  [[nodiscard]] static const std::map<std::string, std::string>& storeIds();

  bool mIsIOS;
  bool mIsAndroid;

 private:
  std::vector<Record> mList;
  bool mBuilt = false;
};

}  // namespace poker
