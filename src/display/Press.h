#pragma once

#include <functional>

#include "display/EventDispatcher.h"
#include "display/TouchEvent.h"

namespace display {

class DisplayObject;

// What a press does on any object that acts as a button: pressed when a touch
// begins on it (the down look), cancelled when the touch wanders more than
// DRAG_LIMIT units outside its bounds on the stage, released when the touch
// ends; the hand pointer over it while it takes touches (the stage asks the
// object under the pointer, see DisplayObject::showsHandCursor). The app's buttons
// and the UI kit's controls share this one piece; the owner supplies the
// looks and the events through the hooks.
class Press {
 public:
  static constexpr double DRAG_LIMIT = 50;
  // A bubbling event that ends a press below its target without a release
  // (a list that starts scrolling sends it to the touched object).
  static constexpr const char* CANCEL = "pressCancel";

  struct Hooks {
    // Whether touches are taken at all (a disabled button says no).
    std::function<bool()> accepts;
    // The down look, and back to the resting look (on cancel and release).
    std::function<void()> showDown;
    std::function<void()> showUp;
    // After the look changed: press began, press cancelled, press released.
    std::function<void(const TouchEvent&)> onDown;
    std::function<void(const TouchEvent&)> onCancel;
    std::function<void(const TouchEvent&)> onRelease;
    // A press ended by CANCEL (no touch event); none: nothing is sent.
    std::function<void()> onAbort;
  };

  // Listens to the owner's touches; the owner must outlive this object.
  Press(DisplayObject& owner, Hooks hooks);
  ~Press();
  Press(const Press&) = delete;
  Press& operator=(const Press&) = delete;

  [[nodiscard]] bool isDown() const { return mIsDown; }
  // Ends a press in progress without any event (a button disabled while pressed).
  void reset();
  // Handled touches go no further, not even to the owner's other listeners.
  [[nodiscard]] bool stopPropagation() const { return mStopPropagation; }
  void setStopPropagation(bool v) { mStopPropagation = v; }
  [[nodiscard]] bool useHandCursor() const { return mUseHandCursor; }
  void setUseHandCursor(bool v) { mUseHandCursor = v; }
  // What the owner's showsHandCursor answers.
  [[nodiscard]] bool showsHandCursor() const;

 private:
  void onTouch(TouchEvent& e);

  DisplayObject& mOwner;
  Hooks mHooks;
  ListenerId mTouchListener = 0;
  ListenerId mCancelListener = 0;
  bool mIsDown = false;
  bool mStopPropagation = false;
  bool mUseHandCursor = true;
};

}  // namespace display
