#include "game/view/animation/GameEndAnimation.h"

namespace poker {

void GameEndAnimation::execute() {
  end();
}

}  // namespace poker
