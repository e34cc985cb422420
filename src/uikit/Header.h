#pragma once

#include <memory>
#include <string>

#include "display/DisplayObject.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "uikit/Control.h"

namespace uikit {

// The bar at the top of a panel screen: a centred title and at most one item
// on each side (usually a kit Button in the back, forward or plain style).
class Header : public Control {
 public:
  explicit Header(std::shared_ptr<const Theme> theme = nullptr);

  [[nodiscard]] const std::string& title() const { return mTitle; }
  void setTitle(std::string title);
  // nullptr removes the item.
  void setLeftItem(std::shared_ptr<display::DisplayObject> item);
  void setRightItem(std::shared_ptr<display::DisplayObject> item);
  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& leftItem() const { return mLeft; }
  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& rightItem() const { return mRight; }
  [[nodiscard]] const std::shared_ptr<display::TextField>& titleField() const { return mTitleField; }

  [[nodiscard]] std::string typeName() const override { return "Header"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  void setItem(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> item);

  std::string mTitle;
  std::shared_ptr<display::DisplayObject> mLeft, mRight;
  std::shared_ptr<display::Image> mSkin;
  std::shared_ptr<display::Quad> mBar;
  std::shared_ptr<display::Quad> mRule;
  std::shared_ptr<display::TextField> mTitleField;
};

}  // namespace uikit
