#pragma once

#include <cairo.h>

#include "Fonts.h"
#include "Suits.h"

namespace assetgen {

// How a deck's faces look: the plain deck (red and black, small indices) or
// the readability variants; jokers and backs are the same in every style.
struct CardStyle {
  bool fourColour = false;
  // Corner rank about 24 units tall (twice the plain one's) with the centre
  // drawn smaller to make room.
  bool bigIndex = false;
};

// Card pictures, drawn in design units with the card's top-left corner at the
// current origin: full-size cards are 60 x 90 units, small cards 40 x 60.
class CardArt {
 public:
  static constexpr double kWidth = 60;
  static constexpr double kHeight = 90;
  static constexpr double kSmallWidth = 40;
  static constexpr double kSmallHeight = 60;

  static constexpr double kBigRankHeight = 24;

  explicit CardArt(const Fonts& fonts, CardStyle style = {}) : mFonts(fonts), mStyle(style) {}

  // rank 1 (ace) to 13 (king).
  void drawFace(cairo_t* cr, Suit suit, int rank) const;
  void drawJoker(cairo_t* cr) const;
  void drawBack(cairo_t* cr) const;

  void drawSmallFace(cairo_t* cr, Suit suit, int rank) const;
  void drawSmallJoker(cairo_t* cr) const;
  void drawSmallBack(cairo_t* cr) const;

 private:
  void blank(cairo_t* cr, double w, double h, double radius) const;
  void corners(cairo_t* cr, Suit suit, int rank) const;
  void pips(cairo_t* cr, Suit suit, int rank) const;
  void ace(cairo_t* cr, Suit suit) const;
  void backPattern(cairo_t* cr, double w, double h, double border, double radius) const;
  void centre(cairo_t* cr, Suit suit, int rank) const;
  [[nodiscard]] Rgba colour(Suit suit) const { return suitColor(suit, mStyle.fourColour); }
  const Fonts& mFonts;
  CardStyle mStyle;
};

// "A", "2" … "10", "J", "Q", "K".
const char* rankText(int rank);

}  // namespace assetgen
