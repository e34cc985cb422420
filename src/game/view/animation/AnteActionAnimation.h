#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// Every seat's ante going into the pot.
class AnteActionAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
};

}  // namespace poker
