#pragma once

#include "display/Point.h"

namespace poker {

// One card move: position, scale and rotation (radians) from and to, in the
// coordinates of the card's parent when the move starts.
struct CardAnimationParam {
  display::Point mFromPosition;
  display::Point mToPosition;
  double mFromScaleX = 1;
  double mFromScaleY = 1;
  double mToScaleX = 1;
  double mToScaleY = 1;
  double mFromRotation = 0;
  double mToRotation = 0;
};

}  // namespace poker
