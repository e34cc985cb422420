#pragma once

#include <cairo.h>

#include <string>

#include "Canvas.h"
#include "CardArt.h"
#include "Fonts.h"

namespace assetgen {

// Table and interface pictures, drawn in design units from the current origin.
class MenuArt {
 public:
  static constexpr double kBgWidth = 320;
  static constexpr double kBgHeight = 480;
  static constexpr double kButtonWidth = 100;
  static constexpr double kButtonHeight = 42;
  static constexpr double kQuestionSize = 44;
  static constexpr double kShareSize = 32;
  static constexpr double kSlotSize = 57;

  MenuArt(const Fonts& fonts, const CardArt& cards) : mFonts(fonts), mCards(cards) {}

  // The felt; `canvas` must be kBgWidth x kBgHeight units at `scale` pixels per unit.
  void drawFelt(Canvas& canvas, double scale) const;
  void drawButton(cairo_t* cr) const;
  void drawQuestion(cairo_t* cr) const;
  // kind: "twitter", "facebook" or "line".
  void drawShare(cairo_t* cr, const std::string& kind) const;
  void drawSlot(cairo_t* cr) const;
  // The UI kit's header bar, w x h units.
  void drawHeaderSkin(cairo_t* cr, double w, double h) const;
  // The app icon, size x size units.
  void drawAppIcon(cairo_t* cr, double size) const;
  // Our own placeholder apps: an icon (size x size) and a banner (w x h).
  void drawPromoIcon(cairo_t* cr, const std::string& app, int index, double size) const;
  void drawPromoBanner(cairo_t* cr, const std::string& app, int index, double w, double h) const;

 private:
  void drawPromoGlyph(cairo_t* cr, const std::string& app, const Rgba& accent) const;
  const Fonts& mFonts;
  const CardArt& mCards;
};

}  // namespace assetgen
