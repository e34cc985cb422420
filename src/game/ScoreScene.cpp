/*
 * Opens ScoreDrawers on the screen named by the scene parameter, falling back to
 * ScoreDrawers::SCORE when that parameter is empty.
 */
#include "game/ScoreScene.h"

#include "game/ui/ScoreDrawers.h"

namespace poker {

ScoreScene::ScoreScene(const std::string& sceneParam)
    : DrawersScene(sceneParam.empty() ? ScoreDrawers::SCORE : sceneParam) {
  setName(NAME);
}

ScoreScene::~ScoreScene() = default;

std::shared_ptr<uikit::Drawers> ScoreScene::makeDrawers(const std::string& firstScreen) {
  return std::make_shared<ScoreDrawers>(nullptr, firstScreen);
}

}  // namespace poker
