#include "uikit/Overlay.h"

#include "display/Stage.h"

namespace uikit {

std::shared_ptr<display::DisplayObjectContainer> overlayParent(
    display::DisplayObject& from, const std::weak_ptr<display::DisplayObjectContainer>& given) {
  if (auto p = given.lock()) return p;
  display::DisplayObject* top = &from;
  while (top->parent() && !dynamic_cast<display::Stage*>(top->parent()))
    top = top->parent();
  auto* container = dynamic_cast<display::DisplayObjectContainer*>(top);
  if (top->parent() && container) {
    return std::static_pointer_cast<display::DisplayObjectContainer>(container->shared_from_this());
  }
  if (auto* st = from.stage()) return std::static_pointer_cast<display::DisplayObjectContainer>(st->shared_from_this());
  if (container) return std::static_pointer_cast<display::DisplayObjectContainer>(container->shared_from_this());
  return nullptr;
}

}  // namespace uikit
