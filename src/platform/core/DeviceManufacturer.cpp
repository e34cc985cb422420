#include "platform/core/DeviceManufacturer.h"

namespace platform {

namespace {
std::shared_ptr<DeviceManufacturer>& slot() {
  static std::shared_ptr<DeviceManufacturer> manufacturer = std::make_shared<FixedDeviceManufacturer>();
  return manufacturer;
}

const char* builtFor() {
#if defined(__ANDROID__)
  return "Android Linux";
#elif defined(__APPLE__)
  return "Apple Desktop";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux Desktop";
#endif
}
}  // namespace

bool DeviceManufacturer::isIOS() const {
  return text().find("iOS") != std::string::npos;
}
bool DeviceManufacturer::isAndroid() const {
  return text().find("Android") != std::string::npos;
}

DeviceManufacturer& DeviceManufacturer::current() {
  return *slot();
}
void DeviceManufacturer::install(std::shared_ptr<DeviceManufacturer> manufacturer) {
  slot() = manufacturer ? std::move(manufacturer) : std::make_shared<FixedDeviceManufacturer>();
}

FixedDeviceManufacturer::FixedDeviceManufacturer() : mText(builtFor()) {}

}  // namespace platform
