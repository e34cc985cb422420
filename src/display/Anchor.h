#pragma once

namespace display {

class DisplayObject;

// Nothing for no object. Otherwise the anchor becomes (width x anchorX,
// height x anchorY) in the object's own units, measured with rotation 0 and
// scale 1; rotation and scales are kept.
void setAnchor(DisplayObject* object, double anchorX = 0.5, double anchorY = 0.5);

}  // namespace display
