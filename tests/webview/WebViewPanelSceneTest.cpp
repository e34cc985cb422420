/*
 * Runs the app to its menu, pushes the web view panel scene by name with an address, and checks
 * the screen inside it. With the fake web view installed, the tests read the native calls and
 * placement from its log; the desktop test installs a recording browser instead. Either double has
 * to be in place before the push, because the scene sets up its web view then.
 */
#include "game/WebViewPanelScene.h"

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "game/AppFixture.h"
#include "support/FakeWebView.h"
#include "support/TestDoubles.h"
#include "uikit/Button.h"
#include "uikit/Header.h"
#include "widgets/webview/WebView.h"
#include "widgets/webview/WebViewDrawers.h"
#include "widgets/webview/WebViewScreen.h"

namespace {

constexpr const char* URL = "https://example.com/page";

class WebViewPanelSceneTest : public AppFixture {
 protected:
  // Returns null when the menu, the scene or its navigator is not reached, since a gtest ASSERT
  // cannot be used in a function that returns a value; callers assert on the result. It also fills
  // the scene member.
  std::shared_ptr<poker::WebViewScreen> pushPanel() {
    startApp();
    if (!runToMenu()) return nullptr;
    poker::SceneManager::instance().currentScene()->pushScene(poker::WebViewPanelScene::NAME, std::string(URL));
    harness->wait(0.5);
    scene = std::dynamic_pointer_cast<poker::WebViewPanelScene>(poker::SceneManager::instance().currentScene());
    if (!scene || !scene->drawers() || !scene->drawers()->navigator()) return nullptr;
    return std::dynamic_pointer_cast<poker::WebViewScreen>(scene->drawers()->navigator()->activeScreen());
  }
  std::shared_ptr<poker::WebViewPanelScene> scene;
};

TEST_F(WebViewPanelSceneTest, ShowsThePageInThePanelBelowItsHeader) {
  testsupport::FakeWebView::Installed fake;
  for (const char* lang : {"ja", "en"}) {
    SCOPED_TRACE(lang);
    useLanguage(lang);
    auto screen = pushPanel();
    ASSERT_TRUE(screen) << "registered by name, its one screen shown";
    EXPECT_EQ(scene->drawers()->navigator()->activeScreenID(), "Web");
    EXPECT_EQ(screen->closeButton()->label(), poker::_("閉じる"));
    EXPECT_EQ(screen->backButton()->label(), poker::_("戻る"));
    EXPECT_EQ(screen->header()->title(), "");
    EXPECT_EQ(fake.log->calls.front(), std::string("loadURL ") + URL);
    harness->wait(0.6);
    const double scale = poker::MultipleScreenSizeHelper::contentScaleFactor();
    const auto content = screen->content()->getBounds(nullptr);
    EXPECT_EQ(fake.log->port.y, std::lround(content.y * scale)) << "placed at the content area's origin";
    EXPECT_GT(fake.log->port.height, 0);
    EXPECT_TRUE(fake.log->attached);
    // Restarts the whole app, so the next language builds its scene from scratch.
    TearDown();
    SetUp();
  }
}

// The first Back tap has no history and leaves the address alone; after a followed link the same
// tap returns to the first page. One remaining scene shows that the panel was popped.
TEST_F(WebViewPanelSceneTest, BackWithoutHistoryDoesNothingCloseAndTheBackKeyPop) {
  testsupport::FakeWebView::Installed fake;
  auto screen = pushPanel();
  ASSERT_TRUE(screen);
  harness->tapOn(*screen->backButton());
  EXPECT_EQ(screen->webView()->location(), URL);
  fake.log->live->followLink("https://example.com/next");
  harness->tapOn(*screen->backButton());
  EXPECT_EQ(screen->webView()->location(), URL);
  harness->tapOn(*screen->closeButton());
  harness->wait(0.5);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u);
  EXPECT_FALSE(fake.log->attached);

  poker::SceneManager::instance().currentScene()->pushScene(poker::WebViewPanelScene::NAME, std::string(URL));
  harness->wait(0.5);
  harness->key("back");
  harness->wait(0.5);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u);
}

TEST_F(WebViewPanelSceneTest, DesktopHandsTheAddressToTheBrowserOnce) {
  testsupport::Installed<platform::Browser, testsupport::RecordingBrowser> browser(
      std::make_shared<testsupport::RecordingBrowser>());
  auto screen = pushPanel();
  ASSERT_TRUE(screen);
  // Gives the scene many more frames, in which a repeated hand-over would show up as a second
  // entry.
  harness->wait(1);
  EXPECT_EQ(browser->urls(), std::vector<std::string>{URL});
  EXPECT_TRUE(screen->closeButton()->visible());
}

}  // namespace
