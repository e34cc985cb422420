#pragma once

#include <memory>

#include "display/Filter.h"
#include "display/Press.h"
#include "display/Sprite.h"
#include "display/TouchEvent.h"

namespace display {

// A container that reacts to a tap like a button (Press): pressed
// when a touch begins on it, cancelled when the touch wanders more than
// DRAG_LIMIT units outside its bounds, released when the touch ends. Events: "mouseDown",
// "mouseOut" (cancel, and just before "click" on release), "click", and
// "triggered", which bubbles. Event data is the `const TouchEvent*`.
class SpriteButton : public Sprite {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr double DRAG_LIMIT = Press::DRAG_LIMIT;

  SpriteButton();
  ~SpriteButton() override;

  [[nodiscard]] double scaleWhenDown() const { return mScaleWhenDown; }
  void setScaleWhenDown(double v) { mScaleWhenDown = v; }
  [[nodiscard]] bool isStopPropagation() const { return mPress.stopPropagation(); }
  void setIsStopPropagation(bool v) { mPress.setStopPropagation(v); }
  [[nodiscard]] bool isDownDark() const { return mIsDownDark; }
  void setIsDownDark(bool v) { mIsDownDark = v; }
  [[nodiscard]] bool useHandCursor() const { return mPress.useHandCursor(); }
  void setUseHandCursor(bool v) { mPress.setUseHandCursor(v); }
  [[nodiscard]] bool isDown() const { return mPress.isDown(); }
  // The hand pointer over it while it takes touches.
  [[nodiscard]] bool showsHandCursor() const override { return mPress.showsHandCursor(); }

  // Scales set from outside are the resting scale a press starts from.
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);

  // The darkening of a pressed button and of the toggle look.
  [[nodiscard]] static const std::shared_ptr<ColorMatrixFilter>& darkFilter();

 protected:
  // Whether touches are taken at all (a disabled button says no).
  [[nodiscard]] virtual bool acceptsTouches() const { return true; }
  virtual void showPressed();
  // Back to the resting look.
  virtual void resetPress();
  virtual void sendReleaseEvents(const TouchEvent& e);

  Press mPress;
  double mScaleWhenDown = 1;
  bool mIsDownDark = false;
  double mOrigScaleX = 1;
  double mOrigScaleY = 1;
};

}  // namespace display
