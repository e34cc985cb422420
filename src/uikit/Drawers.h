#pragma once

#include <memory>

#include "display/DisplayObject.h"
#include "tween/Juggler.h"
#include "uikit/Control.h"

namespace uikit {

// A container with a main content and an optional drawer at the left that
// slides the content aside when opened. It sizes itself to the stage (and
// follows its resizes) unless given an explicit size; the content gets its
// whole area. Subclasses build their content in initialize().
//
// Events: "open", "close" of the drawer.
class Drawers : public Control {
 public:
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr double DRAWER_DURATION = 0.25;

  explicit Drawers(std::shared_ptr<display::DisplayObject> content = nullptr,
                   std::shared_ptr<const Theme> theme = nullptr);
  ~Drawers() override;

  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& content() const { return mContent; }
  void setContent(std::shared_ptr<display::DisplayObject> content);
  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& leftDrawer() const { return mLeft; }
  void setLeftDrawer(std::shared_ptr<display::DisplayObject> drawer);
  [[nodiscard]] bool isLeftDrawerOpen() const { return mLeftOpen; }
  void toggleLeftDrawer(double duration = DRAWER_DURATION);

  [[nodiscard]] std::string typeName() const override { return "Drawers"; }

 protected:
  void layout() override;

 private:
  std::shared_ptr<display::DisplayObject> mContent;
  std::shared_ptr<display::DisplayObject> mLeft;
  bool mLeftOpen = false;
  tween::Juggler::Id mSlide = 0;
};

}  // namespace uikit
