#include "uikit/HorizontalGroup.h"

#include <algorithm>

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
  struct Size {
    double w, h;
  };
  std::vector<Size> sizes;
  double total = 0, tallest = 0;
  for (const auto& child : children()) {
    Size s{};
    if (auto* c = dynamic_cast<Control*>(child.get())) {
      s = {c->controlWidth(), c->controlHeight()};
    } else {
      const display::Rectangle b = child->getBounds(this);
      s = {b.width, b.height};
    }
    sizes.push_back(s);
    total += s.w;
    tallest = std::max(tallest, s.h);
  }
  if (!sizes.empty()) total += mGap * static_cast<double>(sizes.size() - 1);
  const double w = explicitWidth() >= 0 ? explicitWidth() : total;
  const double h = explicitHeight() >= 0 ? explicitHeight() : tallest;
  double x = mHAlign == HAlign::LEFT ? 0 : mHAlign == HAlign::CENTER ? (w - total) / 2 : w - total;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    auto& child = children()[i];
    const double y = mVAlign == VAlign::TOP ? 0 : mVAlign == VAlign::MIDDLE ? (h - sizes[i].h) / 2 : h - sizes[i].h;
    // Children are placed by their top-left corner, whatever their pivot.
    const display::Rectangle b = child->getBounds(this);
    child->setPosition(child->x() + x - b.x, child->y() + y - b.y);
    x += sizes[i].w + mGap;
  }
  setActualSize(w, h);
}

}  // namespace uikit
