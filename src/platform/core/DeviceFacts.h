#pragma once

#include <memory>
#include <string>

namespace platform {

// What the app may ask about the device it runs on.
struct DeviceFactsData {
  std::string osText;          // e.g. "Linux 6.1", "iPhone OS 7.0.4 iPad3,1"
  std::string runtimeVersion;  // e.g. "SDL 2.26.5"; begins with "and" on Android
  std::string language;        // user-interface language code, e.g. "ja", "en"
  double dpi = 160;            // screen dots per inch
};

class DeviceFacts {
 public:
  virtual ~DeviceFacts() = default;
  [[nodiscard]] virtual DeviceFactsData facts() const = 0;

  // Until the app installs the real source, fixed desktop-like facts are used.
  static DeviceFacts& current();
  static void install(std::shared_ptr<DeviceFacts> facts);
};

// Facts given by hand: the default, tests and headless runs.
class FixedDeviceFacts final : public DeviceFacts {
 public:
  FixedDeviceFacts() = default;
  explicit FixedDeviceFacts(DeviceFactsData data) : mData(std::move(data)) {}
  [[nodiscard]] DeviceFactsData facts() const override { return mData; }
  void set(DeviceFactsData data) { mData = std::move(data); }

 private:
  DeviceFactsData mData{"Linux", "SDL", "en", 160};
};

}  // namespace platform
