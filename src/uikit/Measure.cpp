/*
 * Measures and moves objects by what they cover, not by their origin.
 */
#include "uikit/Measure.h"

#include "uikit/Control.h"

namespace uikit {

Size sizeIn(display::DisplayObject& object, const display::DisplayObject* space) {
  if (auto* c = dynamic_cast<Control*>(&object)) return {c->controlWidth(), c->controlHeight()};
  const display::Rectangle b = object.getBounds(space);
  return {b.width, b.height};
}

void placeAt(display::DisplayObject& object, const display::DisplayObject* space, double x, double y) {
  const display::Rectangle b = object.getBounds(space);
  // The offset is added unscaled, so the object's parent must share the scale and rotation of
  // `space`.
  object.setPosition(object.x() + x - b.x, object.y() + y - b.y);
}

}  // namespace uikit
