/*
 * Gives a button its pressed look and its events, driven by a Press that calls back through the
 * lambdas bound in the constructor. showPressed() saves the current scale before applying the
 * pressed one, and resetPress() puts it back. The public scale setters write the same saved
 * values.
 */
#include "display/SpriteButton.h"

namespace display {

SpriteButton::SpriteButton()
    : mPress(*this, {.accepts = [this] { return acceptsTouches(); },
                     .showDown = [this] { showPressed(); },
                     .showUp = [this] { resetPress(); },
                     .onDown = [this](const TouchEvent& e) { dispatchEventWith(MOUSE_DOWN, false, &e); },
                     .onCancel = [this](const TouchEvent& e) { dispatchEventWith(MOUSE_OUT, false, &e); },
                     .onRelease = [this](const TouchEvent& e) { sendReleaseEvents(e); },
                     .onAbort = {}}) {}

SpriteButton::~SpriteButton() = default;

const std::shared_ptr<ColorMatrixFilter>& SpriteButton::darkFilter() {
  static const auto filter = std::make_shared<ColorMatrixFilter>(-0.3);
  return filter;
}

void SpriteButton::setScaleX(double v) {
  mOrigScaleX = v;
  Sprite::setScaleX(v);
}

void SpriteButton::setScaleY(double v) {
  mOrigScaleY = v;
  Sprite::setScaleY(v);
}

void SpriteButton::setScale(double v) {
  mOrigScaleX = mOrigScaleY = v;
  Sprite::setScale(v);
}

void SpriteButton::showPressed() {
  if (mIsDownDark) setFilter(darkFilter());
  // Outside changes made while resting (tweens included) are the resting scale.
  mOrigScaleX = scaleX();
  mOrigScaleY = scaleY();
  // Sprite's setters are used because this class's own would store the pressed scale as the
  // resting one: resting 2 and scale-when-down 0.9 show 1.8 and keep 2.
  Sprite::setScaleX(mOrigScaleX * mScaleWhenDown);
  Sprite::setScaleY(mOrigScaleY * mScaleWhenDown);
}

void SpriteButton::resetPress() {
  // A filter that replaced the shared dark one during the press stays on.
  if (mIsDownDark && filter() == darkFilter()) setFilter(nullptr);
  Sprite::setScaleX(mOrigScaleX);
  Sprite::setScaleY(mOrigScaleY);
}

void SpriteButton::sendReleaseEvents(const TouchEvent& e) {
  dispatchEventWith(MOUSE_OUT, false, &e);
  dispatchEventWith(CLICK, false, &e);
  dispatchEventWith(Event::TRIGGERED, true);
}

}  // namespace display
