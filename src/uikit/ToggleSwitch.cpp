/*
 * Draws a switch from three stacked images: the off track, the on track above it and the thumb on
 * top. A tap and a caller both go through setIsSelected, which stores the state, places the thumb
 * and then dispatches the change event. The on track is faded by its alpha, so placeThumb can
 * serve both the animated slide and an immediate jump. mSlide holds the id of the running tween
 * and is 0 when none runs.
 */
#include "uikit/ToggleSwitch.h"

#include "tween/Tween.h"
#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double INSET = 2;
constexpr double SHADOW = 2;
}  // namespace

ToggleSwitch::ToggleSwitch(std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)),
      mPress(*this, {.accepts = [this] { return isEnabled(); },
                     .showDown = {},
                     .showUp = {},
                     .onDown = {},
                     .onCancel = {},
                     .onRelease = [this](const display::TouchEvent&) { setIsSelected(!mSelected); },
                     .onAbort = {}}) {
  setTouchGroup(true);
}

ToggleSwitch::~ToggleSwitch() {
  // The tween's completion callback captures this, so it must leave the juggler before the switch
  // is gone.
  if (mSlide) tween::Juggler::main().remove(mSlide);
}

void ToggleSwitch::setIsSelected(bool v) {
  if (v == mSelected) return;
  mSelected = v;
  // Before initialize there are no images to move, and layout later places the thumb from
  // mSelected. Off the stage the thumb jumps instead of sliding.
  if (isInitialized()) placeThumb(stage() != nullptr);
  dispatchEventWith(CHANGE);
}

void ToggleSwitch::initialize() {
  mOff = std::make_shared<display::Image>();
  addChild(mOff);
  mOn = std::make_shared<display::Image>();
  addChild(mOn);
  mThumb = std::make_shared<display::Image>();
  addChild(mThumb);
}

void ToggleSwitch::layout() {
  const Theme& t = theme();
  mOff->setTexture(Shapes::roundedRect(WIDTH, HEIGHT, HEIGHT / 2, 0xFFFFFF, 1.5, t.switchOffColor));
  mOn->setTexture(Shapes::roundedRect(WIDTH, HEIGHT, HEIGHT / 2, t.switchOnColor));
  mThumb->setTexture(Shapes::disc(HEIGHT - 2 * INSET, 0xFFFFFF, 0.5, 0xD8D8DC, SHADOW));
  setActualSize(WIDTH, HEIGHT);
  // A layout during a slide leaves the thumb to the tween, which would otherwise be cut short.
  if (!mSlide) placeThumb(false);
}

void ToggleSwitch::placeThumb(bool animate) {
  if (mSlide) {
    tween::Juggler::main().remove(mSlide);
    mSlide = 0;
  }
  const double d = HEIGHT - 2 * INSET;
  // With d = 27 this gives 51 - 2 - 27 - 2 = 20 when on and 2 - 2 = 0 when off. The same SHADOW
  // goes to Shapes::disc in layout, so the two must change together.
  const double x = (mSelected ? WIDTH - INSET - d : INSET) - SHADOW;
  const double onAlpha = mSelected ? 1 : 0;
  mThumb->setY(INSET - SHADOW);
  if (!animate) {
    mThumb->setX(x);
    mOn->setAlpha(onAlpha);
    return;
  }
  auto tw = tween::Tween::create(mThumb->weakSelf(), SLIDE_DURATION, tween::Ease::quadOut);
  tw->to([th = mThumb.get()] { return th->x(); }, [th = mThumb.get()](double v) { th->setX(v); }, x);
  tw->to([on = mOn.get()] { return on->alpha(); }, [on = mOn.get()](double v) { on->setAlpha(v); }, onAlpha);
  tw->onComplete([this] { mSlide = 0; });
  mSlide = tween::Juggler::main().add(tw);
}

}  // namespace uikit
