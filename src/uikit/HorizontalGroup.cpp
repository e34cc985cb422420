/*
 * Places children in a row in two passes: the first measures them and adds up the row, the second
 * positions them from the resulting start. Setters and addItem() only invalidate, so several
 * changes can share one layout.
 */
#include "uikit/HorizontalGroup.h"

#include <algorithm>
#include <vector>

#include "uikit/Measure.h"

namespace uikit {

HorizontalGroup::HorizontalGroup(double gap, HAlign h, VAlign v) : mGap(gap), mHAlign(h), mVAlign(v) {}

void HorizontalGroup::setGap(double gap) {
  if (gap == mGap) return;
  mGap = gap;
  invalidate();
}

void HorizontalGroup::setHorizontalAlign(HAlign a) {
  mHAlign = a;
  invalidate();
}

void HorizontalGroup::setVerticalAlign(VAlign a) {
  mVAlign = a;
  invalidate();
}

void HorizontalGroup::addItem(std::shared_ptr<display::DisplayObject> item) {
  if (!item) return;
  addChild(std::move(item));
  invalidate();
}

void HorizontalGroup::layout() {
  std::vector<Size> sizes;
  double total = 0, tallest = 0;
  for (const auto& child : children()) {
    const Size s = sizeIn(*child, this);
    sizes.push_back(s);
    total += s.width;
    tallest = std::max(tallest, s.height);
  }
  // The check for an empty group matters: size() - 1 is unsigned and would wrap to a huge gap
  // count.
  if (!sizes.empty()) total += mGap * static_cast<double>(sizes.size() - 1);
  const double w = explicitWidth() >= 0 ? explicitWidth() : total;
  const double h = explicitHeight() >= 0 ? explicitHeight() : tallest;
  // A row of 150 in a width of 200 starts at 25 when centred and 50 when right-aligned. A row
  // wider than w gets a negative start and sticks out.
  double x = mHAlign == HAlign::LEFT ? 0 : mHAlign == HAlign::CENTER ? (w - total) / 2 : w - total;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    auto& child = children()[i];
    const double ch = sizes[i].height;
    placeAt(*child, this, x, mVAlign == VAlign::TOP ? 0 : mVAlign == VAlign::MIDDLE ? (h - ch) / 2 : h - ch);
    x += sizes[i].width + mGap;
  }
  setActualSize(w, h);
}

}  // namespace uikit
