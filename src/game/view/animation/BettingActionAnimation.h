#pragma once

#include <string>

#include "game/view/animation/AnimationBase.h"

namespace poker {

// One seat's betting move: labels, score, pot and its sound.
class BettingActionAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
  // The sound of a betting action; empty for none.
  [[nodiscard]] static std::string getBettingActionSound(const std::string& action);
};

}  // namespace poker
