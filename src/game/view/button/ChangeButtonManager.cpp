/*
 * Uses the base button set unchanged apart from the execute label.
 */
#include "game/view/button/ChangeButtonManager.h"

namespace poker {

ChangeButtonManager::ChangeButtonManager(GameScene& scene) : ButtonManager(scene, "交  換") {}

ChangeButtonManager::~ChangeButtonManager() = default;

}  // namespace poker
