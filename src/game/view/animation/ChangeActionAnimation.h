#pragma once

#include "game/view/animation/AnimationBase.h"

namespace poker {

// One seat's exchange: the given cards fly to the stock, the drawn ones into their places.
class ChangeActionAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
  static constexpr double MOVE_TIME = 0.5;
  static constexpr double CARD_INTERVAL = 0.11;
};

}  // namespace poker
