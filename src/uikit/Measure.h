#pragma once

#include "display/DisplayObject.h"

namespace uikit {

struct Size {
  double width = 0;
  double height = 0;
};

// The room an object takes in `space`: a kit control's laid-out size (it is
// validated first), anything else its bounds.
Size sizeIn(display::DisplayObject& object, const display::DisplayObject* space);
// Moves the object so that its bounds' top-left corner lies at (x, y) of
// `space`, whatever its pivot.
void placeAt(display::DisplayObject& object, const display::DisplayObject* space, double x, double y);

}  // namespace uikit
