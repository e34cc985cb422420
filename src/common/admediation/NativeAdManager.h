#pragma once

#include <memory>
#include <optional>
#include <string>

namespace poker {

class AdANE;

// Loads, shows, hides, suppresses and resumes the native-ad slots by id.
// Disabled on every device that is not iOS, where each call does nothing.
class NativeAdManager {
 public:
  // The shared instance: disabled unless platform::DeviceManufacturer says
  // iOS; AdMob; its bridge is attached by the ad mediation.
  static NativeAdManager& i();

  // A fixed disabled flag; without one the flag follows the device.
  explicit NativeAdManager(std::optional<bool> disabled = std::nullopt, bool useFB = false);

  // Facebook's native ads when true, AdMob's when false (false in this app).
  [[nodiscard]] bool useFB() const { return mUseFB; }
  [[nodiscard]] bool isDisabled() const;

  void setBridge(std::weak_ptr<AdANE> bridge) { mBridge = std::move(bridge); }

  void nativeAdLoad(const std::string& unitID);
  void nativeAdShow(const std::string& unitID, int x, int y, int width, int height, double alpha = 1,
                    const std::string& color = "000000");
  void nativeAdHide(const std::string& unitID);
  void nativeAdSuppress(const std::string& unitID);
  void nativeAdResume(const std::string& unitID);

 private:
  // The bridge when a call may go out: enabled, attached, and a slot id given.
  std::shared_ptr<AdANE> target(const std::string& unitID) const;
  // A call on one slot, to Facebook's or AdMob's operation as mUseFB says.
  using SlotCall = bool (AdANE::*)(const std::string&);
  void forward(const std::string& unitID, SlotCall fb, SlotCall adMob);

  std::optional<bool> mDisabled;
  bool mUseFB;
  std::weak_ptr<AdANE> mBridge;
};

}  // namespace poker
