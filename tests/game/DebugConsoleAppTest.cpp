#include "common/DebugConsole.h"
#include "framework/SceneManager.h"
#include "game/AppFixture.h"
#include "playingcards/EngineConsole.h"

namespace {

// The app as `poker --console` starts it.
class DebugConsoleAppTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    poker::DebugConsole::install(std::make_shared<poker::DebugConsole>(&harness->engine(), 640, 1136, true));
  }
  void TearDown() override {
    poker::DebugConsole::install(nullptr);
    AppFixture::TearDown();
  }
};

TEST_F(DebugConsoleAppTest, CoversTheAppAreaOnEveryResizeAndTakesEscapeOverTheMenu) {
  startApp();
  ASSERT_TRUE(runToMenu());
  auto& console = *poker::CommonApp::console;
  ASSERT_NE(poker::EngineConsole::current(), nullptr) << "engines print their replies on it";
  // 640 x 1136 less the 50-pixel banner strip.
  EXPECT_DOUBLE_EQ(console.width(), 640);
  EXPECT_DOUBLE_EQ(console.height(), 1086);
  ASSERT_TRUE(harness->runScript("resize 640 1000\n").ok);
  EXPECT_DOUBLE_EQ(console.height(), 950);

  const auto menu = poker::SceneManager::instance().currentScene();
  ASSERT_TRUE(harness->runScript("key escape\ntype listR\nkey return\nwait 0.5\n").ok);
  EXPECT_TRUE(console.isActivated());
  EXPECT_EQ(poker::SceneManager::instance().currentScene(), menu) << "Escape is not the back key";
  EXPECT_EQ(console.visibleLines().back(), "> \"listR\"\tcommand is not registered. Type help for more info.");
}

}  // namespace
