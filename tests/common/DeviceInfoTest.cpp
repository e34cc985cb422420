/*
 * Checks how DeviceInfo turns an OS text and a runtime text into a platform name, a version and
 * the isIOS, isPC and isSmartPhone answers. The table test passes its texts straight to getOSInfo,
 * while the second test goes through the shared instance, which needs install first and reload
 * after it.
 */
#include <gtest/gtest.h>

#include "common/DeviceInfo.h"
#include "platform/core/DeviceFacts.h"

using poker::DeviceInfo;

TEST(DeviceInfo, OperatingSystemsFromTheirTexts) {
  struct Case {
    const char* os;
    const char* runtime;
    const char* expected;
    bool ios, pc, phone;
    int major, minor, patch;
  };
  // Missing version parts count as 0: "6.1" gives 6, 1, 0 and "..3" gives 0, 0, 3. A Linux text is
  // android when the runtime text starts with "AND"; otherwise the name keeps the version, as in
  // "linux 6.1".
  const Case cases[] = {
      {"iPhone OS 7.0.4 iPad3,1", "", "ipad", true, false, true, 7, 0, 4},
      {"iPhone OS 6.1 iPod5,1", "", "ipod", true, false, true, 6, 1, 0},
      {"iPhone OS 8 iPhone7,2", "", "iphone", true, false, true, 8, 0, 0},
      {"iPhone OS ..3 iPhone", "", "iphone", true, false, true, 0, 0, 3},
      {"Windows 10", "", "windows", false, true, false, 0, 0, 0},
      {"Mac OS 10.9", "", "mac", false, true, false, 0, 0, 0},
      {"Linux 3.4.0-perf", "AND 4.4", "android", false, false, true, 0, 0, 0},
      {"Linux 6.1", "SDL 2.26.5", "linux 6.1", false, false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.os);
    const DeviceInfo d(DeviceInfo::getOSInfo(c.os, c.runtime));
    EXPECT_EQ(d.osInfo().os, c.expected);
    EXPECT_EQ(d.isIOS(), c.ios);
    EXPECT_EQ(d.isPC(), c.pc);
    EXPECT_EQ(d.isSmartPhone(), c.phone);
    EXPECT_EQ(d.osInfo().major, c.major);
    EXPECT_EQ(d.osInfo().minor, c.minor);
    EXPECT_EQ(d.osInfo().patch, c.patch);
  }
  EXPECT_TRUE(DeviceInfo(DeviceInfo::getOSInfo("iPhone OS 7.0.4 iPad3,1", "")).isIOS7Later());
  EXPECT_FALSE(DeviceInfo(DeviceInfo::getOSInfo("iPhone OS 6.1 iPhone", "")).isIOS7Later());
}

TEST(DeviceInfo, TheSharedInstanceReadsThePlatformsFacts) {
  platform::DeviceFactsData d;
  d.osText = "Windows 11";
  platform::DeviceFacts::install(std::make_shared<platform::FixedDeviceFacts>(d));
  DeviceInfo::reload();
  EXPECT_TRUE(DeviceInfo::i().isPC());
  // The shared instance outlives this test, so the facts are removed and read again; Windows 11
  // could otherwise leak into later tests.
  platform::DeviceFacts::install(nullptr);
  DeviceInfo::reload();
}
