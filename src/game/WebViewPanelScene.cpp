#include "game/WebViewPanelScene.h"

#include "widgets/webview/WebViewDrawers.h"

namespace poker {

WebViewPanelScene::WebViewPanelScene(std::string url) : mUrl(std::move(url)) {
  setName(NAME);
}

WebViewPanelScene::~WebViewPanelScene() = default;

void WebViewPanelScene::initScene() {
  SceneBase::initScene();
  mDrawers = std::make_shared<WebViewDrawers>(nullptr, mUrl);
  addChild(mDrawers);
}

}  // namespace poker
