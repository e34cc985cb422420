/*
 * Keeps the URL from construction until initScene, which runs the base's set-up first and then
 * adds a drawers panel made for it.
 */
#include "game/WebViewPanelScene.h"

#include "widgets/webview/WebViewDrawers.h"

namespace poker {

WebViewPanelScene::WebViewPanelScene(std::shared_ptr<SceneServices> app, std::string url)
    : SceneBase(std::move(app)), mUrl(std::move(url)) {
  setName(NAME);
}

WebViewPanelScene::~WebViewPanelScene() = default;

void WebViewPanelScene::initScene() {
  SceneBase::initScene();
  mDrawers = std::make_shared<WebViewDrawers>(services(), nullptr, mUrl);
  addChild(mDrawers);
}

}  // namespace poker
