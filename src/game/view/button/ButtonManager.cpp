#include "game/view/button/ButtonManager.h"

namespace poker {

ButtonManager::ButtonManager(GameScene& scene, const std::string& /*executeLabel*/, bool /*usePassButton*/,
                             bool /*useCancelButton*/)
    : mScene(scene) {}

ButtonManager::~ButtonManager() = default;

void ButtonManager::recalcLayout() {}

void ButtonManager::reset() {
  mState = STATE_NONE;
}

void ButtonManager::show() {}

void ButtonManager::hide() {
  mState = STATE_NONE;
}

bool ButtonManager::isButtonArea(display::Point /*pt*/) const {
  return false;
}

}  // namespace poker
