#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// Runs the scene's game-skip check after every move and ends at once.
class RoundSkipAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
};

}  // namespace poker
