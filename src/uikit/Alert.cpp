#include "uikit/Alert.h"

namespace uikit {

std::shared_ptr<Alert> Alert::show(std::string title, std::string message, std::vector<std::string> buttons,
                                   display::DisplayObject&, Callback onClose, std::shared_ptr<const Theme> theme,
                                   std::shared_ptr<display::DisplayObjectContainer> parent) {
  auto a = std::make_shared<Alert>(std::move(title), std::move(message), std::move(buttons), std::move(theme));
  a->setCallback(std::move(onClose));
  if (parent) parent->addChild(a);
  return a;
}
Alert::Alert(std::string title, std::string message, std::vector<std::string> buttons,
             std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)),
      mTitleText(std::move(title)),
      mMessageText(std::move(message)),
      mLabels(std::move(buttons)) {}
Alert::~Alert() = default;
void Alert::close(int) {
  removeFromParent();
}
void Alert::initialize() {}
void Alert::layout() {}

}  // namespace uikit
