/*
 * Turns raw touches into press, cancel and click events. onTouch() tracks one press from BEGAN to
 * ENDED, while showPressed() and resetPress() switch the look and sendReleaseEvents() reports the
 * click. The scale setters and showPressed() share the stored resting scale, which resetPress()
 * restores.
 */
#include "common/ui/SpriteButtonCustom.h"

#include "display/Stage.h"

namespace poker {

SpriteButtonCustom::SpriteButtonCustom() {
  addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    if (auto* t = e.as<display::TouchEvent>()) onTouch(*t);
  });
}

SpriteButtonCustom::~SpriteButtonCustom() = default;

// One filter instance serves all buttons, so resetPress() can recognise it by pointer.
const std::shared_ptr<display::ColorMatrixFilter>& SpriteButtonCustom::darkFilter() {
  static const auto filter = std::make_shared<display::ColorMatrixFilter>(-0.3);
  return filter;
}

bool SpriteButtonCustom::showsHandCursor() const {
  return mUseHandCursor && touchable() && acceptsTouches();
}

void SpriteButtonCustom::setScaleX(double v) {
  mOrigScaleX = v;
  display::Sprite::setScaleX(v);
}

void SpriteButtonCustom::setScaleY(double v) {
  mOrigScaleY = v;
  display::Sprite::setScaleY(v);
}

void SpriteButtonCustom::setScale(double v) {
  mOrigScaleX = mOrigScaleY = v;
  display::Sprite::setScale(v);
}

void SpriteButtonCustom::showPressed() {
  if (mIsDownDark) setFilter(darkFilter());
  // Outside changes made while resting (tweens included) are the resting scale.
  mOrigScaleX = scaleX();
  mOrigScaleY = scaleY();
  // The base class setter is called so that the pressed scale does not overwrite the resting one:
  // 1.5 pressed at 0.9 shows 1.35 and returns to 1.5.
  display::Sprite::setScaleX(mOrigScaleX * mScaleWhenDown);
  display::Sprite::setScaleY(mOrigScaleY * mScaleWhenDown);
}

void SpriteButtonCustom::resetPress() {
  // A filter that someone else set during the press is left in place.
  if (mIsDownDark && filter() == darkFilter()) setFilter(nullptr);
  display::Sprite::setScaleX(mOrigScaleX);
  display::Sprite::setScaleY(mOrigScaleY);
}

void SpriteButtonCustom::sendReleaseEvents(const display::TouchEvent& e) {
  dispatchEventWith(MOUSE_OUT, false, &e);
  dispatchEventWith(CLICK, false, &e);
  dispatchEventWith(display::Event::TRIGGERED, true);
}

void SpriteButtonCustom::onTouch(display::TouchEvent& e) {
  const display::Touch* touch = e.getTouch(this);
  if (!acceptsTouches()) return;
  if (!touchable() || !touch) return;
  // Kept alive: a listener may remove or drop this button.
  auto self = weak_from_this().lock();
  bool handled = false;
  switch (touch->phase) {
    case display::TouchPhase::BEGAN:
      if (!mIsDown) {
        mIsDown = true;
        showPressed();
        // The cast matters: listeners such as Popup's read the data with std::any_cast, which
        // needs exactly this const pointer type.
        dispatchEventWith(MOUSE_DOWN, false, static_cast<const display::TouchEvent*>(&e));
        handled = true;
      }
      break;
    case display::TouchPhase::MOVED:
      if (mIsDown) {
        const display::Rectangle b = getBounds(root());
        const double x = touch->globalX, y = touch->globalY;
        // With bounds from 100 to 200 and a limit of 50, x below 50 or above 250 cancels. The
        // press is then over, so coming back does not resume it and ENDED sends no click.
        if (x < b.x - DRAG_LIMIT || y < b.y - DRAG_LIMIT || x > b.x + b.width + DRAG_LIMIT ||
            y > b.y + b.height + DRAG_LIMIT) {
          mIsDown = false;
          resetPress();
          dispatchEventWith(MOUSE_OUT, false, static_cast<const display::TouchEvent*>(&e));
        }
        handled = true;
      }
      break;
    case display::TouchPhase::ENDED:
      if (mIsDown) {
        // The state and look are reset before the events go out, so listeners see a button at
        // rest.
        mIsDown = false;
        resetPress();
        sendReleaseEvents(e);
        handled = true;
      }
      break;
    case display::TouchPhase::HOVER:
      break;
  }
  // Only touches that belong to a press of this button are stopped; others pass on.
  if (handled && mIsStopPropagation) e.stopImmediatePropagation();
}

}  // namespace poker
