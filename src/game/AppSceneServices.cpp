/*
 * Answers the scenes' requests from the objects the app's set-up has put in. Each of those may be
 * absent, before it is set or after release(), so the requests that need one check for it first.
 * Sizes come from the screen helper in design units, and web pages go on to AppAds.
 */
#include "game/AppSceneServices.h"

#include <string_view>

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/admediation/AdMediation.h"
#include "common/admediation/MyAdConfig.h"
#include "console/DebugConsole.h"
#include "display/AssetManager.h"
#include "framework/SceneBase.h"
#include "game/AppAds.h"
#include "playingcards/util/WebLinks.h"

namespace poker {

AppSceneServices::AppSceneServices(std::string lang) : mLang(std::move(lang)) {}

AppSceneServices::~AppSceneServices() = default;

// Searches the main store only; without one the result is null.
std::shared_ptr<display::Texture> AppSceneServices::findTexture(const std::string& name) const {
  return mMainAssets ? mMainAssets->findTexture(name) : nullptr;
}

// The scenes' tap sound is one the asset generator makes.
static_assert(std::string_view(SceneBase::DEFAULT_SOUND) == sounds::kachi03);

void AppSceneServices::playSound(const std::string& name, double volume) {
  SoundManager::play(name, volume, SoundManager::TAG_SYSTEM);
}

double AppSceneServices::designWidth() const {
  return MultipleScreenSizeHelper::DESIGN_WIDTH;
}

// The width is fixed but the height follows the screen: 1920 pixels at a scale of 3 give 640. It
// is 0 while the scale isn't known.
double AppSceneServices::designHeight() const {
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  if (scale <= 0) return 0;
  return MultipleScreenSizeHelper::appScreenRect().height / scale;
}

void AppSceneServices::openWebView(SceneBase& scene, const std::string& url, const std::string& title) {
  if (mAdMediation) AppAds::openWebView(*mAdMediation, scene, url, title);
}

// Goes through the scene's own openWebView, so the scene takes part in how the page opens.
void AppSceneServices::openHelp(SceneBase& scene, const std::string& url) {
  scene.openWebView(url.empty() ? std::string(WebLinks::MAKER_SITE) : url, _("ヘルプ"));
}

void AppSceneServices::setConsole(std::shared_ptr<DebugConsole> console) {
  mConsole = std::move(console);
}

void AppSceneServices::setAds(std::shared_ptr<AdMediation> mediation, std::shared_ptr<MyAdConfig> promotions) {
  mAdMediation = std::move(mediation);
  mMyAdConfig = std::move(promotions);
}

void AppSceneServices::release() {
  mMainAssets.reset();
  mSkinAssets.reset();
  // The engine isn't owned, so the pointer is only cleared. The language stays readable
  // afterwards.
  mEngine = nullptr;
  mConsole.reset();
  mAdMediation.reset();
  mMyAdConfig.reset();
}

}  // namespace poker
