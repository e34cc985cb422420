#include "game/AppSceneServices.h"

#include "game/AppAds.h"

namespace poker {

void AppSceneServices::openWebView(SceneBase& scene, const std::string& url, const std::string& title) {
  AppAds::openWebView(scene, url, title);
}

}  // namespace poker
