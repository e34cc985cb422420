/*
 * Shows a web page below a header bar with a back button, a title and a close button. The
 * constructor only stores the URL; initScene builds the whole scene from back to front and loads
 * the page last. The back button steps through the web view's history, while the close button pops
 * the scene.
 */
#include "game/WebViewScene.h"

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "display/Anchor.h"
#include "display/AssetManager.h"
#include "display/ButtonCustom.h"
#include "display/FontRegistry.h"
#include "display/Image.h"
#include "display/Labels.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "display/Texture.h"
#include "framework/SceneServices.h"
#include "uikit/Theme.h"
#include "widgets/ScreenDrawers.h"
#include "widgets/webview/WebView.h"

namespace poker {

namespace {
constexpr double BUTTON_SCALE = 0.7;
constexpr double BUTTON_FONT_SIZE = 14;
constexpr double TITLE_FONT_SIZE = 20;
constexpr std::uint32_t BACKGROUND_COLOR = 0x808080;
}  // namespace

WebViewScene::WebViewScene(std::shared_ptr<SceneServices> app, std::string url)
    : SceneBase(std::move(app)), mUrl(std::move(url)) {
  setName(NAME);
}

WebViewScene::~WebViewScene() = default;

std::shared_ptr<display::ButtonCustom> WebViewScene::makeButton(const std::string& text, double centreX) {
  // A content scale of zero or less would be no use for a texture, so it falls back to 1.
  const double scale =
      MultipleScreenSizeHelper::contentScaleFactor() > 0 ? MultipleScreenSizeHelper::contentScaleFactor() : 1.0;
  auto button = display::ButtonCustom::create(
      display::Texture::solid(BUTTON_WIDTH, BUTTON_HEIGHT * BUTTON_SCALE, 0xFFFFFF, 1, scale), text);
  // Callers must check for null before they use the button.
  if (!button) return nullptr;
  button->setFontName(display::FontRegistry::REGULAR);
  button->setFontSize(BUTTON_FONT_SIZE);
  button->setFontColor(0x000000);
  // A scale of 1 keeps the size while pressed; the darkening on the next line is the feedback
  // instead.
  button->setScaleWhenDown(1);
  button->setIsDownDark(true);
  display::setAnchor(button.get());
  button->setPosition(centreX, BUTTON_HEIGHT / 2);
  addChild(button);
  return button;
}

void WebViewScene::initScene() {
  SceneBase::initScene();
  const double width = MultipleScreenSizeHelper::DESIGN_WIDTH;
  const double height = designHeight();

  auto background = std::make_shared<display::Quad>(width, height, BACKGROUND_COLOR);
  background->setName("background");
  addChild(background);

  const auto skin = services().skinAssets();
  // Without the skin or its texture mHeader stays null, and the buttons and title stand on the
  // plain background.
  if (auto texture = skin ? skin->getTexture("header-background-skin") : nullptr) {
    auto header = std::make_shared<display::Image>(texture);
    header->setName("header");
    header->setWidth(width);
    header->setHeight(BUTTON_HEIGHT);
    addChild(header);
    mHeader = header;
  }

  // The centre is the margin plus half the width: 3 + 35 = 38. The close button mirrors it from
  // the right edge.
  mBackButton = makeButton(_("戻る"), BUTTON_MARGIN + BUTTON_WIDTH / 2);
  if (mBackButton) {
    mBackButton->setName("backButton");
    mBackButton->addEventListener("click", [this](display::Event&) {
      // The web view is made further down, after this listener, so the pointer is checked at the
      // click.
      if (mWebView) mWebView->historyBack();
    });
  }
  mCloseButton = makeButton(_("閉じる"), width - BUTTON_MARGIN - BUTTON_WIDTH / 2);
  if (mCloseButton) {
    mCloseButton->setName("closeButton");
    mCloseButton->addEventListener("click", [this](display::Event&) { popScene(); });
  }

  // The header skin is light: the title takes the kit's title colour, not white, to stay readable.
  auto title = display::createTextField(TITLE_FONT_SIZE, ScreenDrawers::appTheme(skin)->headerTitleColor,
                                        display::FontRegistry::BOLD, false);
  title->setName("title");
  title->setText(_("ヘルプ"));
  display::setAnchor(title.get());
  title->setPosition(width / 2, BUTTON_HEIGHT / 2);
  addChild(title);

  mWebView = std::make_shared<WebView>();
  mWebView->setPosition(0, BUTTON_HEIGHT);
  // The page takes what the bar leaves: a height of 480 gives 430. A screen lower than the bar
  // gives 0, not a negative size.
  mWebView->setSize(width, std::max(0.0, height - BUTTON_HEIGHT));
  addChild(mWebView);
  mWebView->loadURL(mUrl);
}

}  // namespace poker
