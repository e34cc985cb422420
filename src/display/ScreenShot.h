#pragma once

#include "display/Painter.h"

namespace display {

class DisplayEngine;
class DisplayObject;

// A picture of the display from the top of the stage down to the bottom of
// the object's bounds, `width` units wide from the stage's left edge, at
// content scale (the whole display is drawn afresh).
[[nodiscard]] SurfacePtr shotFromTop(DisplayEngine& engine, const DisplayObject& object, double width);

}  // namespace display
