#pragma once

#include <memory>
#include <string>

#include "game/DrawersScene.h"

namespace poker {

// The option scene: the setting and rule screens, opened on the screen the scene parameter names ("Setting" or "Rule").
class SettingScene : public DrawersScene {
 public:
  static constexpr const char* NAME = "SettingScene";

  explicit SettingScene(std::shared_ptr<SceneServices> app, const std::string& sceneParam = "");
  ~SettingScene() override;

 protected:
  [[nodiscard]] std::shared_ptr<uikit::Drawers> makeDrawers(const std::string& firstScreen) override;
};

}  // namespace poker
