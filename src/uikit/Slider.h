#pragma once

#include <memory>

#include "display/Image.h"
#include "display/Quad.h"
#include "display/TouchEvent.h"
#include "platform/Key.h"
#include "uikit/Control.h"

namespace uikit {

// A horizontal slider: a thumb on a track between minimum and maximum. The
// value is clamped to the range and snapped to whole steps from the minimum
// (step 0: any value). Dragging the thumb changes the value continuously
// (one "change" per new value while the finger moves) and keeps the list
// around it from scrolling; a tap on the track moves the value by the page
// step towards the tap. With the keyboard focus (after a touch on it) the
// arrow keys move it by a step, Page Up / Page Down by the page step, Home
// and End to the ends.
//
// Events: "change" whenever the value changes; "beginInteraction" and
// "endInteraction" around a drag, a track tap or a key press.
class Slider : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
  static constexpr const char* END_INTERACTION = "endInteraction";
  static constexpr double DEFAULT_WIDTH = 150;

  explicit Slider(std::shared_ptr<const Theme> theme = nullptr);
  ~Slider() override;

  [[nodiscard]] double minimum() const { return mMinimum; }
  [[nodiscard]] double maximum() const { return mMaximum; }
  // Swapped when given the wrong way round; the value is clamped again.
  void setRange(double minimum, double maximum);
  void setMinimum(double v) { setRange(v, mMaximum); }
  void setMaximum(double v) { setRange(mMinimum, v); }
  [[nodiscard]] double step() const { return mStep; }
  void setStep(double v);
  [[nodiscard]] double page() const { return mPage; }
  void setPage(double v) { mPage = v < 0 ? 0 : v; }
  [[nodiscard]] double value() const { return mValue; }
  // Clamped and snapped; "change" when that changes the value.
  void setValue(double v);
  // Off: "change" only once, when a drag ends.
  [[nodiscard]] bool liveDragging() const { return mLive; }
  void setLiveDragging(bool v) { mLive = v; }
  [[nodiscard]] bool isDragging() const { return mDragging; }

  [[nodiscard]] bool hasFocus() const;
  void setFocus();
  // Handles a key while focused; true when it moved the value or was a slider key.
  bool handleKey(platform::Key key);

  [[nodiscard]] std::string typeName() const override { return "Slider"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  [[nodiscard]] double snap(double v) const;
  [[nodiscard]] double valueAt(double localX);
  [[nodiscard]] double thumbCenter();
  void onTouch(display::TouchEvent& e);
  void interact(double target);

  double mMinimum = 0, mMaximum = 1, mStep = 0, mPage = 0, mValue = 0;
  double mDragStartValue = 0;
  bool mLive = true;
  bool mDragging = false;
  bool mTrackTap = false;
  double mGrabOffset = 0;
  int mTouchId = -1;
  std::shared_ptr<display::Quad> mHit;
  std::shared_ptr<display::Quad> mMinTrack;
  std::shared_ptr<display::Quad> mMaxTrack;
  std::shared_ptr<display::Image> mThumb;
  display::ListenerId mKeyListener = 0;
  std::weak_ptr<display::DisplayObject> mKeyStage;
};

}  // namespace uikit
