#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/SpriteButton.h"
#include "display/TextField.h"
#include "display/Texture.h"

namespace display {

// A button drawn from a texture, with an optional centred label, a pressed
// look (down picture, contents scaled about the centre), a disabled look
// (contents at alphaWhenDisabled) and a toggle look (darkened). It is one
// touch target: touches on its picture or label report the button. On
// release it sends "triggered" (bubbling), then "mouseUp", then "click".
class ButtonCustom : public SpriteButton {
 public:
  static constexpr const char* NULL_TEXTURE_ERROR = "Texture cannot be null";

  // Throws std::invalid_argument(NULL_TEXTURE_ERROR) without an up picture.
  explicit ButtonCustom(std::shared_ptr<Texture> upState, const std::string& text = "",
                        std::shared_ptr<Texture> downState = nullptr);
  // The same without throwing: nullptr (and the error) without an up picture.
  static std::shared_ptr<ButtonCustom> create(std::shared_ptr<Texture> upState, const std::string& text = "",
                                              std::shared_ptr<Texture> downState = nullptr,
                                              std::string* error = nullptr);

  [[nodiscard]] std::string text() const { return mTextField ? mTextField->text() : std::string(); }
  void setText(const std::string& text);
  [[nodiscard]] std::string fontName() const { return mTextField ? mTextField->fontName() : "Verdana"; }
  void setFontName(const std::string& name);
  [[nodiscard]] double fontSize() const { return mTextField ? mTextField->fontSize() : 12; }
  void setFontSize(double size);
  [[nodiscard]] std::uint32_t fontColor() const { return mTextField ? mTextField->color() : 0; }
  void setFontColor(std::uint32_t rgb);
  [[nodiscard]] bool fontBold() const { return mTextField ? mTextField->bold() : false; }
  void setFontBold(bool v);
  [[nodiscard]] VAlign textVAlign() const { return mTextField ? mTextField->vAlign() : VAlign::CENTER; }
  void setTextVAlign(VAlign a);
  [[nodiscard]] HAlign textHAlign() const { return mTextField ? mTextField->hAlign() : HAlign::CENTER; }
  void setTextHAlign(HAlign a);
  [[nodiscard]] Rectangle textBounds() const { return mTextBounds; }
  void setTextBounds(const Rectangle& bounds);

  [[nodiscard]] const std::shared_ptr<Texture>& upState() const { return mUpState; }
  void setUpState(std::shared_ptr<Texture> texture);
  [[nodiscard]] const std::shared_ptr<Texture>& downState() const { return mDownState; }
  void setDownState(std::shared_ptr<Texture> texture);

  [[nodiscard]] bool enabled() const { return mEnabled; }
  void setEnabled(bool v);
  [[nodiscard]] double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
  void setAlphaWhenDisabled(double v);
  [[nodiscard]] bool isToggleOn() const { return mIsToggleON; }
  void setIsToggleOn(bool v);

  [[nodiscard]] const std::shared_ptr<Sprite>& contents() const { return mContents; }
  [[nodiscard]] const std::shared_ptr<Image>& background() const { return mBackground; }
  // The label, or nullptr while none was needed.
  [[nodiscard]] const std::shared_ptr<TextField>& textField() const { return mTextField; }

  [[nodiscard]] std::string typeName() const override { return "ButtonCustom"; }

 protected:
  [[nodiscard]] bool acceptsTouches() const override { return mEnabled; }
  void showPressed() override;
  void resetPress() override;
  void sendReleaseEvents(const TouchEvent& e) override;

 private:
  TextField& label();

  std::shared_ptr<Texture> mUpState;
  std::shared_ptr<Texture> mDownState;
  std::shared_ptr<Sprite> mContents;
  std::shared_ptr<Image> mBackground;
  std::shared_ptr<TextField> mTextField;
  Rectangle mTextBounds;
  double mAlphaWhenDisabled = 0.5;
  bool mEnabled = true;
  bool mIsToggleON = false;
};

}  // namespace display
