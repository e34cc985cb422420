/*
 * Finds the container and the area for things shown above the screen, and supplies their shadow.
 */
#include "uikit/Overlay.h"

#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace uikit {

std::shared_ptr<display::DisplayObjectContainer> overlayParent(
    display::DisplayObject& from, const std::weak_ptr<display::DisplayObjectContainer>& given) {
  if (auto p = given.lock()) return p;
  display::DisplayObjectContainer* top = from.parent();
  if (!top) return nullptr;
  // Stops at the stage's direct child. If top is already the stage, it has no parent and is
  // returned itself.
  while (top->parent() && !dynamic_cast<display::Stage*>(top->parent()))
    top = top->parent();
  return std::static_pointer_cast<display::DisplayObjectContainer>(top->shared_from_this());
}

}  // namespace uikit

namespace uikit {

display::Rectangle overlayArea(display::DisplayObjectContainer& container) {
  display::Stage* st = container.stage();
  if (!st) return {0, 0, 320, 480};
  // Two opposite stage corners are converted; min and abs keep the rectangle's size positive even
  // if the container is mirrored.
  const display::Point a = container.globalToLocal({0, 0});
  const display::Point b = container.globalToLocal({st->stageWidth(), st->stageHeight()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace uikit

namespace uikit {

const std::shared_ptr<display::DropShadowFilter>& popupShadow() {
  // Created on the first call and shared by every caller, so changing it would affect each popup
  // using it.
  static const auto shadow = std::make_shared<display::DropShadowFilter>(1.5, 3.14159265358979 / 2, 0x000000, 0.22, 5);
  return shadow;
}

}  // namespace uikit
