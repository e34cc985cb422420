/*
 * Checks the operating system text that SdlDeviceFacts builds from platform name, version and
 * model.
 */
#include <gtest/gtest.h>

#include "platform/SdlDeviceFacts.h"

TEST(SdlDeviceFacts, OsTextPerPlatform) {
  using platform::SdlDeviceFacts;
  // On iOS the major number drops by 6, so 13.0.0 reads 7.0 and 22.4.0 reads 16.4.
  EXPECT_EQ(SdlDeviceFacts::osText("iOS", "13.0.0", "iPad3,1"), "iPhone OS 7.0 iPad3,1");
  EXPECT_EQ(SdlDeviceFacts::osText("iOS", "22.4.0", "iPhone15,2"), "iPhone OS 16.4 iPhone15,2");
  EXPECT_EQ(SdlDeviceFacts::osText("iOS", "", "iPod9,1"), "iPhone OS iPod9,1");
  EXPECT_EQ(SdlDeviceFacts::osText("Linux", "6.1.0", "x86_64"), "Linux 6.1.0");
  EXPECT_EQ(SdlDeviceFacts::osText("Windows", "", ""), "Windows");
  // What the app runs on here reads as some text.
  EXPECT_FALSE(SdlDeviceFacts().facts().osText.empty());
}
