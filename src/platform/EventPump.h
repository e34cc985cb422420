#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/InputEvent.h"

union SDL_Event;

namespace platform {

// Turns SDL's events into InputEvents: the mouse and fingers become touches,
// window focus and minimising (and the phone's background/foreground events)
// become activation, AC_BACK / Backspace / Escape become the back key.
class EventPump {
 public:
  // Escape is the back key only while no developer console takes it.
  void setEscapeIsBack(bool v) { mEscapeIsBack = v; }
  [[nodiscard]] bool escapeIsBack() const { return mEscapeIsBack; }
  // The one back-key rule, for real and scripted key presses alike.
  [[nodiscard]] bool isBackKey(Key key) const;
  // The key of a toolkit key code (keypad Enter is Enter).
  [[nodiscard]] static Key keyOf(int sdlKeyCode);
  // The toolkit's code of a key named in a script: a short name ("enter",
  // "esc", "pageup", "back"…) or the toolkit's own key name; 0 for none.
  [[nodiscard]] static int sdlKeyCodeNamed(const std::string& name);
  // The window size in pixels, for fingers (SDL gives them normalised).
  void setWindowSize(int w, int h) {
    mWidth = w;
    mHeight = h;
  }
  // Pixels per window point (above 1 on high-density screens, where SDL
  // gives mouse positions in points).
  void setPointScale(double sx, double sy) {
    mPointScaleX = sx > 0 ? sx : 1;
    mPointScaleY = sy > 0 ? sy : 1;
  }

  [[nodiscard]] std::optional<InputEvent> translate(const SDL_Event& e);
  // Waits up to timeoutMs (0: only polls, negative: no limit) for the next
  // event it can translate.
  std::optional<InputEvent> next(int timeoutMs);

 private:
  bool mEscapeIsBack = true;
  bool mMouseDown = false;
  double mMouseX = 0, mMouseY = 0;
  int mWidth = 1, mHeight = 1;
  double mPointScaleX = 1, mPointScaleY = 1;
  std::map<long long, int> mFingers;
};

}  // namespace platform
