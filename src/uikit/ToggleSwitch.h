#pragma once

#include <memory>

#include "display/Image.h"
#include "display/Press.h"
#include "tween/Juggler.h"
#include "uikit/Control.h"

namespace uikit {

// An on/off switch; a tap flips it (the thumb slides over). "change" when
// the state changes, by a tap or by setIsSelected.
class ToggleSwitch : public Control {
 public:
  static constexpr const char* CHANGE = "change";
  static constexpr double WIDTH = 51;
  static constexpr double HEIGHT = 31;
  static constexpr double SLIDE_DURATION = 0.15;

  explicit ToggleSwitch(std::shared_ptr<const Theme> theme = nullptr);
  ~ToggleSwitch() override;

  [[nodiscard]] bool isSelected() const { return mSelected; }
  void setIsSelected(bool v);
  [[nodiscard]] bool isDown() const { return mPress.isDown(); }
  [[nodiscard]] bool showsHandCursor() const override { return mPress.showsHandCursor(); }

  [[nodiscard]] std::string typeName() const override { return "ToggleSwitch"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  void placeThumb(bool animate);

  bool mSelected = false;
  display::Press mPress;
  std::shared_ptr<display::Image> mOff;
  std::shared_ptr<display::Image> mOn;
  std::shared_ptr<display::Image> mThumb;
  tween::Juggler::Id mSlide = 0;
};

}  // namespace uikit
