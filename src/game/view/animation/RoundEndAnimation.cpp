#include "game/view/animation/RoundEndAnimation.h"

namespace poker {

void RoundEndAnimation::execute() {
  end();
}

}  // namespace poker
