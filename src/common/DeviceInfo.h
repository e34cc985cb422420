#pragma once

#include <string>

namespace poker {

// Which operating system and device family the app runs on, worked out once
// from the platform's OS and runtime texts.
class DeviceInfo {
 public:
  struct OSInfo {
    // "iphone", "ipad", "ipod", "windows", "mac", "android", or the lower-case OS text.
    std::string os;
    bool isIOS = false;
    int major = 0, minor = 0, patch = 0;  // iOS version numbers, 0 when absent
  };

  // Computed from platform::DeviceFacts::current() on first use.
  static DeviceInfo& i();
  // Recomputes the shared instance from the current device facts (tests).
  static void reload();
  [[nodiscard]] static OSInfo getOSInfo(const std::string& osText, const std::string& runtimeVersion);

  explicit DeviceInfo(OSInfo info) : mInfo(std::move(info)) {}

  [[nodiscard]] const OSInfo& osInfo() const { return mInfo; }
  [[nodiscard]] bool isIOS() const { return mInfo.isIOS; }
  [[nodiscard]] bool isIPhone() const { return mInfo.os == "iphone"; }
  [[nodiscard]] bool isIPad() const { return mInfo.os == "ipad"; }
  [[nodiscard]] bool isIPod() const { return mInfo.os == "ipod"; }
  [[nodiscard]] bool isIOS7Later() const { return mInfo.isIOS && mInfo.major >= 7; }
  [[nodiscard]] bool isAndroid() const { return mInfo.os == "android"; }
  [[nodiscard]] bool isPC() const { return mInfo.os == "windows" || mInfo.os == "mac"; }
  [[nodiscard]] bool isSmartPhone() const { return isAndroid() || isIOS(); }

 private:
  OSInfo mInfo;
};

}  // namespace poker
