/*
 * Turns touches and keys into a value between two ends and places the thumb and both track parts
 * from it. A new value passes through setValue, which snaps it, asks for a layout and sends
 * "change". Where a touch begins decides whether it is a drag or a track tap. Taps and keys go
 * through interact, which puts the begin and end events around the change.
 */
#include "uikit/Slider.h"

#include <algorithm>
#include <cmath>

#include "display/Press.h"
#include "display/Stage.h"
#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double THUMB = 28;
constexpr double SHADOW = 3;
constexpr double TRACK = 3;
constexpr double HEIGHT = 34;

// One slot shared by the sliders, so taking the focus takes it from the slider that had it. It is
// weak, so a destroyed slider leaves nobody focused.
std::weak_ptr<display::DisplayObject>& focused() {
  static std::weak_ptr<display::DisplayObject> f;
  return f;
}
}  // namespace

Slider::Slider(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {
  addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    if (auto* t = e.as<display::TouchEvent>()) onTouch(*t);
  });
  // A list around started scrolling: a tap on the track is no tap.
  addEventListener(display::Press::CANCEL, [this](display::Event&) {
    // A drag goes on regardless. For a tap, clearing mTouchId makes onTouch ignore the later moves
    // and the release of that finger.
    if (mDragging) return;
    mTrackTap = false;
    mTouchId = -1;
  });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) {
    if (auto st = mKeyStage.lock()) st->removeEventListener(mKeyListener);
    mKeyStage.reset();
    mKeyListener = 0;
  });
}

Slider::~Slider() {
  // The stage's listener holds a plain `this`, so it must not outlive the slider.
  if (auto st = mKeyStage.lock()) st->removeEventListener(mKeyListener);
}

double Slider::snap(double v) const {
  if (std::isnan(v)) v = mMinimum;
  if (mStep > 0) v = mMinimum + std::round((v - mMinimum) / mStep) * mStep;
  // Clamping comes last: in a range of 0 to 10 with step 4, 10 rounds to 12 and is cut back to 10,
  // so the maximum can be reached even off the step grid.
  return std::clamp(v, mMinimum, mMaximum);
}

void Slider::setRange(double minimum, double maximum) {
  if (minimum > maximum) std::swap(minimum, maximum);
  mMinimum = minimum;
  mMaximum = maximum;
  // Needed besides the one in setValue, which returns early when the value stays the same although
  // the thumb moves with the range.
  invalidate();
  setValue(mValue);
}

void Slider::setStep(double v) {
  mStep = v < 0 ? 0 : v;
  setValue(mValue);
}

void Slider::setValue(double v) {
  v = snap(v);
  if (v == mValue) return;
  mValue = v;
  invalidate();
  // With live dragging off, changes during a drag stay silent here and onTouch sends one event at
  // its end.
  if (mLive || !mDragging) dispatchEventWith(CHANGE);
}

bool Slider::hasFocus() const {
  return focused().lock().get() == this;
}

void Slider::setFocus() {
  focused() = weak_from_this();
  display::Stage* st = stage();
  if (!st || mKeyStage.lock().get() == st) return;
  mKeyStage = st->weakSelf();
  mKeyListener = st->addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
    // The listener stays on the stage after another slider takes the focus, so the focus is tested
    // at each key.
    if (auto* k = e.as<display::KeyboardEvent>(); k && hasFocus()) handleKey(k->key());
  });
}

bool Slider::handleKey(platform::Key key) {
  // Without a step, a range of 0 to 1 moves by 0.01 per arrow key and, with no page set either, by
  // 0.1 per page key.
  const double step = mStep > 0 ? mStep : (mMaximum - mMinimum) / 100;
  const double page = mPage > 0 ? mPage : step * 10;
  double target = mValue;
  switch (key) {
    using enum platform::Key;
    case LEFT:
    case DOWN:
      target = mValue - step;
      break;
    case RIGHT:
    case UP:
      target = mValue + step;
      break;
    case PAGE_DOWN:
      target = mValue - page;
      break;
    case PAGE_UP:
      target = mValue + page;
      break;
    case HOME:
      target = mMinimum;
      break;
    case END:
      target = mMaximum;
      break;
    default:
      return false;
  }
  // A disabled slider still claims its keys but stays where it is.
  if (!isEnabled()) return true;
  interact(target);
  return true;
}

void Slider::interact(double target) {
  // Keeps the slider alive to the end of the call, since a listener may drop the last other
  // reference to it.
  auto self = weakSelf().lock();
  dispatchEventWith(BEGIN_INTERACTION);
  setValue(target);
  dispatchEventWith(END_INTERACTION);
}

void Slider::initialize() {
  const Theme& t = theme();
  mHit = std::make_shared<display::Quad>(1, 1, 0xFFFFFF);
  mHit->setAlpha(0);
  addChild(mHit);
  mMaxTrack = std::make_shared<display::Quad>(1, TRACK, t.trackColor);
  addChild(mMaxTrack);
  mMinTrack = std::make_shared<display::Quad>(1, TRACK, t.tintColor);
  addChild(mMinTrack);
  mThumb = std::make_shared<display::Image>();
  addChild(mThumb);
}

double Slider::thumbCenter() {
  const double w = actualWidth();
  const double range = mMaximum - mMinimum;
  const double ratio = range > 0 ? (mValue - mMinimum) / range : 0;
  // The thumb's centre stays half a thumb from either end: at width 150 the middle value gives 14
  // + 0.5 * 122 = 75. valueAt undoes this sum.
  return THUMB / 2 + ratio * std::max(0.0, w - THUMB);
}

double Slider::valueAt(double localX) {
  // At least 1, so a slider no wider than its thumb doesn't divide by 0.
  const double usable = std::max(1.0, actualWidth() - THUMB);
  const double ratio = std::clamp((localX - THUMB / 2) / usable, 0.0, 1.0);
  return mMinimum + ratio * (mMaximum - mMinimum);
}

void Slider::layout() {
  const Theme& t = theme();
  const double w = explicitWidth() >= 0 ? explicitWidth() : DEFAULT_WIDTH;
  const double h = explicitHeight() >= 0 ? explicitHeight() : HEIGHT;
  // Must come before thumbCenter, which reads the actual width.
  setActualSize(w, h);
  mHit->setSize(w, h);
  const double cx = thumbCenter();
  const double ty = (h - TRACK) / 2;
  mMinTrack->setColor(t.tintColor);
  // Both track parts start a quarter thumb in from the sides and meet under the thumb's centre: at
  // width 150 with cx = 75 they are 68 long each.
  mMinTrack->setSize(std::max(0.0, cx - THUMB / 4), TRACK);
  mMinTrack->setPosition(THUMB / 4, ty);
  mMaxTrack->setColor(t.trackColor);
  mMaxTrack->setSize(std::max(0.0, w - THUMB / 4 - cx), TRACK);
  mMaxTrack->setPosition(cx, ty);
  mThumb->setTexture(Shapes::disc(THUMB, 0xFFFFFF, 0.5, 0xD0D0D5, SHADOW));
  mThumb->setPosition(cx - THUMB / 2 - SHADOW, h / 2 - THUMB / 2 - SHADOW);
}

void Slider::onTouch(display::TouchEvent& e) {
  const display::Touch* touch = e.getTouch(this);
  if (!touch || !isEnabled()) return;
  auto self = weakSelf().lock();
  const display::Point p = globalToLocal({touch->globalX, touch->globalY});
  switch (touch->phase) {
    case display::TouchPhase::BEGAN: {
      if (mTouchId >= 0) return;
      // Applies a pending layout first, so the touch is compared with the thumb's present place.
      validate();
      setFocus();
      mTouchId = touch->id;
      const double cx = thumbCenter();
      if (std::abs(p.x - cx) <= THUMB / 2 + 6) {
        // On the thumb: a drag, and the list around must not scroll.
        mDragging = true;
        // Keeps the thumb from jumping under the finger: grabbed 5 units right of its centre, it
        // stays 5 units behind while it moves.
        mGrabOffset = p.x - cx;
        mDragStartValue = mValue;
        dispatchEventWith(BEGIN_INTERACTION);
        e.stopPropagation();
      } else {
        mTrackTap = true;
      }
      break;
    }
    case display::TouchPhase::MOVED:
      if (touch->id != mTouchId) return;
      if (mDragging) {
        setValue(valueAt(p.x - mGrabOffset));
        e.stopPropagation();
      }
      break;
    case display::TouchPhase::ENDED:
      if (touch->id != mTouchId) return;
      mTouchId = -1;
      if (mDragging) {
        mDragging = false;
        e.stopPropagation();
        // Compared with the value at the start, so a drag that returns there sends no "change".
        if (!mLive && mValue != mDragStartValue) dispatchEventWith(CHANGE);
        dispatchEventWith(END_INTERACTION);
      } else if (mTrackTap) {
        mTrackTap = false;
        if (actualWidth() > 0 && getBounds(this).contains(p)) {
          const double page = mPage > 0 ? mPage : (mStep > 0 ? mStep * 10 : (mMaximum - mMinimum) / 10);
          const double target = valueAt(p.x);
          // Moves one page at most and not past the finger: from 0 with a page of 0.1, a tap at
          // 0.05 asks for 0.05 and a tap at 0.5 for 0.1.
          interact(target > mValue ? std::min(target, mValue + page) : std::max(target, mValue - page));
        }
      }
      break;
    case display::TouchPhase::HOVER:
      break;
  }
}

}  // namespace uikit
