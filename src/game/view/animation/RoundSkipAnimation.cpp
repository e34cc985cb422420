/*
 * Calls the scene synchronously and ends without building a timeline.
 */
#include "game/view/animation/RoundSkipAnimation.h"

#include "game/GameScene.h"

namespace poker {

void RoundSkipAnimation::execute() {
  gameScene().showoGameSkipButton();
  end();
}

}  // namespace poker
