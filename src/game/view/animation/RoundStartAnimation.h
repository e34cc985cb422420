#pragma once

#include <memory>

#include "display/TextField.h"
#include "game/view/animation/AnimationBase.h"

namespace poker {

// The round title ("第{0}ラウンド") after a new round.
class RoundStartAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
  void recalcLayout() override;
  [[nodiscard]] const std::shared_ptr<display::TextField>& text();

 private:
  std::shared_ptr<display::TextField> mText;
};

}  // namespace poker
