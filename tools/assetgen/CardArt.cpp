/*
 * Draws playing cards with cairo: full-size faces, joker and back, and a small form of each. Every
 * drawing starts with the blank card and paints over it, so the order of steps decides what covers
 * what. On a full-size face the corner indices follow, then a centre chosen by rank: ace, pips or
 * court picture. Coordinates are card units, with the full-size artwork centred on (30, 45), and
 * any scaling to pixels is left to the context passed in.
 */
#include "CardArt.h"

#include <cmath>
#include <vector>

#include "CardColours.h"
#include "CourtArt.h"

namespace assetgen {

namespace {

// Classic pip layouts as (column, row): column 0 left, 1 centre, 2 right; row
// 0 top to 1 bottom of the pip area.
struct Pip {
  // Indexes the three-entry column array in pips, so it must stay within 0 to 2.
  int col;
  double row;
};

// Ranks without a pip layout, such as the ace and the court cards, give an empty list, for which
// pips draws nothing.
std::vector<Pip> pipLayout(int rank) {
  switch (rank) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
      return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
      return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
      return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
      return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
      return {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5}, {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}};
    case 10:
      return {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
              {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
    default:
      return {};
  }
}

}  // namespace

// Ranks outside 1 to 13 give "?" instead of reading past the table. The text is static, so callers
// need not copy it.
const char* rankText(int rank) {
  static const char* const kTexts[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return (rank >= 1 && rank <= 13) ? kTexts[rank] : kTexts[0];
}

// The outline is 0.7 wide and centred on its path, so an inset of 0.35 puts its outer edge exactly
// on the card's edge. The fill preserves the path for the stroke that follows.
void CardArt::blank(cairo_t* cr, double w, double h, double radius) const {
  roundedRect(cr, 0.35, 0.35, w - 0.7, h - 0.7, radius);
  linear(cr, 0, h, hex(colours::kFaceTop), hex(colours::kFaceBottom));
  cairo_fill_preserve(cr);
  strokeWith(cr, hex(0x6E6E6E), 0.7);
}

void CardArt::corners(cairo_t* cr, Suit suit, int rank) const {
  bothEnds(cr, kWidth, kHeight, [&] {
    // Set inside the callback because bothEnds saves and restores the context around each end.
    setColor(cr, colour(suit));
    if (mStyle.bigIndex) {
      // Narrow enough to clear the smaller centre; "10" is condensed.
      drawTextBox(cr, mFonts.bold(), rankText(rank), 10.2, 15.4, kBigRankHeight, rank == 10 ? 18.4 : 16.6);
      fillSuit(cr, suit, 10.2, 36.2, 12.4);
    } else {
      drawTextBox(cr, mFonts.bold(), rankText(rank), rank == 10 ? 7.7 : 7.4, 9.6, 12.5, rank == 10 ? 11.6 : 10.5);
      fillSuit(cr, suit, 7.4, 22.6, 8.6);
    }
  });
}

// A row maps to y = 16.5 + 57 * row, so a ten's upper centre pip at 1/6 lies at 26, halfway
// between the outer pips at 16.5 and 35.5. Pips below the middle pass true as the last argument;
// one exactly in the middle does not.
void CardArt::pips(cairo_t* cr, Suit suit, int rank) const {
  const double cols[3] = {20.2, 30, 39.8};
  const double top = 16.5, bottom = 73.5;
  const double size = rank >= 9 ? 11.2 : 12;
  setColor(cr, colour(suit));
  for (const Pip& p : pipLayout(rank)) {
    const double y = top + (bottom - top) * p.row;
    fillSuit(cr, suit, cols[p.col], y, size, p.row > 0.5);
  }
}

// The other three suits get one plain large pip; spades continues with rings, dots and an inlay.
void CardArt::ace(cairo_t* cr, Suit suit) const {
  if (suit != Suit::Spades) {
    setColor(cr, colour(suit));
    fillSuit(cr, suit, 30, 45, 22);
    return;
  }
  // The large, ornamented ace of spades.
  cairo_save(cr);
  cairo_translate(cr, 30, 45);
  setColor(cr, hex(0xB9892A));
  cairo_set_line_width(cr, 0.6);
  cairo_arc(cr, 0, 1, 19, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.35);
  cairo_arc(cr, 0, 1, 17.6, 0, 2 * kPi);
  cairo_stroke(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * kPi / 24;
    // The 24 dots sit 15 degrees apart at radius 18.3, midway between the rings at 19 and 17.6.
    // They gather in one path and are filled together after the loop.
    circle(cr, std::cos(a) * 18.3, 1 + std::sin(a) * 18.3, 0.45);
  }
  cairo_fill(cr);
  // Back to card coordinates before the gradient is set, since its 28 to 62 span is measured from
  // the card's top and centres on 45.
  cairo_restore(cr);
  linear(cr, 28, 62, hex(0x3A3A44), hex(0x0E0E12));
  fillSuit(cr, Suit::Spades, 30, 45, 30);
  // A fine inlay that keeps the big pip from reading as a flat blot.
  setColor(cr, hex(0xFFFFFF, 0.85));
  // The white pip is larger than the red one drawn on the same centre, so it remains as a rim
  // around it.
  fillSuit(cr, Suit::Spades, 30, 44.2, 9.5);
  setColor(cr, hex(0xC8102E));
  fillSuit(cr, Suit::Spades, 30, 44.2, 6.5);
}

void CardArt::centre(cairo_t* cr, Suit suit, int rank) const {
  if (rank == 1) {
    ace(cr, suit);
  } else if (rank >= 11) {
    cairo_save(cr);
    // Centres the 30.8 x 73 picture: 14.6 + 15.4 = 30 and 8.5 + 36.5 = 45.
    cairo_translate(cr, 14.6, 8.5);
    drawCourtPicture(cr, suit, rank, 30.8, 73, mStyle.fourColour);
    cairo_restore(cr);
  } else {
    pips(cr, suit, rank);
  }
}

void CardArt::drawFace(cairo_t* cr, Suit suit, int rank) const {
  blank(cr, kWidth, kHeight, 4.5);
  corners(cr, suit, rank);
  if (!mStyle.bigIndex) {
    centre(cr, suit, rank);
    return;
  }
  // The centre shrinks about the card's middle to lie between the large
  // indices (x 20.7 to 39.3, y 25 to 65).
  constexpr double kShrink = 0.58;
  cairo_save(cr);
  // Cairo applies these to a point in reverse order: move the middle to the origin, scale, move
  // back. With the middle at 30, a left-column pip at 20.2 lands at 30 - 9.8 * 0.58, about 24.3.
  cairo_translate(cr, kWidth / 2, kHeight / 2);
  cairo_scale(cr, kShrink, kShrink);
  cairo_translate(cr, -kWidth / 2, -kHeight / 2);
  centre(cr, suit, rank);
  cairo_restore(cr);
}

void CardArt::drawJoker(cairo_t* cr) const {
  blank(cr, kWidth, kHeight, 4.5);
  const char* letters[] = {"J", "O", "K", "E", "R"};
  // Only the letters are repeated at both ends; the picture is drawn once, upright.
  bothEnds(cr, kWidth, kHeight, [&] {
    setColor(cr, hex(0xCC1425));
    for (int i = 0; i < 5; ++i)
      drawTextBox(cr, mFonts.bold(), letters[i], 7.2, 7.5 + i * 6.6, 5.4, 6.5);
  });
  cairo_save(cr);
  cairo_translate(cr, 14.6, 8.5);
  drawJokerPicture(cr, 30.8, 73);
  cairo_restore(cr);
}

void CardArt::backPattern(cairo_t* cr, double w, double h, double border, double radius) const {
  const Rgba base = hex(0xA8182A), light = hex(0xD8404E), dark = hex(0x6E0C18);
  roundedRect(cr, border, border, w - 2 * border, h - 2 * border, radius);
  // This save covers both the clip and the later move to the centre. The clip keeps the lattice
  // and dots inside the rounded panel, and preserving the path lets the gradient fill it.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, h * 0.6);
  addStop(g, 0, mix(base, light, 0.35));
  addStop(g, 1, dark);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // Drops this function's own reference; the context holds another while the pattern is its
  // source.
  cairo_pattern_destroy(g);
  // Diagonal lattice with dots at the crossings.
  const double step = w / 10;
  setColor(cr, hex(0xF4C9CE, 0.55));
  cairo_set_line_width(cr, w / 170);
  // Starting at -h lets the right-leaning lines reach the lower left, and running to w + h does
  // the same for the left-leaning ones at the lower right. All lines go into one stroke, so the
  // translucent colour does not darken where they cross.
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - h, h);
  }
  cairo_stroke(cr);
  setColor(cr, hex(0xFFE9B0, 0.8));
  for (double y = 0; y <= h + step; y += step) {
    for (double x = 0; x <= w + step; x += step) {
      // Odd rows shift by half a step. The row number is rounded because y is a running sum of
      // doubles, and plain truncation could turn 2.999 into 2.
      const double ox = (static_cast<int>(std::lround(y / step)) % 2 == 0) ? 0 : step / 2;
      circle(cr, x + ox, y, w / 110);
    }
  }
  cairo_fill(cr);
  // Centre medallion: a rosette of four petals in a ring.
  cairo_translate(cr, w / 2, h / 2);
  const double r = w * 0.2;
  cairo_arc(cr, 0, 0, r * 1.25, 0, 2 * kPi);
  fillAndStroke(cr, dark, hex(0xF2D38A), w / 90);
  // Eight petals, 45 degrees apart, alternate between two colours. At w = 60, r is 12, so they
  // reach 12.6 and stay within the disc of radius 15.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 4);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, r * 0.35, -r * 0.35, r * 0.3, -r * 0.9, 0, -r * 1.05);
    cairo_curve_to(cr, -r * 0.3, -r * 0.9, -r * 0.35, -r * 0.35, 0, 0);
    setColor(cr, i % 2 == 0 ? hex(0xF2D38A) : hex(0xF7F0E0));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, 0, r * 0.22, 0, 2 * kPi);
  setColor(cr, base);
  cairo_fill(cr);
  // Ends the clip and the centring. The frame lines need both undone: the first runs along the
  // clip edge and would lose its outer half.
  cairo_restore(cr);
  // Inner frame lines.
  roundedRect(cr, border, border, w - 2 * border, h - 2 * border, radius);
  strokeWith(cr, hex(0x5A0A14), w / 120);
  const double in = border + w / 30;
  roundedRect(cr, in, in, w - 2 * in, h - 2 * in, radius * 0.7);
  strokeWith(cr, hex(0xF2D38A, 0.9), w / 150);
}

void CardArt::drawBack(cairo_t* cr) const {
  blank(cr, kWidth, kHeight, 4.5);
  backPattern(cr, kWidth, kHeight, 3, 2.6);
}

// The small layout has one index at the top left and a large suit at the lower right. Ranks from
// 11 up make room for a crown by using a smaller suit set lower.
void CardArt::drawSmallFace(cairo_t* cr, Suit suit, int rank) const {
  blank(cr, kSmallWidth, kSmallHeight, 3.2);
  setColor(cr, colour(suit));
  drawTextBox(cr, mFonts.bold(), rankText(rank), 10.5, 11.5, 14, rank == 10 ? 17 : 14);
  fillSuit(cr, suit, 10.5, 27, 10);
  if (rank >= 11) {
    // A crown over the suit marks the picture cards at this size.
    cairo_save(cr);
    cairo_translate(cr, 27, 33.5);
    cairo_move_to(cr, -8, 4);
    cairo_line_to(cr, -8.5, -4.5);
    cairo_line_to(cr, -4, 0);
    cairo_line_to(cr, 0, -6.5);
    cairo_line_to(cr, 4, 0);
    cairo_line_to(cr, 8.5, -4.5);
    cairo_line_to(cr, 8, 4);
    cairo_close_path(cr);
    fillAndStroke(cr, hex(0xE4B53A), hex(0x1B1B22), 0.6);
    for (double x : {-8.5, 0.0, 8.5}) {
      // These centres repeat the three tips of the outline above, so the points and jewels have to
      // be moved together.
      circle(cr, x, x == 0 ? -6.5 : -4.5, 1.1);
    }
    setColor(cr, hex(0xC4202C));
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, colour(suit));
    fillSuit(cr, suit, 27, 47.5, 15);
  } else {
    fillSuit(cr, suit, 27, 42, rank == 1 ? 22 : 17);
  }
}

// Unlike the full-size joker, the letters run down the left side only, from y 7 to 31.8, which
// leaves the rest of the width to the picture.
void CardArt::drawSmallJoker(cairo_t* cr) const {
  blank(cr, kSmallWidth, kSmallHeight, 3.2);
  setColor(cr, hex(0xCC1425));
  const char* letters[] = {"J", "O", "K", "E", "R"};
  for (int i = 0; i < 5; ++i)
    drawTextBox(cr, mFonts.bold(), letters[i], 7, 7 + i * 6.2, 5, 6);
  cairo_save(cr);
  cairo_translate(cr, 14, 8);
  drawJokerPicture(cr, 22, 46);
  cairo_restore(cr);
}

// The pattern derives its step, line widths and medallion from the width, so the small back needs
// only its own border and corner radius.
void CardArt::drawSmallBack(cairo_t* cr) const {
  blank(cr, kSmallWidth, kSmallHeight, 3.2);
  backPattern(cr, kSmallWidth, kSmallHeight, 2, 1.8);
}

}  // namespace assetgen
