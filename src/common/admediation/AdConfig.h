#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace poker {

// A setting with one value for iOS and one for Android.
struct PlatformId {
  std::string ios;
  std::string android;
  [[nodiscard]] const std::string& forPlatform(bool isAndroid) const { return isAndroid ? android : ios; }
};

// The publisher's account and slot identifiers with the ad networks.
struct AdIdSettings {
  PlatformId adMobAppId;
  PlatformId adMobBannerNew;
  PlatformId adMobBannerOld;
  PlatformId tamAppId;
  PlatformId tamSlotUuid;
  PlatformId imobaPublisherId;
  PlatformId imobaMediaId;
  PlatformId imobaTopSpotId;
  std::string imobaGameSpotIdIOS;
  std::string imobaAdLantisSpotIdIOS;
  PlatformId nendApiKey;  // 40 hexadecimal digits
  PlatformId nendSpotId;
  std::string amoadSiteId;  // 64 hexadecimal digits, both platforms
  std::string adlantisId;   // both platforms
  PlatformId lineAppId;
  PlatformId lineBannerId;
  // "testmode" in a build made for ad testing.
  std::string testFlag = "no";
};

// The ad configuration: identifier settings, the ad map from network name to
// the ids its banner is created with on this platform, and the timeout.
class AdConfig {
 public:
  using Ids = std::vector<std::string>;

  // The platform comes from platform::DeviceManufacturer.
  explicit AdConfig(AdIdSettings ids);
  virtual ~AdConfig() = default;

  // The map entry for the name in any letter case, or nothing.
  [[nodiscard]] std::optional<Ids> getIds(const std::string& adName) const;
  // Show timeout of a banner, in seconds.
  [[nodiscard]] int getTimeout() const { return 20; }
  [[nodiscard]] const std::string& getAdMobAppId() const;
  [[nodiscard]] const std::string& getLineAppId() const;
  [[nodiscard]] const std::string& getLineBannerId() const;

  [[nodiscard]] const AdIdSettings& ids() const { return mIds; }
  [[nodiscard]] const std::map<std::string, Ids>& adMap() const { return mAdMap; }

  bool mIsIOS;
  bool mIsAndroid;

 protected:
  [[nodiscard]] std::map<std::string, Ids> createAdMap() const;

 private:
  AdIdSettings mIds;
  std::map<std::string, Ids> mAdMap;
};

}  // namespace poker
