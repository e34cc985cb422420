/*
 * Checks how GnomeDesktopPrefs turns the output of command-line tools into a reduce-motion answer,
 * and how runProgram runs such a tool. The preference tests pass in their own Runner, so no real
 * desktop is asked; gdbus, dbus-send and gsettings are tried in that order until one prints a
 * boolean. The sense is turned round: animations "false" means reduce motion is true. The
 * runProgram tests start real programs and need the usual Unix tools.
 */
#include "platform/GnomeDesktopPrefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::GnomeDesktopPrefs;

// The programs a desktop answers with, by program name; a missing one does not run.
struct FakeDesktop {
  std::map<std::string, std::string> answers;
  std::vector<std::string> asked;
  // The runner captures this, so the FakeDesktop must outlive the prefs that use it. A program is
  // noted before its answer is looked up, so that failed attempts show in asked too.
  GnomeDesktopPrefs::Runner runner() {
    return [this](const std::vector<std::string>& argv) -> std::optional<std::string> {
      asked.push_back(argv.at(0));
      const auto it = answers.find(argv.at(0));
      if (it == answers.end()) return std::nullopt;
      return it->second;
    };
  }
};

TEST(GnomeDesktopPrefsTest, ReadsThePortalThenGsettingsAndTheFirstBooleanAnswerWins) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> answers;
    std::optional<bool> reduce;
    std::vector<std::string> asked;
  };
  // A boolean counts only as a whole word: "boolean false" is read, while "falsetto trueish" gives
  // no answer. Output without a boolean, such as "()", sends the search on to the next program,
  // just as a program that does not run does.
  const Case cases[] = {
      {"the portal through gdbus: animations off", {{"gdbus", "(<<false>>,)\n"}}, true, {"gdbus"}},
      {"the portal through gdbus: animations on",
       {{"gdbus", "(<<true>>,)\n"}, {"gsettings", "false\n"}},
       false,
       {"gdbus"}},
      {"the portal through dbus-send",
       {{"dbus-send",
         "method return time=1 sender=:1.4 -> destination=:1.9 serial=7 reply_serial=2\n"
         "   variant       variant          boolean false\n"}},
       true,
       {"gdbus", "dbus-send"}},
      {"no portal: gsettings", {{"gsettings", "false\n"}}, true, {"gdbus", "dbus-send", "gsettings"}},
      {"a portal that answers no boolean",
       {{"gdbus", "()\n"}, {"gsettings", "true\n"}},
       false,
       {"gdbus", "dbus-send", "gsettings"}},
      {"no desktop at all", {}, std::nullopt, {"gdbus", "dbus-send", "gsettings"}},
      {"only words that are not booleans",
       {{"gsettings", "falsetto trueish\n"}},
       std::nullopt,
       {"gdbus", "dbus-send", "gsettings"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDesktop desktop{c.answers, {}};
    GnomeDesktopPrefs prefs(desktop.runner());
    EXPECT_EQ(prefs.reduceMotion(), c.reduce);
    EXPECT_EQ(desktop.asked, c.asked);
    // The second question must run nothing, even where the answer was nullopt: "no desktop at all"
    // stays at three programs asked, not six.
    EXPECT_EQ(prefs.reduceMotion(), c.reduce);
    EXPECT_EQ(desktop.asked.size(), c.asked.size()) << "read once";
  }
}

TEST(GnomeDesktopPrefsTest, TheRealPortalIsAskedForTheGnomeKey) {
  std::vector<std::vector<std::string>> asked;
  GnomeDesktopPrefs prefs([&](const std::vector<std::string>& argv) -> std::optional<std::string> {
    asked.push_back(argv);
    return std::nullopt;
  });
  (void)prefs.reduceMotion();
  // Answering nothing each time drives the prefs through all three commands, so the arguments of
  // each can be checked.
  ASSERT_EQ(asked.size(), 3u);
  for (const auto& argv : asked) {
    const std::string line = ::testing::PrintToString(argv);
    EXPECT_NE(line.find("org.gnome.desktop.interface"), std::string::npos) << line;
    EXPECT_NE(line.find("enable-animations"), std::string::npos) << line;
  }
  EXPECT_NE(::testing::PrintToString(asked[0]).find("org.freedesktop.portal.Settings.Read"), std::string::npos);
}

TEST(RunProgramTest, GivesTheOutputOfAProgramThatSucceedsAndNothingOtherwise) {
  EXPECT_EQ(platform::runProgram({"printf", "(<<%s>>,)", "true"}, 5), "(<<true>>,)");
  EXPECT_EQ(platform::runProgram({"false"}, 5), std::nullopt) << "a failed status";
  EXPECT_EQ(platform::runProgram({"no-such-program-here-at-all"}, 5), std::nullopt);
  EXPECT_EQ(platform::runProgram({}, 5), std::nullopt);
  EXPECT_EQ(platform::runProgram({"sh", "-c", "echo hidden >&2; echo shown"}, 5), "shown\n") << "errors are not read";
}

TEST(RunProgramTest, AProgramThatTakesTooLongIsEndedAndGivesNothing) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(platform::runProgram({"sleep", "30"}, 0.2), std::nullopt);
  // Ten seconds lies well between the 0.2 s limit and the 30 s sleep: a slow machine passes,
  // waiting for the program does not.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "not waited out";
}

}  // namespace
