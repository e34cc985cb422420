/*
 * Builds the setting drawers for the base scene, opened on the screen the parameter names, or on
 * SettingDrawers::SETTING when it is empty.
 */
#include "game/SettingScene.h"

#include "game/ui/SettingDrawers.h"

namespace poker {

SettingScene::SettingScene(std::shared_ptr<SceneServices> app, const std::string& sceneParam)
    : DrawersScene(std::move(app), sceneParam.empty() ? SettingDrawers::SETTING : sceneParam) {
  setName(NAME);
}

SettingScene::~SettingScene() = default;

std::shared_ptr<uikit::Drawers> SettingScene::makeDrawers(const std::string& firstScreen) {
  return std::make_shared<SettingDrawers>(services(), nullptr, firstScreen);
}

}  // namespace poker
