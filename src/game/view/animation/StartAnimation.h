#pragma once

#include <memory>
#include <string>

#include "display/Rectangle.h"
#include "display/TextField.h"
#include "game/view/animation/AnimationBase.h"
#include "tween/Tween.h"

namespace poker {

// The phase title at the first move of an ante, betting or exchange phase.
class StartAnimation : public AnimationBase {
 public:
  using AnimationBase::AnimationBase;
  void execute() override;
  void recalcLayout() override;
  // The title timeline for any text (the showdown uses it too).
  std::shared_ptr<TimeLineCustom> getTextAnimationTimeLine(const std::string& text);
  [[nodiscard]] const std::shared_ptr<display::TextField>& text();

  // The title texts of the round and phase animations: size 25, yellow, centred.
  [[nodiscard]] static std::shared_ptr<display::TextField> createTitleText(const std::string& name);
  static void placeTitle(display::TextField& text, const std::string& value, const display::Rectangle& area);
  // A title shown now back at its place on the game area.
  static void replaceTitle(display::TextField* text, const display::Rectangle& area);
  [[nodiscard]] static std::shared_ptr<tween::Tween> fade(const std::shared_ptr<display::TextField>& text, double time,
                                                          double alpha);

 private:
  std::shared_ptr<display::TextField> mText;
};

}  // namespace poker
