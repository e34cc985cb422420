/*
 * Turns the publisher's ad settings into ids for the current platform. The constructor reads the
 * platform once and builds the network map from the settings; getIds() then looks names up in that
 * map, while the AdMob and LINE getters read the settings directly.
 */
#include "common/admediation/AdConfig.h"

#include <algorithm>
#include <cctype>

#include "platform/core/DeviceManufacturer.h"

namespace poker {

AdConfig::AdConfig(AdIdSettings ids)
    : mIsIOS(platform::DeviceManufacturer::current().isIOS()),
      mIsAndroid(platform::DeviceManufacturer::current().isAndroid()),
      mIds(std::move(ids)) {
  mAdMap = createAdMap();
}

std::map<std::string, AdConfig::Ids> AdConfig::createAdMap() const {
  // Anything that is not Android takes the iOS values, a desktop included; only the iad entry
  // needs real iOS.
  const bool a = mIsAndroid;
  std::map<std::string, Ids> map;
  map["imoba_top"] = {mIds.imobaPublisherId.forPlatform(a), mIds.imobaMediaId.forPlatform(a),
                      mIds.imobaTopSpotId.forPlatform(a)};
  map["nend"] = {mIds.nendApiKey.forPlatform(a), mIds.nendSpotId.forPlatform(a)};
  map["amoad"] = {mIds.amoadSiteId};
  map["adlantis"] = {mIds.adlantisId};
  map["admob"] = {mIds.adMobBannerOld.forPlatform(a)};
  map["amazon"] = {mIds.tamAppId.forPlatform(a), mIds.tamSlotUuid.forPlatform(a), mIds.adMobBannerNew.forPlatform(a),
                   mIds.adMobBannerOld.forPlatform(a), mIds.testFlag};
  // An empty list still counts as a known network: on iOS getIds("iad") gives an empty vector, not
  // nothing.
  if (mIsIOS) map["iad"] = {};
  return map;
}

std::optional<AdConfig::Ids> AdConfig::getIds(const std::string& adName) const {
  std::string key = adName;
  // The map's keys are lower case, so "AdMob" finds admob; the unsigned char keeps tolower defined
  // for negative chars.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto it = mAdMap.find(key);
  if (it == mAdMap.end()) return std::nullopt;
  return it->second;
}

const std::string& AdConfig::getAdMobAppId() const {
  return mIds.adMobAppId.forPlatform(mIsAndroid);
}
const std::string& AdConfig::getLineAppId() const {
  return mIds.lineAppId.forPlatform(mIsAndroid);
}
const std::string& AdConfig::getLineBannerId() const {
  return mIds.lineBannerId.forPlatform(mIsAndroid);
}

}  // namespace poker
