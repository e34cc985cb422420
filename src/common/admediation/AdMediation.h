#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ane/AdANE/AdANE.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/admediation/AdConfig.h"
#include "display/EventDispatcher.h"

namespace poker {

// Starts the ad networks once and keeps the bottom banner shown across the
// app's deactivation and activation. Every native call goes through the one
// AdANE it creates.
class AdMediation {
 public:
  // The network whose banner is shown; the app has no other source of names.
  static constexpr const char* BANNER_NETWORK = "amazon";

  // Creates the bridge and attaches it to NativeAdManager::i(). With the
  // source of the app's notifications (the stage), its "deactivate" pauses
  // and its "activate" resumes the banner.
  explicit AdMediation(std::shared_ptr<AdConfig> config,
                       const std::shared_ptr<display::EventDispatcher>& appEvents = nullptr);
  ~AdMediation();
  AdMediation(const AdMediation&) = delete;
  AdMediation& operator=(const AdMediation&) = delete;

  [[nodiscard]] AdANE& getAdANE() { return *mAdANE; }
  [[nodiscard]] std::shared_ptr<AdANE> getAdANEShared() { return mAdANE; }
  [[nodiscard]] const AdConfig& config() const { return *mConfig; }

  // Once, and not on a desktop (neither iOS nor Android): configures AdMob
  // and LINE Ads and shows the banner.
  void start();
  // Hides the current banner and shows the banner again; only after start.
  void setAds();
  // App deactivated: pauses the current banner.
  void pause();
  // App activated: shows the banner again, then resumes it.
  void resume();

  // The bridge's screen and banner rectangles for screen fitting; they give
  // nothing where there is no native ad extension.
  [[nodiscard]] MultipleScreenSizeHelper::Sources screenSources();

  [[nodiscard]] bool isStarted() const { return mIsStart; }
  [[nodiscard]] const std::string& currentAdName() const { return mCurrentAdName; }

  // Banner positions for a screen-fitting ad layout: "ad top" gives TOP,
  // anything else BOTTOM.
  [[nodiscard]] static std::vector<std::string> bannerPositions(const std::string& adPosition);

 private:
  std::shared_ptr<AdConfig> mConfig;
  std::shared_ptr<AdANE> mAdANE;
  std::string mCurrentAdName;
  bool mIsStart = false;
  std::vector<AdANE::ListenerId> mListeners;
  std::weak_ptr<display::EventDispatcher> mAppEvents;
  std::vector<display::ListenerId> mAppListeners;
};

}  // namespace poker
