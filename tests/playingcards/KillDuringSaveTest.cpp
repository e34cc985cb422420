// A program killed at any moment of its writes leaves every record readable.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/Records.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/StoreTestSupport.h"

namespace poker {
namespace {

namespace fs = std::filesystem;
using Found = platform::Records::Found;

JsonCmd send(PokerGameEngine& engine, const std::string& name, const nlohmann::json& params = nullptr) {
  JsonCmd cmd = JsonCmd::create(name, params);
  engine.recvCmd(cmd);
  return cmd;
}

// The child: a game in progress, then statistics, rules and the game saved
// over and over until it is killed.
[[noreturn]] void saveForever(const fs::path& dir, int ready) {
  ::alarm(20);  // never outlives a parent that failed to kill it
  // The records go in before the reload, because the stores are read from whatever records are
  // installed.
  platform::Records::install(std::make_shared<platform::FileRecords>(dir.string()));
  test::FreshStores::reloadStores();
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(3));
  PokerGameEngine engine;
  send(engine, "init");
  send(engine, "new_game", nlohmann::json::array({5}));
  send(engine, "new_round", nlohmann::json::array({77}));
  send(engine, "ante");
  (void)!::write(ready, "r", 1);
  // The counter changes the values on each pass, so there is something new to write: ROUND_NUM is
  // 2 at n = 1, 30 at n = 29 and 1 at n = 30. Replies are ignored, so a betting command that no
  // longer fits the state does not stop the saving.
  for (int n = 1;; ++n) {
    Score::i().set(Score::TOTAL_SCORE, n);
    Rule::i().set(Rule::ROUND_NUM, 1 + n % 30);
    Setting::i().set(Setting::GAME_SPEED, 100 + n % 200);
    send(engine, "ba");
    send(engine, "save");
  }
}

TEST(KillDuringSave, EveryRecordParsesAndTheGameLoadsAfterAKillAtAnyMoment) {
  GetText::i().init("ja");
  const fs::path dir = fs::temp_directory_path() / ("poker-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    // Every record written once, so that each must be found after every kill.
    platform::Records::install(std::make_shared<platform::FileRecords>(dir.string()));
    test::FreshStores::reloadStores();
    PokerGameEngine engine;
    send(engine, "init");
    send(engine, "new_game", nlohmann::json::array({5}));
    send(engine, "new_round", nlohmann::json::array({77}));
    ASSERT_TRUE(send(engine, "save").result);
    ASSERT_TRUE(Setting::i().set(Setting::GAME_SPEED, 99));
    platform::Records::install(nullptr);
  }
  // The delays follow from the seed, but where a kill lands still depends on scheduling.
  std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
  constexpr int KILLS = 300;
  int killedWhileRunning = 0;
  for (int kill = 0; kill < KILLS; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The forked child must not return into the test runner, or it would run the remaining tests a
    // second time; saveForever has no way back.
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(dir, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char c = 0;
    // Waits for the byte the child writes once its game is set up. The parent has closed its own
    // write end, so a child that dies earlier gives end of file and started becomes false, where
    // the read would otherwise hang.
    const bool started = ::read(pipeFds[0], &c, 1) == 1;
    ::close(pipeFds[0]);
    // A pause of 0 to 7999 microseconds lets the kill fall on different points of the loop.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is reaped before anything else is asserted, so nothing writes to the directory
    // while the records are read back.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the child did not start";
    // Counts only children that SIGKILL ended. One that crashed or was stopped by its alarm has
    // another status and makes the final comparison with KILLS fail.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedWhileRunning;

    // A restart: every record is there and parses, and the game loads.
    auto records = std::make_shared<platform::FileRecords>(dir.string());
    platform::Records::install(records);
    for (const char* name : {"Rule", "Setting", "Score", "Save"}) {
      ASSERT_EQ(records->readRecord(name).found, Found::Stored) << name << " after kill " << kill;
    }
    test::FreshStores::reloadStores();
    PokerGameEngine engine;
    ASSERT_TRUE(send(engine, "init").result);
    ASSERT_TRUE(send(engine, "load").result) << "after kill " << kill;
    platform::Records::install(nullptr);
  }
  EXPECT_EQ(killedWhileRunning, KILLS);
  std::size_t leftovers = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    leftovers += entry.path().filename().string().find(".json.") != std::string::npos;
  EXPECT_EQ(leftovers, 0u) << "no temporary file outlives a restart, nothing was moved aside";
  platform::UniformRandom::install(nullptr);
  test::FreshStores::reloadStores();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace poker
