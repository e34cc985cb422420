#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ane/AdANE/AdANEEvent.h"
#include "ane/AdANE/AdInfo.h"

namespace platform {
class NativeExtensionContext;
}

namespace poker {

// A rectangle in screen pixels reported by the native side.
struct AdRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  friend bool operator==(const AdRect&, const AdRect&) = default;
};

// The app's only door to its native ad extension. On a system that is neither
// iOS nor Android no extension is opened and every call that needs it fails
// without effect. Native answers come back as AdANEEvents.
class AdANE {
 public:
  static constexpr const char* EXTENSION_ID = "com.tarnwick.ane.AdANE";

  using Ids = std::vector<std::string>;
  // Horizontal then vertical: "CENTER" with "TOP" or "BOTTOM".
  using Positions = std::vector<std::string>;
  using Listener = std::function<void(const AdANEEvent&)>;
  using ListenerId = std::uint64_t;

  // Reads the platform from platform::DeviceManufacturer and opens the
  // extension through platform::NativeExtension.
  AdANE();
  ~AdANE();
  AdANE(const AdANE&) = delete;
  AdANE& operator=(const AdANE&) = delete;

  // Registers the banner on the native side once; a missing id list fails.
  bool createBanner(const std::string& adName, const std::optional<Ids>& ids, double timeout);
  // Creates the banner when needed, places it when positions are given,
  // shows it and (re)starts its show timeout.
  bool showBanner(const std::string& adName, const std::optional<Ids>& ids = std::nullopt,
                  const std::optional<Positions>& positions = std::nullopt, double timeout = 0);
  bool hideBanner(const std::string& adName);
  bool setPosition(const std::string& adName, const Positions& positions);
  bool pause(const std::string& adName);
  bool resume(const std::string& adName);
  // The name stays registered.
  bool destroy(const std::string& adName);

  [[nodiscard]] std::optional<AdRect> getScreenRect();
  [[nodiscard]] std::optional<AdRect> getAdScreenRect(const Positions& positions);

  // iOS only: the store sheet; posts "onAppStoreOpen" and "onAppStoreClose".
  bool openAppStore(const std::string& appStoreId);
  // iOS: the in-app web view. Elsewhere the system browser; the result is
  // then whether the browser took the address.
  bool openWebView(const std::string& url, const std::string& title = "", const std::string& style = "White");
  bool iVersionLoad();
  bool rateExecute(const std::string& appId, int day, int times, int remaindDay, bool debug);

  bool fBNativeAdLoad(const std::string& placementID);
  bool fBNativeAdShow(const std::string& placementID, int x, int y, int width, int height, double alpha = 1,
                      const std::string& color = "000000");
  bool fBNativeAdHide(const std::string& placementID);
  bool fBNativeAdHideAll();
  bool fBNativeAdSuppress(const std::string& placementID);
  bool fBNativeAdResume(const std::string& placementID);

  bool InitLineAd(const std::string& appId, const std::string& bannerId);

  bool adMobConfigure(const std::string& id);
  bool adMobNativeAdLoad(const std::string& unitID);
  bool adMobNativeAdShow(const std::string& unitID, int x, int y, int width, int height, double alpha = 1,
                         const std::string& color = "000000");
  bool adMobNativeAdHide(const std::string& unitID);
  bool adMobNativeAdSuppress(const std::string& unitID);
  bool adMobNativeAdResume(const std::string& unitID);

  void dispose();

  // Listeners of one event type; a listener may remove itself or others.
  ListenerId addEventListener(const std::string& type, Listener listener);
  bool removeEventListener(ListenerId id);
  [[nodiscard]] bool hasEventListener(const std::string& type) const;

  // A status notification of the extension: stops the banner's show timer on
  // an ad-network answer and dispatches an AdANEEvent for every code.
  void onStatus(const std::string& code, const std::string& level);

  [[nodiscard]] bool isIOS() const { return mIsIOS; }
  [[nodiscard]] bool isAndroid() const { return mIsAndroid; }
  [[nodiscard]] bool isSupported() const { return mIsSupported; }
  [[nodiscard]] bool isRegistered(const std::string& adName) const { return mAdMap.count(adName) != 0; }
  [[nodiscard]] const AdInfo* adInfo(const std::string& adName) const;

 private:
  nlohmann::json callNative(const std::string& operation, nlohmann::json arguments);
  [[nodiscard]] bool usable() const;
  // Sends the operation when the bridge is usable; says whether it was sent.
  bool callIfUsable(const std::string& operation, nlohmann::json arguments);
  AdInfo* registered(const std::string& adName);
  void dispatch(const AdANEEvent& event);

  bool mIsIOS;
  bool mIsAndroid;
  bool mIsSupported;
  std::unique_ptr<platform::NativeExtensionContext> mContext;
  std::map<std::string, std::unique_ptr<AdInfo>> mAdMap;

  struct Slot {
    ListenerId id;
    std::string type;
    Listener fn;
  };
  std::vector<std::shared_ptr<Slot>> mListeners;
  ListenerId mNextListenerId = 1;
};

}  // namespace poker
