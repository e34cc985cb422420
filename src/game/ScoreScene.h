#pragma once

#include <memory>
#include <string>

#include "game/DrawersScene.h"

namespace poker {

// The score scene: the score screen in its container.
class ScoreScene : public DrawersScene {
 public:
  static constexpr const char* NAME = "ScoreScene";

  explicit ScoreScene(std::shared_ptr<SceneServices> app, const std::string& sceneParam = "");
  ~ScoreScene() override;

 protected:
  [[nodiscard]] std::shared_ptr<uikit::Drawers> makeDrawers(const std::string& firstScreen) override;
};

}  // namespace poker
