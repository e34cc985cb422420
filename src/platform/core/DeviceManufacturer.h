#pragma once

#include <memory>
#include <string>

namespace platform {

// The runtime's manufacturer text, e.g. "Apple iOS" or "Android Linux"; the ad
// bridge, the ad configuration and sharing tell iOS and Android apart by it.
class DeviceManufacturer {
 public:
  virtual ~DeviceManufacturer() = default;
  [[nodiscard]] virtual std::string text() const = 0;

  [[nodiscard]] bool isIOS() const;
  [[nodiscard]] bool isAndroid() const;

  // Until the app installs another, the text of the system this was built for.
  static DeviceManufacturer& current();
  static void install(std::shared_ptr<DeviceManufacturer> manufacturer);
};

class FixedDeviceManufacturer final : public DeviceManufacturer {
 public:
  FixedDeviceManufacturer();
  explicit FixedDeviceManufacturer(std::string text) : mText(std::move(text)) {}
  [[nodiscard]] std::string text() const override { return mText; }

 private:
  std::string mText;
};

}  // namespace platform
