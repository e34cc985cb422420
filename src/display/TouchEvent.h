#pragma once

#include "display/Event.h"
#include "display/Point.h"
#include "platform/Key.h"

namespace display {

class DisplayObject;

enum class TouchPhase { BEGAN, MOVED, ENDED, HOVER };

// One finger or the mouse. Positions are in stage (design) units. The target
// is the object the touch began on; later phases go to the same object.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::BEGAN;
  double globalX = 0;
  double globalY = 0;
  double previousGlobalX = 0;
  double previousGlobalY = 0;
  DisplayObject* target = nullptr;
};

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH = "touch";

  explicit TouchEvent(const Touch& touch) : Event(TOUCH, true), mTouch(touch) {}

  [[nodiscard]] const Touch& touch() const { return mTouch; }
  [[nodiscard]] TouchPhase phase() const { return mTouch.phase; }
  // The touch when it concerns `object` (it began on it or on one of its
  // children) and, if given, is in `phase`; otherwise nullptr.
  [[nodiscard]] const Touch* getTouch(const DisplayObject* object) const;
  [[nodiscard]] const Touch* getTouch(const DisplayObject* object, TouchPhase phase) const;
  // The touch position in the space of `space` (stage units when nullptr).
  [[nodiscard]] Point getLocation(const DisplayObject* space) const;

 private:
  Touch mTouch;
};

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, platform::Key key, std::string keyName, bool isBack)
      : Event(std::move(type)), mKey(key), mKeyName(std::move(keyName)), mIsBack(isBack) {}
  [[nodiscard]] platform::Key key() const { return mKey; }
  [[nodiscard]] const std::string& keyName() const { return mKeyName; }
  // The device back key (AC_BACK; on desktops also Backspace, and Escape
  // unless a console takes it).
  [[nodiscard]] bool isBack() const { return mIsBack; }

 private:
  platform::Key mKey;
  std::string mKeyName;
  bool mIsBack;
};

class TextInputEvent : public Event {
 public:
  static constexpr const char* TEXT_INPUT = "textInput";
  explicit TextInputEvent(std::string text) : Event(TEXT_INPUT), mText(std::move(text)) {}
  [[nodiscard]] const std::string& text() const { return mText; }

 private:
  std::string mText;
};

// The mouse wheel over an object (bubbling): steps, positive to the right
// and away from the user, so a list scrolls its content down for dy > 0.
class WheelEvent : public Event {
 public:
  static constexpr const char* WHEEL = "wheel";
  WheelEvent(double dx, double dy, double globalX, double globalY)
      : Event(WHEEL, true), mDx(dx), mDy(dy), mGlobalX(globalX), mGlobalY(globalY) {}
  [[nodiscard]] double dx() const { return mDx; }
  [[nodiscard]] double dy() const { return mDy; }
  [[nodiscard]] double globalX() const { return mGlobalX; }
  [[nodiscard]] double globalY() const { return mGlobalY; }

 private:
  double mDx, mDy, mGlobalX, mGlobalY;
};

class ResizeEvent : public Event {
 public:
  ResizeEvent(int width, int height) : Event(Event::RESIZE), mWidth(width), mHeight(height) {}
  // The new size of the display surface in pixels.
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }

 private:
  int mWidth;
  int mHeight;
};

}  // namespace display
