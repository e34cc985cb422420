/*
 * Supplies the single web screen for the drawers, built with the given address and the current
 * theme when the base class calls addScreens() during initialisation.
 */
#include "widgets/webview/WebViewDrawers.h"

#include "widgets/webview/WebViewScreen.h"

namespace poker {

WebViewDrawers::WebViewDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content,
                               std::string url)
    : ScreenDrawers(app, std::move(content), WEB, WEB), mUrl(std::move(url)) {
  setName("WebViewDrawers");
}

WebViewDrawers::~WebViewDrawers() = default;

void WebViewDrawers::addScreens(uikit::ScreenNavigator& navigator) {
  navigator.addScreen(WEB, {std::make_shared<WebViewScreen>(mUrl, themePtr()), {}});
}

}  // namespace poker
