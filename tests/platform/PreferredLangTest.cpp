/*
 * Checks which language preferredLanguage picks from an explicit choice, the three locale
 * variables and the platform's facts. The test changes state of the whole process, so LocaleEnv
 * puts the variables back and the test itself takes its device facts out again at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/DeviceFacts.h"
#include "platform/core/Locale.h"

namespace {
// The locale variables of the test process, cleared and given back.
struct LocaleEnv {
  static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  bool had[3] = {};
  LocaleEnv() {
    for (int i = 0; i < 3; ++i) {
      // The value is copied before unsetenv, which may make getenv's pointer invalid. A variable
      // set to "" still counts as set, which is why had and not the saved text decides what the
      // destructor does.
      if (const char* v = std::getenv(NAMES[i])) {
        had[i] = true;
        saved[i] = v;
      }
      unsetenv(NAMES[i]);
    }
  }
  ~LocaleEnv() {
    for (int i = 0; i < 3; ++i) {
      if (had[i]) {
        setenv(NAMES[i], saved[i].c_str(), 1);
      } else {
        unsetenv(NAMES[i]);
      }
    }
  }
};
}  // namespace

// The environment's locale comes before the platform's preferred language,
// and a locale that names no language is English.
TEST(PreferredLang, TheEnvironmentComesBeforeThePlatformsPreferredLanguage) {
  LocaleEnv env;
  platform::DeviceFactsData facts;
  facts.language = "ja";
  platform::DeviceFacts::install(std::make_shared<platform::FixedDeviceFacts>(facts));
  struct Case {
    const char* chosen;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // LC_ALL beats LC_MESSAGES, which beats LANG, and only the language part is kept: "fr_FR" gives
  // "fr". "POSIX" in LC_ALL ends the search at "en" although LANG names Japanese.
  const Case cases[] = {
      {"", nullptr, nullptr, nullptr, "ja"},  // nothing set: the platform's
      {"", nullptr, nullptr, "en_US.UTF-8", "en"}, {"", nullptr, nullptr, "C", "en"},
      {"", "POSIX", nullptr, "ja_JP.UTF-8", "en"}, {"", nullptr, "C.UTF-8", nullptr, "en"},
      {"", nullptr, "fr_FR", "ja_JP.UTF-8", "fr"}, {"", "ja_JP.UTF-8", "en_GB", "en_US", "ja"},
      {"ja-JP", nullptr, nullptr, "en_US", "ja"},  // --lang first of all
      {"EN", nullptr, nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + "/" + (c.lcAll ? c.lcAll : "-") + "/" + (c.lcMessages ? c.lcMessages : "-") +
                 "/" + (c.lang ? c.lang : "-"));
    // In the order of LocaleEnv::NAMES, since both are indexed together below.
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(LocaleEnv::NAMES[i], values[i], 1);
      } else {
        // Without this a value from the case before would leak into this one.
        unsetenv(LocaleEnv::NAMES[i]);
      }
    }
    EXPECT_EQ(platform::preferredLanguage(c.chosen), c.expected);
  }
  platform::DeviceFacts::install(nullptr);
}
