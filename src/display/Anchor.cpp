#include "display/Anchor.h"

#include "display/DisplayObject.h"

namespace display {

// Moves the pivot to a fraction of the object's size. Rotation and scales have to be neutral while
// width() and height() are read, and come back afterwards; 200 x 100 at 0.5 gives (100, 50).
void setAnchor(DisplayObject* object, double anchorX, double anchorY) {
  if (!object) return;
  const double rotation = object->rotation(), sx = object->scaleX(), sy = object->scaleY();
  object->setRotation(0);
  object->setScaleX(1);
  object->setScaleY(1);
  object->setPivotX(object->width() * anchorX);
  object->setPivotY(object->height() * anchorY);
  object->setRotation(rotation);
  object->setScaleX(sx);
  object->setScaleY(sy);
}

}  // namespace display
