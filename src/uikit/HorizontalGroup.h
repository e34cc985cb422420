#pragma once

#include "uikit/Control.h"

namespace uikit {

// Lays its children out in a row with a gap between them, aligned within its
// explicit size (or measured to fit them), without scrolling. Controls among
// the children are validated first, so their sizes are known.
class HorizontalGroup : public Control {
 public:
  enum class HAlign { LEFT, CENTER, RIGHT };
  enum class VAlign { TOP, MIDDLE, BOTTOM };

  explicit HorizontalGroup(double gap = 5, HAlign h = HAlign::CENTER, VAlign v = VAlign::MIDDLE);

  [[nodiscard]] double gap() const { return mGap; }
  void setGap(double gap);
  void setHorizontalAlign(HAlign a);
  void setVerticalAlign(VAlign a);
  // Adds a child and lays out again.
  void addItem(std::shared_ptr<display::DisplayObject> item);

  [[nodiscard]] std::string typeName() const override { return "HorizontalGroup"; }

 protected:
  void layout() override;

 private:
  double mGap;
  HAlign mHAlign;
  VAlign mVAlign;
};

}  // namespace uikit
