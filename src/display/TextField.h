#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/DisplayObject.h"
#include "display/FontRegistry.h"
#include "display/Texture.h"

namespace display {

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { TOP, CENTER, BOTTOM };
// Which dimensions follow the text instead of the field's box.
enum class AutoSize { NONE, HORIZONTAL, VERTICAL, BOTH_DIRECTIONS };

// A text label. Rendered through SDL_ttf at font size x content scale pixels
// and cached as a texture until its text or style changes. Lines break at
// "\n" and, when the width is fixed, where the next character would not fit.
// Glows and shadows are filters (setFilter); the outline here is the font
// library's own stroke.
class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = "", std::string fontName = FontRegistry::REGULAR,
            double fontSize = 12, std::uint32_t color = 0);

  [[nodiscard]] const std::string& text() const { return mText; }
  void setText(std::string text);
  [[nodiscard]] const std::string& fontName() const { return mFontName; }
  void setFontName(std::string name);
  [[nodiscard]] double fontSize() const { return mFontSize; }
  void setFontSize(double size);
  [[nodiscard]] std::uint32_t color() const { return mColor; }
  void setColor(std::uint32_t rgb);
  [[nodiscard]] bool bold() const { return mBold; }
  void setBold(bool v);
  [[nodiscard]] HAlign hAlign() const { return mHAlign; }
  void setHAlign(HAlign a);
  [[nodiscard]] VAlign vAlign() const { return mVAlign; }
  void setVAlign(VAlign a);
  [[nodiscard]] AutoSize autoSize() const { return mAutoSize; }
  void setAutoSize(AutoSize a);
  // Shrinks the font until the text fits the box (button labels).
  [[nodiscard]] bool autoScale() const { return mAutoScale; }
  void setAutoScale(bool v);
  // Extra space between lines, in design units.
  [[nodiscard]] double leading() const { return mLeading; }
  void setLeading(double v);
  // A stroke of `width` design units around the glyphs; 0 for none.
  void setOutline(double width, std::uint32_t rgb = 0);
  [[nodiscard]] double outlineWidth() const { return mOutlineWidth; }

  // Pixels per unit the label is drawn at; 0 (the default) follows the
  // content scale. For labels drawn outside the stage's scale (overlays).
  [[nodiscard]] double renderScale() const { return mRenderScale; }
  void setRenderScale(double scale);

  // The box; with auto-size the text decides the sizes that follow it.
  void setWidth(double w) override;
  void setHeight(double h) override;
  void setSize(double w, double h);
  // Where the text lies inside the box, in the field's own units.
  [[nodiscard]] Rectangle textBounds();
  // The part of textBounds() across which glyphs are drawn: without the
  // blanks at the lines' ends and the side bearings of their outer glyphs.
  [[nodiscard]] Rectangle glyphBounds();
  // The font size actually used after shrinking to fit.
  [[nodiscard]] double effectiveFontSize();

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] std::string typeName() const override { return "TextField"; }
  void render(Painter& painter, const RenderState& state) override;

  // Drops the cached picture (a label scrolled out of view); it is made
  // again when next drawn.
  void releaseTexture();
  // The label's picture as it is drawn (made now if needed); nullptr for no
  // text. With a filter it covers the whole box; without, only the part the
  // glyphs cover, drawn where that part lies in the box.
  [[nodiscard]] std::shared_ptr<Texture> picture() const {
    update(true);
    return mTexture;
  }

  // How many times any label was rasterized (the label cache at work).
  [[nodiscard]] static std::uint64_t rasterCount();

 private:
  void styleChanged();
  // Lays out (and rasterizes when `draw`) for the current content scale.
  void update(bool draw) const;

  std::string mText;
  std::string mFontName;
  double mFontSize;
  std::uint32_t mColor;
  bool mBold = false;
  HAlign mHAlign = HAlign::CENTER;
  VAlign mVAlign = VAlign::CENTER;
  AutoSize mAutoSize = AutoSize::NONE;
  bool mAutoScale = false;
  double mLeading = 0;
  double mOutlineWidth = 0;
  std::uint32_t mOutlineColor = 0;
  double mRenderScale = 0;
  double mBoxWidth;
  double mBoxHeight;

  // Layout and texture, valid for mLayoutScale while mLayoutValid.
  mutable bool mLayoutValid = false;
  mutable bool mTextureValid = false;
  mutable double mLayoutScale = 0;
  mutable double mWidth = 0;
  mutable double mHeight = 0;
  mutable Rectangle mTextBounds;
  mutable Rectangle mGlyphBounds;
  mutable double mUsedFontSize = 0;
  mutable std::shared_ptr<Texture> mTexture;
  mutable double mPictureX = 0, mPictureY = 0;
  mutable bool mPictureWhole = false;
};

}  // namespace display
