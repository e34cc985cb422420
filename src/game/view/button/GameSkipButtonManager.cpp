/*
 * Passes false for both optional buttons, so mPassButton and mCancelButton stay null and only the
 * execute button exists.
 */
#include "game/view/button/GameSkipButtonManager.h"

namespace poker {

GameSkipButtonManager::GameSkipButtonManager(GameScene& scene) : ButtonManager(scene, "スキップ", false, false) {}

GameSkipButtonManager::~GameSkipButtonManager() = default;

void GameSkipButtonManager::showPopup() {}

void GameSkipButtonManager::hidePopup() {}

}  // namespace poker
