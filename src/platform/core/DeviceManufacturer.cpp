/*
 * Recognises the system by searching the manufacturer text, whose default is picked at compile
 * time from the target's macros.
 */
#include "platform/core/DeviceManufacturer.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<DeviceManufacturer, FixedDeviceManufacturer>;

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

// The search is case-sensitive. The built-in "Apple Desktop" does not match, so iOS is recognised
// only from a text that contains "iOS".
bool DeviceManufacturer::isIOS() const {
  return text().find("iOS") != std::string::npos;
}
bool DeviceManufacturer::isAndroid() const {
  return text().find("Android") != std::string::npos;
}

DeviceManufacturer& DeviceManufacturer::current() {
  return Slot::current();
}
void DeviceManufacturer::install(std::shared_ptr<DeviceManufacturer> manufacturer) {
  Slot::install(std::move(manufacturer));
}

FixedDeviceManufacturer::FixedDeviceManufacturer() : mText(builtFor()) {}

}  // namespace platform
