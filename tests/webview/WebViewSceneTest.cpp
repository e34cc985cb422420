/*
 * Checks the web view scene as the user meets it: pushed over the menu by name, with a header
 * above and the native page below. The expected placement is worked out from the screen size
 * helper, which maps design units to window pixels, and compared with what the fake web view
 * logged. The desktop test leaves the fake out and records the addresses handed to the browser.
 */
#include "game/WebViewScene.h"

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "display/ButtonCustom.h"
#include "display/TextField.h"
#include "game/AppFixture.h"
#include "support/FakeWebView.h"
#include "support/TestDoubles.h"
#include "widgets/webview/WebView.h"

namespace {

constexpr const char* URL = "https://example.com/help";

class WebViewSceneTest : public AppFixture {
 protected:
  // The menu with the web view scene pushed over it, the slide finished.
  std::shared_ptr<poker::WebViewScene> pushWebViewScene() {
    // Failure to reach the menu, or a current scene of another type, gives null, which the tests
    // turn into a fatal assert.
    startApp();
    if (!runToMenu()) return nullptr;
    poker::SceneManager::instance().currentScene()->pushScene(poker::WebViewScene::NAME, std::string(URL));
    harness->wait(0.5);
    return std::dynamic_pointer_cast<poker::WebViewScene>(poker::SceneManager::instance().currentScene());
  }
};

TEST_F(WebViewSceneTest, ShowsItsHeaderAndPlacesThePageBelowIt) {
  testsupport::FakeWebView::Installed fake;
  for (const char* lang : {"ja", "en"}) {
    useLanguage(lang);
    auto scene = pushWebViewScene();
    ASSERT_TRUE(scene) << "registered by name";
    EXPECT_TRUE(scene->header());
    ASSERT_TRUE(scene->backButton() && scene->closeButton());
    EXPECT_EQ(scene->backButton()->text(), poker::_("戻る"));
    EXPECT_EQ(scene->closeButton()->text(), poker::_("閉じる"));
    auto* title = dynamic_cast<display::TextField*>(harness->find("title", scene.get()));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), poker::_("ヘルプ"));
    const auto back = scene->backButton()->getBounds(scene.get());
    const auto close = scene->closeButton()->getBounds(scene.get());
    // The margins mirror each other: Back starts at 3 and Close ends at 317, which is 3 short of
    // 320. The centre at 25 is the middle of the 50 units above the page.
    EXPECT_NEAR(back.x, 3, 0.01);
    EXPECT_NEAR(close.x + close.width, 317, 0.01);
    EXPECT_NEAR(back.y + back.height / 2, 25, 0.01);
    // Checked for both languages, as a longer title must still end before the Close button.
    EXPECT_LT(title->getBounds(scene.get()).x + title->getBounds(scene.get()).width, close.x) << lang;

    EXPECT_EQ(fake.log->calls.front(), std::string("loadURL ") + URL);
    const double scale = poker::MultipleScreenSizeHelper::contentScaleFactor();
    EXPECT_EQ(fake.log->port.y, std::lround(50 * scale));
    EXPECT_EQ(fake.log->port.width, 640);
    const auto& area = poker::MultipleScreenSizeHelper::appScreenRect();
    // The height is the rounded bottom edge minus the top already placed, not a separately rounded
    // height, so rounding cannot leave a gap or overlap at the bottom. An area ending at 960 with
    // the top at 100 would give 860.
    EXPECT_EQ(fake.log->port.height, std::lround(area.y + area.height) - fake.log->port.y)
        << "down to the app area's end";
    EXPECT_TRUE(fake.log->attached);
    TearDown();
    SetUp();
  }
}

// The fitting values are read after the resize because it changes them; a scale taken earlier
// would give the expected port of the old surface.
TEST_F(WebViewSceneTest, ViewportFollowsADisplayResize) {
  testsupport::FakeWebView::Installed fake;
  auto scene = pushWebViewScene();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(harness->runScript("resize 1536 2048\nwait 0.1\n").ok);
  const auto& area = poker::MultipleScreenSizeHelper::appScreenRect();
  const double scale = poker::MultipleScreenSizeHelper::contentScaleFactor();
  const auto page = scene->webView()->getBounds(nullptr);
  EXPECT_EQ(fake.log->port.x, std::lround(area.x + page.x * scale));
  EXPECT_EQ(fake.log->port.y, std::lround(area.y + page.y * scale));
  EXPECT_EQ(fake.log->port.width, std::lround(page.width * scale));
  EXPECT_GT(fake.log->port.width, 640) << "the new surface is wider";
}

// The test keeps its pointer to the first scene after the pop. That holds the object in memory, so
// the later comparisons with the current scene cannot be fooled by a new scene at the same
// address.
TEST_F(WebViewSceneTest, BackStepsTheHistoryCloseAndTheBackKeyPop) {
  testsupport::FakeWebView::Installed fake;
  auto scene = pushWebViewScene();
  ASSERT_TRUE(scene);
  harness->tapOn(*scene->backButton());
  EXPECT_EQ(scene->webView()->location(), URL) << "no history: the page stays";
  fake.log->live->followLink("https://example.com/more");
  harness->tapOn(*scene->backButton());
  EXPECT_EQ(scene->webView()->location(), URL);

  harness->tapOn(*scene->closeButton());
  harness->wait(0.5);
  EXPECT_NE(poker::SceneManager::instance().currentScene(), scene);
  EXPECT_FALSE(fake.log->attached) << "popped: the native view is detached";

  poker::SceneManager::instance().currentScene()->pushScene(poker::WebViewScene::NAME, std::string(URL));
  harness->wait(0.5);
  ASSERT_NE(poker::SceneManager::instance().currentScene(), scene);
  harness->key("back");
  harness->wait(0.5);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u) << "the back key pops it like close";
}

TEST_F(WebViewSceneTest, DesktopHandsTheAddressToTheBrowserOnceAndKeepsItsControls) {
  testsupport::Installed<platform::Browser, testsupport::RecordingBrowser> browser(
      std::make_shared<testsupport::RecordingBrowser>());
  auto scene = pushWebViewScene();
  ASSERT_TRUE(scene);
  // The extra second of frames would expose an address that is handed over again on each update.
  harness->wait(1);
  EXPECT_FALSE(scene->webView()->isSupported());
  EXPECT_EQ(browser->urls(), std::vector<std::string>{URL});
  EXPECT_TRUE(scene->closeButton()->visible());
  // With no embedded page to show, the header still has to offer a way out of the scene.
  harness->tapOn(*scene->closeButton());
  harness->wait(0.5);
  EXPECT_EQ(poker::SceneManager::instance().scenes().size(), 1u);
}

}  // namespace
