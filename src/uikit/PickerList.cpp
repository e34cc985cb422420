#include "uikit/PickerList.h"

namespace uikit {

PickerList::PickerList(std::vector<std::string> items, std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)), mItems(std::move(items)), mPress(*this, {}) {}
PickerList::~PickerList() = default;
void PickerList::setItems(std::vector<std::string> items) {
  mItems = std::move(items);
}
void PickerList::setSelectedIndex(int index) {
  mSelected = index;
}
std::string PickerList::selectedItem() const {
  return mSelected >= 0 && mSelected < static_cast<int>(mItems.size()) ? mItems[mSelected] : std::string();
}
void PickerList::setPrompt(std::string prompt) {
  mPrompt = std::move(prompt);
}
void PickerList::openList() {}
void PickerList::closeList() {}
void PickerList::initialize() {}
void PickerList::layout() {}

}  // namespace uikit
