/*
 * Routes native-ad calls for a slot to either the Facebook or the AdMob operation of one bridge.
 * Each call first goes through target(), which yields no bridge when ads are disabled, the slot id
 * is empty or the bridge is gone, and the call is then dropped silently.
 */
#include "common/admediation/NativeAdManager.h"

#include "ane/AdANE/AdANE.h"
#include "platform/core/DeviceManufacturer.h"

namespace poker {

NativeAdManager& NativeAdManager::i() {
  static NativeAdManager instance;
  return instance;
}

NativeAdManager::NativeAdManager(std::optional<bool> disabled, bool useFB) : mDisabled(disabled), mUseFB(useFB) {}

bool NativeAdManager::isDisabled() const {
  // A flag given at construction wins; without one the device is asked on each call, not once.
  return mDisabled.value_or(!platform::DeviceManufacturer::current().isIOS());
}

std::shared_ptr<AdANE> NativeAdManager::target(const std::string& unitID) const {
  // A slot without an id (the Android AdMob slots) has nothing to load.
  if (isDisabled() || unitID.empty()) return nullptr;
  // The returned shared_ptr keeps the bridge alive until the caller has finished its call.
  return mBridge.lock();
}

// Both operations share one signature, so a member pointer can select between them; their bool
// result is discarded.
void NativeAdManager::forward(const std::string& unitID, SlotCall fb, SlotCall adMob) {
  const auto bridge = target(unitID);
  if (!bridge) return;
  (bridge.get()->*(mUseFB ? fb : adMob))(unitID);
}

void NativeAdManager::nativeAdLoad(const std::string& unitID) {
  forward(unitID, &AdANE::fBNativeAdLoad, &AdANE::adMobNativeAdLoad);
}

void NativeAdManager::nativeAdShow(const std::string& unitID, int x, int y, int width, int height, double alpha,
                                   const std::string& color) {
  // The extra arguments do not fit SlotCall, so this call chooses its operation itself instead of
  // using forward().
  const auto bridge = target(unitID);
  if (!bridge) return;
  if (mUseFB) {
    bridge->fBNativeAdShow(unitID, x, y, width, height, alpha, color);
  } else {
    bridge->adMobNativeAdShow(unitID, x, y, width, height, alpha, color);
  }
}

void NativeAdManager::nativeAdHide(const std::string& unitID) {
  forward(unitID, &AdANE::fBNativeAdHide, &AdANE::adMobNativeAdHide);
}

void NativeAdManager::nativeAdSuppress(const std::string& unitID) {
  forward(unitID, &AdANE::fBNativeAdSuppress, &AdANE::adMobNativeAdSuppress);
}

void NativeAdManager::nativeAdResume(const std::string& unitID) {
  forward(unitID, &AdANE::fBNativeAdResume, &AdANE::adMobNativeAdResume);
}

}  // namespace poker
