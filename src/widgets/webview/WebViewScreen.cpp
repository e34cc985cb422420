/*
 * Shows a web page in a panel with a close and a back button. initialize() builds the header
 * buttons and starts loading at once, but the web view keeps its zero size until a timer sets
 * mPlaced and invalidates the screen; from then on layout() fits it to the content area.
 */
#include "widgets/webview/WebViewScreen.h"

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "display/Quad.h"
#include "framework/SceneBase.h"
#include "platform/core/Timers.h"
#include "uikit/Button.h"
#include "uikit/Header.h"
#include "widgets/ScreenDrawers.h"
#include "widgets/webview/WebView.h"

namespace poker {

WebViewScreen::WebViewScreen(std::string url, std::shared_ptr<const uikit::Theme> theme)
    : uikit::PanelScreen(std::move(theme)), mUrl(std::move(url)) {
  setName("WebViewScreen");
}

WebViewScreen::~WebViewScreen() = default;

void WebViewScreen::initialize() {
  uikit::PanelScreen::initialize();
  setTitle("");
  mCloseButton = std::make_shared<uikit::Button>(_("閉じる"), uikit::ButtonStyle::PLAIN, themePtr());
  mCloseButton->setName("closeButton");
  mCloseButton->addEventListener(uikit::Button::CLICK, [this](display::Event&) { close(); });
  mBackButton = std::make_shared<uikit::Button>(_("戻る"), uikit::ButtonStyle::BACK, themePtr());
  mBackButton->setName("backButton");
  // historyBack() checks for history itself, so a tap on the first page does nothing.
  mBackButton->addEventListener(uikit::Button::CLICK, [this](display::Event&) {
    if (mWebView) mWebView->historyBack();
  });
  header()->setRightItem(mCloseButton);
  header()->setLeftItem(mBackButton);

  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  const auto& area = MultipleScreenSizeHelper::appScreenRect();
  // The app area is in pixels and the quad in stage units: 1280 pixels at scale 2 give 640. The
  // check avoids dividing by zero.
  const double height = scale > 0 ? area.height / scale : 0;
  auto mark = std::make_shared<display::Quad>(MultipleScreenSizeHelper::DESIGN_WIDTH, height, CONTENT_MARK_COLOR);
  mark->setName("contentMark");
  addContent(mark);

  mWebView = std::make_shared<WebView>();
  mWebView->loadURL(mUrl);
  content()->addChild(mWebView);
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  // The screen may be gone, or its web view disposed, by the time this fires; the weak reference
  // and the nativeView() test cover both.
  platform::Timers::current().after(PLACE_DELAY_MS, [weak] {
    auto screen = std::dynamic_pointer_cast<WebViewScreen>(weak.lock());
    if (!screen || !screen->mWebView || !screen->mWebView->nativeView()) return;
    screen->mPlaced = true;
    screen->invalidate();
  });
}

void WebViewScreen::layout() {
  uikit::PanelScreen::layout();
  // Layouts that run before the delay is over leave the web view unsized.
  if (!mPlaced || !mWebView) return;
  const display::Rectangle area = contentBounds();
  mWebView->setPosition(0, 0);
  mWebView->setSize(area.width, area.height);
}

void WebViewScreen::close() {
  // Outside a scene hostScene() returns nullptr and the tap has no effect.
  if (SceneBase* scene = ScreenDrawers::hostScene(*this)) scene->popScene();
}

}  // namespace poker
