/*
 * Tells whether a touch belongs to an object, by walking up the parents from its target, and gives
 * its position in an object's space.
 */
#include "display/TouchEvent.h"

#include "display/DisplayObjectContainer.h"

namespace display {

// A null object, or a touch without a target, gives nullptr.
const Touch* TouchEvent::getTouch(const DisplayObject* object) const {
  for (const DisplayObject* o = mTouch.target; o; o = o->parent()) {
    if (o == object) return &mTouch;
  }
  return nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject* object, TouchPhase phase) const {
  return mTouch.phase == phase ? getTouch(object) : nullptr;
}

Point TouchEvent::getLocation(const DisplayObject* space) const {
  const Point g{mTouch.globalX, mTouch.globalY};
  return space ? space->globalToLocal(g) : g;
}

}  // namespace display
