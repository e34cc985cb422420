/*
 * Gives a sprite button its pressed look and turns touches into events through the mPress helper,
 * whose hooks all lead back here. The resting scale is kept apart from the displayed one, so that
 * a press can shrink or grow the sprite and the release can put it back.
 */
#include "widgets/SpriteButtonCustom.h"

namespace poker {

SpriteButtonCustom::SpriteButtonCustom()
    : mPress(*this, {.accepts = [this] { return acceptsTouches(); },
                     .showDown = [this] { showPressed(); },
                     .showUp = [this] { resetPress(); },
                     .onDown = [this](const display::TouchEvent& e) { dispatchEventWith(MOUSE_DOWN, false, &e); },
                     .onCancel = [this](const display::TouchEvent& e) { dispatchEventWith(MOUSE_OUT, false, &e); },
                     .onRelease = [this](const display::TouchEvent& e) { sendReleaseEvents(e); },
                     .onAbort = {}}) {}

SpriteButtonCustom::~SpriteButtonCustom() = default;

// One filter instance serves every button, which lets resetPress() recognise it by pointer.
const std::shared_ptr<display::ColorMatrixFilter>& SpriteButtonCustom::darkFilter() {
  static const auto filter = std::make_shared<display::ColorMatrixFilter>(-0.3);
  return filter;
}

// A scale set during a press becomes the resting scale, so resetPress() restores the new value.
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
  // The base setters are called by name because the overrides would store the pressed scale as the
  // resting one. With a resting scale of 2 and mScaleWhenDown at 0.9, the sprite shows at 1.8 and
  // returns to 2.
  display::Sprite::setScaleX(mOrigScaleX * mScaleWhenDown);
  display::Sprite::setScaleY(mOrigScaleY * mScaleWhenDown);
}

void SpriteButtonCustom::resetPress() {
  // A filter that someone else set during the press stays.
  if (mIsDownDark && filter() == darkFilter()) setFilter(nullptr);
  display::Sprite::setScaleX(mOrigScaleX);
  display::Sprite::setScaleY(mOrigScaleY);
}

void SpriteButtonCustom::sendReleaseEvents(const display::TouchEvent& e) {
  dispatchEventWith(MOUSE_OUT, false, &e);
  dispatchEventWith(CLICK, false, &e);
  dispatchEventWith(display::Event::TRIGGERED, true);
}

}  // namespace poker
