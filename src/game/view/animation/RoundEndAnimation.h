#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// The showdown and the next-round button.
class RoundEndAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
};

}  // namespace poker
