/*
 * Connects one native ad bridge to the rest of the app and keeps a banner on it. The constructor
 * hands the bridge to the native-ad manager and the promotion services and subscribes to app
 * events. start() configures the networks and sets mIsStart; from then on setAds() shows the
 * banner, and mCurrentAdName records it for pause() and resume().
 */
#include "common/admediation/AdMediation.h"

#include "common/admediation/MyAdConfig.h"
#include "common/admediation/NativeAdManager.h"

namespace poker {

namespace {
std::optional<display::Rectangle> toRectangle(const std::optional<AdRect>& r) {
  if (!r) return std::nullopt;
  return display::Rectangle{r->x, r->y, r->width, r->height};
}
}  // namespace

AdMediation::AdMediation(std::shared_ptr<AdConfig> config, const std::shared_ptr<display::EventDispatcher>& appEvents)
    : mConfig(std::move(config)), mAdANE(std::make_shared<AdANE>()), mAppEvents(appEvents) {
  NativeAdManager::i().setBridge(mAdANE);
  MyAdConfig::promotionServices().bridge = mAdANE;
  if (appEvents) {
    mAppListeners.push_back(
        appEvents->addEventListener(display::Event::DEACTIVATE, [this](display::Event&) { pause(); }));
    mAppListeners.push_back(
        appEvents->addEventListener(display::Event::ACTIVATE, [this](display::Event&) { resume(); }));
  }
}

AdMediation::~AdMediation() {
  // The bridge and the event source can both outlive this object, and the app listeners capture
  // this, so the listeners have to be removed here.
  for (const auto id : mListeners)
    mAdANE->removeEventListener(id);
  if (const auto appEvents = mAppEvents.lock()) {
    for (const auto id : mAppListeners)
      appEvents->removeEventListener(id);
  }
}

std::vector<std::string> AdMediation::bannerPositions(const std::string& adPosition) {
  return {"CENTER", adPosition == "ad top" ? "TOP" : "BOTTOM"};
}

void AdMediation::start() {
  const bool desktop = !mAdANE->isIOS() && !mAdANE->isAndroid();
  // A null config also stops here, so once mIsStart is set mConfig is non-null, as setAds() needs.
  if (desktop || mIsStart || !mConfig) return;
  // A failed or silent network leaves the banner area empty; nothing to do.
  mListeners.push_back(mAdANE->addEventListener(AdANEEvent::RECEIVE_AD_FAILED, [](const AdANEEvent&) {}));
  mListeners.push_back(mAdANE->addEventListener(AdANEEvent::SHOW_AD_TIMEOUT, [](const AdANEEvent&) {}));
  // Set before the setAds() call below, which returns at once while this is false.
  mIsStart = true;
  mAdANE->adMobConfigure(mConfig->getAdMobAppId());
  mAdANE->InitLineAd(mConfig->getLineAppId(), mConfig->getLineBannerId());
  setAds();
}

void AdMediation::setAds() {
  if (!mIsStart) return;
  const std::string name = BANNER_NETWORK;
  // Empty on the first call, when there is no earlier banner to hide.
  if (!mCurrentAdName.empty()) mAdANE->hideBanner(mCurrentAdName);
  mAdANE->showBanner(name, mConfig->getIds(name), bannerPositions(MultipleScreenSizeHelper::getAdPosition()),
                     mConfig->getTimeout());
  mCurrentAdName = name;
}

MultipleScreenSizeHelper::Sources AdMediation::screenSources() {
  // Held weakly, so the returned functions may outlive this object; once the bridge is gone they
  // give nothing.
  std::weak_ptr<AdANE> weak = mAdANE;
  MultipleScreenSizeHelper::Sources sources;
  sources.screenRect = [weak]() -> std::optional<display::Rectangle> {
    const auto bridge = weak.lock();
    return bridge ? toRectangle(bridge->getScreenRect()) : std::nullopt;
  };
  sources.adRect = [weak]() -> std::optional<display::Rectangle> {
    const auto bridge = weak.lock();
    return bridge ? toRectangle(bridge->getAdScreenRect(bannerPositions(MultipleScreenSizeHelper::AD_BOTTOM)))
                  : std::nullopt;
  };
  return sources;
}

void AdMediation::pause() {
  if (!mCurrentAdName.empty()) mAdANE->pause(mCurrentAdName);
}

void AdMediation::resume() {
  // Does nothing before start(); mCurrentAdName is then still empty, so the resume call below is
  // skipped too.
  setAds();
  if (!mCurrentAdName.empty()) mAdANE->resume(mCurrentAdName);
}

}  // namespace poker
