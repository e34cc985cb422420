#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace poker::test {

namespace fs = std::filesystem;

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

inline std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the built poker-cli with piped input, as a user at a terminal would, in
// a scratch folder of its own per test.
class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("POKER_BIN_DIR");
    ASSERT_NE(bin, nullptr) << "POKER_BIN_DIR is not set";
    mCli = fs::path(bin) / "poker-cli";
    ASSERT_TRUE(fs::exists(mCli)) << mCli;
    mDir = fs::temp_directory_path() / ("poker-cli-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mDir);
    fs::create_directories(mDir);
  }
  void TearDown() override { fs::remove_all(mDir); }

  // `env` is put before the command; the locale and data-dir variables of the
  // caller are cleared so that only what a test names counts.
  // `inputDelay`: seconds before the input arrives (the program is started at once).
  CliRun run(const std::string& args, const std::string& input = "", const std::string& env = "",
             double inputDelay = 0) {
    const fs::path in = mDir / "stdin";
    const fs::path out = mDir / "stdout";
    const fs::path err = mDir / "stderr";
    {
      std::ofstream file(in, std::ios::binary | std::ios::trunc);
      file << input;
    }
    const std::string source = inputDelay > 0
                                   ? "(sleep " + std::to_string(inputDelay) + "; cat " + quoted(in.string()) + ") | "
                                   : std::string();
    const std::string command = source + "env -u LC_ALL -u LC_MESSAGES -u LANG -u POKER_DATA_DIR " + env +
                                " timeout 300 " + quoted(mCli.string()) + " " + args +
                                (inputDelay > 0 ? std::string() : " < " + quoted(in.string())) + " > " +
                                quoted(out.string()) + " 2> " + quoted(err.string());
    const int status = std::system(command.c_str());
    CliRun result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
  }

  fs::path mCli;
  fs::path mDir;
};

}  // namespace poker::test
