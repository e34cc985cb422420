#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"

// A run of the built programs in a fresh data folder for each seat count (the
// test's parameter), driven by one of the scripts in tests/game/scripts/.
class SeatScriptFixture : public ::testing::TestWithParam<int> {
 protected:
  SeatScriptFixture(const char* scriptFile, const char* folderPrefix)
      : mScriptFile(scriptFile), mPrefix(folderPrefix) {}
  void SetUp() override {
    namespace fs = std::filesystem;
    const char* bin = std::getenv("POKER_BIN_DIR");
    const char* source = std::getenv("POKER_SOURCE_DIR");
    if (!bin || !source || !fs::exists(fs::path(bin) / "poker")) GTEST_SKIP() << "the poker program is not built";
    binDir = bin;
    script = fs::path(source) / "tests/game/scripts" / mScriptFile;
    std::ostringstream name;
    name << mPrefix << ::getpid() << '-' << GetParam();
    dir = fs::temp_directory_path() / name.str();
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  int run(const std::string& line) const { return testsupport::runShell(dir, line); }

  std::filesystem::path binDir, script, dir;

 private:
  const char* mScriptFile;
  const char* mPrefix;
};
