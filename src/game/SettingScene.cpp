/*
 * Opens SettingDrawers on the screen named by the scene parameter, falling back to
 * SettingDrawers::SETTING when that parameter is empty.
 */
#include "game/SettingScene.h"

#include "game/ui/SettingDrawers.h"

namespace poker {

SettingScene::SettingScene(const std::string& sceneParam)
    : DrawersScene(sceneParam.empty() ? SettingDrawers::SETTING : sceneParam) {
  setName(NAME);
}

SettingScene::~SettingScene() = default;

std::shared_ptr<uikit::Drawers> SettingScene::makeDrawers(const std::string& firstScreen) {
  return std::make_shared<SettingDrawers>(nullptr, firstScreen);
}

}  // namespace poker
