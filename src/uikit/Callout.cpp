#include "uikit/Callout.h"

namespace uikit {

std::shared_ptr<Callout> Callout::show(std::shared_ptr<display::DisplayObject> content,
                                       std::shared_ptr<display::DisplayObject> origin,
                                       std::shared_ptr<const Theme> theme,
                                       std::shared_ptr<display::DisplayObjectContainer> parent) {
  auto c = std::make_shared<Callout>(std::move(content), std::move(origin), std::move(theme));
  if (parent) parent->addChild(c);
  return c;
}
Callout::Callout(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<display::DisplayObject> origin,
                 std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)), mContent(std::move(content)), mOrigin(origin) {}
Callout::~Callout() = default;
void Callout::close() {
  removeFromParent();
}
void Callout::initialize() {}
void Callout::layout() {}

}  // namespace uikit
