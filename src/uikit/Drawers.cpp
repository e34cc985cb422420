#include "uikit/Drawers.h"

namespace uikit {

Drawers::Drawers(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)) {
  setContent(std::move(content));
}
Drawers::~Drawers() = default;
void Drawers::setContent(std::shared_ptr<display::DisplayObject> content) {
  if (mContent) removeChild(mContent.get());
  mContent = std::move(content);
  if (mContent) addChild(mContent);
  invalidate();
}
void Drawers::setLeftDrawer(std::shared_ptr<display::DisplayObject> drawer) {
  mLeft = std::move(drawer);
}
void Drawers::toggleLeftDrawer(double) {
  mLeftOpen = !mLeftOpen;
}
void Drawers::initialize() {}
void Drawers::layout() {}
void Drawers::followStage() {}

}  // namespace uikit
