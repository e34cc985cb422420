/*
 * Places native ads below popups and opens web pages through the ad bridge. popupShown() records
 * which slot a popup got, and popupToggled() and popupHidden() look that record up, so a popup
 * keeps its slot while it lives. roomBelow() tells how much height to leave for the ad. The
 * records are keyed by the popup's address and carry a weak pointer that shows whether the popup
 * still exists.
 */
#include "game/AppAds.h"

#include <cmath>

#include "common/admediation/AdMediation.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/NativeAdManager.h"
#include "framework/SceneBase.h"
#include "game/view/GameCompletePopup.h"
#include "platform/core/DeviceManufacturer.h"

namespace poker {

// The result popup is tested first, so it gets the game-end slot whether or not it is modal. An
// empty string means no ad.
std::string AppAds::slotFor(const Popup& popup) {
  if (dynamic_cast<const GameCompletePopup*>(&popup)) return PokerAdConfig::NATIVE_AD_GAME_END();
  return popup.isModal() ? PokerAdConfig::NATIVE_AD_POPUP_MODAL() : std::string();
}

double AppAds::adHeight() {
  const bool ios = platform::DeviceManufacturer::current().isIOS();
  return ios && NativeAdManager::i().useFB() ? 100 : 115;
}

// An expired entry counts as none: a new popup may have been given the address of a dead one.
std::string AppAds::unitOf(const Popup& popup) const {
  auto it = mShown.find(&popup);
  if (it == mShown.end() || it->second.popup.expired()) return {};
  return it->second.unit;
}

double AppAds::roomBelow(const Popup& popup) {
  if (slotFor(popup).empty()) return 0;
  const auto& maker = platform::DeviceManufacturer::current();
  return maker.isIOS() || maker.isAndroid() ? adHeight() : 0;
}

void AppAds::popupShown(Popup& popup) {
  std::erase_if(mShown, [](const auto& entry) { return entry.second.popup.expired(); });
  const std::string unit = slotFor(popup);
  mShown[&popup] = {popup.weakSelf(), unit};
  place(popup, unit);
}

void AppAds::place(Popup& popup, const std::string& unit) const {
  if (unit.empty()) return;
  // The corners are converted to global coordinates, so the width includes the popup's scale: a
  // 280-unit background shown at twice the size gives 560.
  const double w = popup.background()->quadWidth(), h = popup.background()->quadHeight();
  const display::Point left = popup.localToGlobal({0, h});
  const display::Point right = popup.localToGlobal({w, h});
  auto& manager = NativeAdManager::i();
  manager.nativeAdLoad(unit);
  manager.nativeAdShow(unit, static_cast<int>(left.x), static_cast<int>(left.y),
                       static_cast<int>(std::lround(right.x - left.x)), static_cast<int>(adHeight()), 0.7, "000080");
}

void AppAds::popupHidden(Popup& popup) {
  // A popup hidden before it was ever shown still reloads its slot.
  const std::string shown = unitOf(popup);
  const std::string unit = shown.empty() ? slotFor(popup) : shown;
  if (unit.empty()) return;
  NativeAdManager::i().nativeAdHide(unit);
  NativeAdManager::i().nativeAdLoad(unit);
}

// A popup with no recorded slot has an empty unit, for which place() does nothing.
void AppAds::popupToggled(Popup& popup) {
  const std::string unit = unitOf(popup);
  if (popup.visible()) {
    place(popup, unit);
  } else if (!unit.empty()) {
    NativeAdManager::i().nativeAdHide(unit);
  }
}

void AppAds::openWebView(AdMediation& mediation, SceneBase& scene, const std::string& url, const std::string& title) {
  AdANE& ane = mediation.getAdANE();
  if (ane.isIOS()) {
    std::weak_ptr<display::DisplayObject> weak = scene.weakSelf();
    // A listener's id is known only after it is added, yet the listener needs it to remove itself,
    // so both share the id through a pointer. Each runs once, and a scene that has gone by then is
    // skipped.
    auto openId = std::make_shared<AdANE::ListenerId>(0);
    auto closeId = std::make_shared<AdANE::ListenerId>(0);
    *openId = ane.addEventListener("onWebViewOpen", [&ane, weak, openId](const AdANEEvent&) {
      ane.removeEventListener(*openId);
      if (auto s = std::dynamic_pointer_cast<SceneBase>(weak.lock())) s->onHide();
    });
    *closeId = ane.addEventListener("onWebViewClose", [&ane, weak, closeId](const AdANEEvent&) {
      ane.removeEventListener(*closeId);
      if (auto s = std::dynamic_pointer_cast<SceneBase>(weak.lock())) s->onShow();
    });
  }
  ane.openWebView(url, title);
}

}  // namespace poker
