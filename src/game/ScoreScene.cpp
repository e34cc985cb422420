/*
 * Builds the score drawers for the base scene, opened on the screen the parameter names, or on
 * ScoreDrawers::SCORE when it is empty.
 */
#include "game/ScoreScene.h"

#include "game/ui/ScoreDrawers.h"

namespace poker {

ScoreScene::ScoreScene(std::shared_ptr<SceneServices> app, const std::string& sceneParam)
    : DrawersScene(std::move(app), sceneParam.empty() ? ScoreDrawers::SCORE : sceneParam) {
  setName(NAME);
}

ScoreScene::~ScoreScene() = default;

std::shared_ptr<uikit::Drawers> ScoreScene::makeDrawers(const std::string& firstScreen) {
  return std::make_shared<ScoreDrawers>(services(), nullptr, firstScreen);
}

}  // namespace poker
