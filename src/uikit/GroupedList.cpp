#include "uikit/GroupedList.h"

namespace uikit {

GroupedList::GroupedList(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {}
GroupedList::~GroupedList() = default;

void GroupedList::setGroups(std::vector<ListGroup> groups) {
  mSpec = std::move(groups);
  mBuilt = false;
  invalidate();
}
std::size_t GroupedList::numRows(std::size_t group) const {
  return group < mGroups.size() ? mGroups[group].rows.size() : 0;
}
std::shared_ptr<display::Sprite> GroupedList::rowAt(std::size_t group, std::size_t row) const {
  return group < mGroups.size() && row < mGroups[group].rows.size() ? mGroups[group].rows[row].view : nullptr;
}
std::shared_ptr<display::TextField> GroupedList::rowLabel(std::size_t group, std::size_t row) const {
  return group < mGroups.size() && row < mGroups[group].rows.size() ? mGroups[group].rows[row].label : nullptr;
}
void GroupedList::setScrollPosition(double y) {
  mScroll = y;
}
double GroupedList::maxScrollPosition() {
  return 0;
}
double GroupedList::contentHeight() {
  return mContentHeight;
}
void GroupedList::initialize() {}
void GroupedList::layout() {}

}  // namespace uikit
