/*
 * Drives the debug console inside the running app by scripted keys. The fixture installs one
 * shared console over the harness engine, and the tests open it with Escape, type a command and
 * compare the printed text. They follow a command line from the menu, where nothing takes it, to
 * the table, whose engine answers it, and back again.
 */
#include "console/DebugConsole.h"
#include "framework/SceneBase.h"
#include "framework/SceneManager.h"
#include "game/AppFixture.h"
#include "game/MenuScene.h"
#include "playingcards/EngineConsole.h"

namespace {

// The app as `poker --console` starts it.
class DebugConsoleAppTest : public AppFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first because the console is built on its harness engine.
    AppFixture::SetUp();
    console = std::make_shared<poker::DebugConsole>(&harness->engine(), 640, 1136, true);
    poker::DebugConsole::install(console);
  }
  void TearDown() override {
    // The console is uninstalled while the engine it was built on still exists.
    poker::DebugConsole::install(nullptr);
    AppFixture::TearDown();
  }
  void tapMenuItem(const std::string& name) {
    harness->wait(0.6);
    const auto item = poker::SceneManager::instance().currentScene()->element(name);
    // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
    ASSERT_TRUE(item) << name;
    harness->tapOn(*item);
    harness->wait(1.5);
  }
};

TEST_F(DebugConsoleAppTest, CoversTheAppAreaOnEveryResizeAndTakesEscapeOverTheMenu) {
  startApp();
  ASSERT_TRUE(runToMenu());
  ASSERT_NE(poker::EngineConsole::current(), nullptr) << "engines print their replies on it";
  // 640 x 1136 less the 50-pixel banner strip.
  EXPECT_DOUBLE_EQ(console->width(), 640);
  EXPECT_DOUBLE_EQ(console->height(), 1086);
  // 1000 less the 50-pixel strip gives 950.
  ASSERT_TRUE(harness->runScript("resize 640 1000\n").ok);
  EXPECT_DOUBLE_EQ(console->height(), 950);

  const auto menu = poker::SceneManager::instance().currentScene();
  ASSERT_TRUE(harness->runScript("key escape\ntype listR\nkey return\nwait 0.5\n").ok);
  EXPECT_TRUE(console->isActivated());
  EXPECT_EQ(poker::SceneManager::instance().currentScene(), menu) << "Escape is not the back key";
  EXPECT_EQ(console->visibleLines().back(), "> \"listR\"\tcommand is not registered. Type help for more info.");
}

TEST_F(DebugConsoleAppTest, TheTableHandsOtherLinesToItsEngineUntilItIsReplaced) {
  startApp();
  ASSERT_TRUE(runToMenu());
  tapMenuItem("startButtonMC");
  ASSERT_TRUE(harness->runScript("wait 2\nkey escape\ntype listR\nkey return\n").ok);
  EXPECT_NE(console->getOutput().find("\n> listR \n[e] nR:10\n"), std::string::npos) << console->getOutput();

  // The console is still open from the script above, so the first Escape closes it and lets the
  // back key reach the table.
  ASSERT_TRUE(harness->runScript("key escape\nkey back\nwait 1.5\nkey escape\ntype listR\nkey return\n").ok);
  ASSERT_TRUE(std::dynamic_pointer_cast<poker::MenuScene>(poker::SceneManager::instance().currentScene()));
  EXPECT_EQ(console->visibleLines().back(), "> \"listR\"\tcommand is not registered. Type help for more info.");
}

TEST_F(DebugConsoleAppTest, OptionScreensPrintTheRepliesOfTheirCommands) {
  startApp();
  ASSERT_TRUE(runToMenu());
  tapMenuItem("settingButtonMC");
  const std::string out = console->getOutput();
  EXPECT_NE(out.find("\n[e] Get Setting: gSpeed:100\n"), std::string::npos) << out;
}

}  // namespace
