#include "uikit/ScreenNavigator.h"

namespace uikit {

ScreenNavigator::ScreenNavigator(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {}
ScreenNavigator::~ScreenNavigator() = default;
void ScreenNavigator::addScreen(const std::string& id, Item item) {
  mItems[id] = Entry{std::move(item), {}};
}
void ScreenNavigator::removeScreen(const std::string& id) {
  mItems.erase(id);
}
std::shared_ptr<display::DisplayObject> ScreenNavigator::getScreen(const std::string& id) const {
  auto it = mItems.find(id);
  return it == mItems.end() ? nullptr : it->second.item.screen;
}
std::shared_ptr<display::DisplayObject> ScreenNavigator::showScreen(const std::string& id) {
  return getScreen(id);
}
std::shared_ptr<display::DisplayObject> ScreenNavigator::popScreen() {
  return nullptr;
}
void ScreenNavigator::clearScreen() {}
std::shared_ptr<display::DisplayObject> ScreenNavigator::activeScreen() const {
  return getScreen(mActiveId);
}
void ScreenNavigator::finishTransition() {}
void ScreenNavigator::layout() {}

}  // namespace uikit
