#pragma once

#include <string>

#include "platform/Key.h"

namespace platform {

// What the platform reports between frames, in window pixels.
struct InputEvent {
  enum class Type {
    TOUCH_DOWN,
    TOUCH_MOVE,
    TOUCH_UP,
    HOVER,
    WHEEL,
    KEY_DOWN,
    KEY_UP,
    TEXT,
    RESIZE,
    ACTIVATE,
    DEACTIVATE,
    QUIT,
  };
  Type type = Type::QUIT;
  int touchId = 0;  // 0 for the mouse, 1 + the finger's index otherwise
  double x = 0, y = 0;
  Key key = Key::UNKNOWN;
  std::string keyName;  // the key's name, e.g. "Escape", "A", "AC Back"
  bool isBack = false;  // the device back key
  bool ctrl = false;    // KEY_*: Control (or the Command key) held
  bool shift = false;   // KEY_*: Shift held
  std::string text;
  int width = 0, height = 0;      // RESIZE: the new size in pixels
  double wheelX = 0, wheelY = 0;  // WHEEL: steps, positive to the right and away from the user
};

}  // namespace platform
