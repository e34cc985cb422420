#pragma once

namespace platform {

// The mouse pointer on systems that have one: the hand over things that can
// be pressed, the arrow elsewhere. Does nothing without a window.
class Cursor {
 public:
  static void setHand(bool hand);
  [[nodiscard]] static bool isHand();
};

}  // namespace platform
