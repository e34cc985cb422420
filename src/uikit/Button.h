#pragma once

#include <memory>
#include <string>

#include "display/Image.h"
#include "display/Press.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "uikit/Control.h"

namespace uikit {

enum class ButtonStyle {
  PLAIN,     // tinted text (header items, buttons in rows)
  BACK,      // tinted text after a chevron pointing left
  FORWARD,   // tinted text before a chevron pointing right
  BORDERED,  // tinted text on a rounded, bordered box
};

// A text button of the kit. Pressed look while a touch is on it; on release
// it sends "triggered" (bubbling) and "click"; "mouseDown" when pressed,
// "mouseOut" when a press ends without a click.
class Button : public Control {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_OUT = "mouseOut";

  explicit Button(std::string label = "", ButtonStyle style = ButtonStyle::PLAIN,
                  std::shared_ptr<const Theme> theme = nullptr);
  ~Button() override;

  [[nodiscard]] const std::string& label() const { return mLabel; }
  void setLabel(std::string label);
  [[nodiscard]] ButtonStyle style() const { return mStyle; }
  void setStyle(ButtonStyle style);
  // Font size of the label; 0: the theme's.
  void setFontSize(double size);
  [[nodiscard]] bool isDown() const { return mPress.isDown(); }
  [[nodiscard]] bool showsHandCursor() const override { return mPress.showsHandCursor(); }

  [[nodiscard]] std::string typeName() const override { return "Button"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  std::string mLabel;
  ButtonStyle mStyle;
  double mFontSize = 0;
  display::Press mPress;
  std::shared_ptr<display::Quad> mHit;
  std::shared_ptr<display::Image> mBox;
  std::shared_ptr<display::Image> mChevron;
  std::shared_ptr<display::TextField> mText;
};

}  // namespace uikit
