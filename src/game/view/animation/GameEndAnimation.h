#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// The final ranking at the end of a game.
class GameEndAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
};

}  // namespace poker
