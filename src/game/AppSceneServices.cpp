#include "game/AppSceneServices.h"

#include "Translate.h"
#include "common/CommonApp.h"
#include "common/CommonDisplay.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "framework/SceneBase.h"
#include "game/AppAds.h"
#include "playingcards/util/WebLinks.h"

namespace poker {

const std::string& AppSceneServices::lang() const {
  return CommonApp::lang();
}

std::shared_ptr<display::Texture> AppSceneServices::findTexture(const std::string& name) const {
  auto store = CommonDisplay::mainAssets;
  return store ? store->findTexture(name) : nullptr;
}

bool AppSceneServices::picturesReady() const {
  const auto& store = CommonDisplay::mainAssets;
  return !store || store->atlasesReady();
}

void AppSceneServices::whenPicturesReady(std::function<void(double)> onProgress) {
  const auto& store = CommonDisplay::mainAssets;
  if (store) {
    store->prepareAtlases({}, std::move(onProgress));
  } else if (onProgress) {
    onProgress(1);
  }
}

void AppSceneServices::playSound(const std::string& name, double volume) {
  SoundManager::play(name, volume, SoundManager::TAG_SYSTEM);
}

double AppSceneServices::designWidth() const {
  return MultipleScreenSizeHelper::DESIGN_WIDTH;
}

double AppSceneServices::designHeight() const {
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  if (scale <= 0) return 0;
  return MultipleScreenSizeHelper::appScreenRect().height / scale;
}

void AppSceneServices::openWebView(SceneBase& scene, const std::string& url, const std::string& title) {
  AppAds::openWebView(scene, url, title);
}

void AppSceneServices::openHelp(SceneBase& scene, const std::string& url) {
  scene.openWebView(url.empty() ? std::string(WebLinks::MAKER_SITE) : url, _("ヘルプ"));
}

}  // namespace poker
