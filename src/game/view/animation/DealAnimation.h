#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// The cards of a new round dealt from the stock around the table, then the
// pot shown with the antes it holds.
class DealAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
};

}  // namespace poker
