/*
 * Turns an owner's touch events into a press with one flag, mIsDown, and reports each change
 * through the hooks. A press starts on BEGAN and ends by release, by wandering too far, by the
 * CANCEL event or by reset(). In each case the flag changes first, then the look, then the event
 * hook, so a hook that asks isDown() gets the new state.
 */
#include "display/Press.h"

#include "display/DisplayObject.h"

namespace display {

Press::Press(DisplayObject& owner, Hooks hooks) : mOwner(owner), mHooks(std::move(hooks)) {
  mTouchListener = mOwner.addEventListener(TouchEvent::TOUCH, [this](Event& e) {
    if (auto* t = e.as<TouchEvent>()) onTouch(*t);
  });
  mCancelListener = mOwner.addEventListener(CANCEL, [this](Event&) {
    if (!mIsDown) return;
    auto self = mOwner.weakSelf().lock();
    mIsDown = false;
    if (mHooks.showUp) mHooks.showUp();
    if (mHooks.onAbort) mHooks.onAbort();
  });
}

// Both listeners capture this, so they must be gone before the object is.
Press::~Press() {
  mOwner.removeEventListener(mTouchListener);
  mOwner.removeEventListener(mCancelListener);
}

bool Press::showsHandCursor() const {
  return mUseHandCursor && mOwner.touchable() && (!mHooks.accepts || mHooks.accepts());
}

// Calls showUp even when nothing was pressed. Later moves and the end of the same touch are then
// ignored, because mIsDown is false.
void Press::reset() {
  mIsDown = false;
  if (mHooks.showUp) mHooks.showUp();
}

void Press::onTouch(TouchEvent& e) {
  const Touch* touch = e.getTouch(&mOwner);
  if (mHooks.accepts && !mHooks.accepts()) return;
  if (!mOwner.touchable() || !touch) return;
  // Kept alive: a listener may remove or drop the owner.
  auto self = mOwner.weakSelf().lock();
  bool handled = false;
  switch (touch->phase) {
    case TouchPhase::BEGAN:
      if (!mIsDown) {
        mIsDown = true;
        if (mHooks.showDown) mHooks.showDown();
        if (mHooks.onDown) mHooks.onDown(e);
        handled = true;
      }
      break;
    case TouchPhase::MOVED:
      if (mIsDown) {
        // Bounds are taken in root space on every move, to match globalX and globalY. An owner at
        // x = 100, 80 wide, keeps its press from x = 50 to 230; once cancelled, coming back does
        // not revive it.
        const Rectangle b = mOwner.getBounds(mOwner.root());
        const double x = touch->globalX, y = touch->globalY;
        if (x < b.x - DRAG_LIMIT || y < b.y - DRAG_LIMIT || x > b.x + b.width + DRAG_LIMIT ||
            y > b.y + b.height + DRAG_LIMIT) {
          mIsDown = false;
          if (mHooks.showUp) mHooks.showUp();
          if (mHooks.onCancel) mHooks.onCancel(e);
        }
        handled = true;
      }
      break;
    case TouchPhase::ENDED:
      if (mIsDown) {
        mIsDown = false;
        if (mHooks.showUp) mHooks.showUp();
        if (mHooks.onRelease) mHooks.onRelease(e);
        handled = true;
      }
      break;
    case TouchPhase::HOVER:
      break;
  }
  if (handled && mStopPropagation) e.stopImmediatePropagation();
}

}  // namespace display
