/*
 * Works out an OSInfo from the platform's OS and runtime texts and keeps one shared DeviceInfo
 * built from it. The first call of i() fills the shared slot through reload(); a later reload()
 * replaces the object, so a reference taken from i() holds only until then.
 */
#include "common/DeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/DeviceFacts.h"

namespace poker {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Reads digits up to the first other character: "4b2" gives 4, "" gives 0. Stopping above 100000
// keeps v * 10 well inside int.
int leadingNumber(const std::string& s) {
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > 100000) break;
  }
  return v;
}

std::unique_ptr<DeviceInfo>& slot() {
  static std::unique_ptr<DeviceInfo> info;
  return info;
}
}  // namespace

DeviceInfo::OSInfo DeviceInfo::getOSInfo(const std::string& osText, const std::string& runtimeVersion) {
  OSInfo info;
  const std::string os = lower(osText);
  const std::string marker = "iphone os";
  // Tested before "mac", so a text that holds both counts as iOS.
  if (const auto at = os.find(marker); at != std::string::npos) {
    info.isIOS = true;
    std::string rest = os.substr(at + marker.size());
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    const std::string version = rest.substr(0, rest.find(' '));
    // "7.1.2" gives 7, 1 and 2; "8" leaves minor and patch at 0, as does an empty part.
    int* parts[3] = {&info.major, &info.minor, &info.patch};
    std::size_t start = 0;
    for (int k = 0; k < 3 && start <= version.size(); ++k) {
      const std::size_t dot = version.find('.', start);
      const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
      if (!part.empty()) *parts[k] = leadingNumber(part);
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    info.os = os.find("ipad") != std::string::npos ? "ipad" : os.find("ipod") != std::string::npos ? "ipod" : "iphone";
  } else if (os.find("windows") != std::string::npos) {
    info.os = "windows";
  } else if (os.find("mac") != std::string::npos) {
    // The runtime text decides only when the OS text named no known system.
    info.os = "mac";
  } else if (lower(runtimeVersion).rfind("and", 0) == 0) {
    info.os = "android";
  } else {
    info.os = os;
  }
  return info;
}

DeviceInfo& DeviceInfo::i() {
  if (!slot()) reload();
  return *slot();
}

void DeviceInfo::reload() {
  const auto facts = platform::DeviceFacts::current().facts();
  slot() = std::make_unique<DeviceInfo>(getOSInfo(facts.osText, facts.runtimeVersion));
}

}  // namespace poker
