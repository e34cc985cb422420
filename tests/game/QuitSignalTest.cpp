// The whole program at the table, ended by SIGINT, SIGTERM or SIGHUP (its
// terminal closed) while its script waits: it stops at once, exits cleanly with
// status 0, says the script was ended by a signal, and the game in progress is saved.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls `done` every 20 ms for up to `limit`.
template <class Done>
bool within(std::chrono::seconds limit, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class QuitSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalTest, EndsTheHeadlessRunAndSavesTheGameInProgress) {
  const char* bin = std::getenv("POKER_BIN_DIR");
  if (!bin || !fs::exists(fs::path(bin) / "poker")) GTEST_SKIP() << "the poker program is not built";
  const fs::path dir =
      fs::temp_directory_path() / ("poker-signal-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // To the table, then waiting far longer than the test (a headless wait
    // runs the virtual clock, about 100,000 s of it a real second), so that
    // only the signal can end the run in time.
    std::ofstream script(dir / "table.script");
    script << "waitText Start 3\nwait 1\ntapText Start\nwaitText \"Betting Round\" 10\ndump "
           << (dir / "at-table.json").string() << "\n";
    for (int i = 0; i < 5000; ++i)
      script << "wait 600\n";
  }
  const std::string poker = (fs::path(bin) / "poker").string();
  const std::string data = (dir / "data").string();
  const std::string scriptPath = (dir / "table.script").string();
  std::vector<const char*> argv{poker.c_str(), "--headless", "--lang",           "en",   "--data-dir",
                                data.c_str(),  "--script",   scriptPath.c_str(), nullptr};
  const std::string errPath = (dir / "stderr").string();
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  ASSERT_EQ(::posix_spawn(&pid, poker.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()), environ), 0);
  ::posix_spawn_file_actions_destroy(&actions);
  const bool atTable = within(60s, [&] { return fs::exists(dir / "at-table.json"); });
  // A moment into the long wait.
  std::this_thread::sleep_for(200ms);
  ::kill(pid, GetParam());
  int status = 0;
  const bool ended = within(5s, [&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
  if (!ended) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(atTable) << "the script did not reach the table";
  ASSERT_TRUE(ended) << "the program did not stop";
  EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal instead of cleanly";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream errFile(errPath);
  const std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(err.find("table.script:"), std::string::npos) << err;
  EXPECT_NE(err.find(": the script was ended by a signal"), std::string::npos) << err;
  std::ifstream saved(dir / "data" / "Save.json");
  const auto record = nlohmann::json::parse(saved, nullptr, false);
  ASSERT_TRUE(record.is_object()) << "no saved game";
  const std::string state = record["save1"].value("mState", "");
  EXPECT_TRUE(state == "wait_betting" || state == "wait_change" || state == "wait_ante") << state;
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP), [](const auto& info) {
  return std::string(info.param == SIGINT ? "SIGINT" : info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
});

}  // namespace
