/*
 * Draws the four suit symbols as cairo paths and picks their colours. Each shape is laid out in a
 * box one unit high around the origin, with y pointing down, and fillSuit moves, turns and scales
 * that box into place before filling it. The shape functions set no colour, so the caller sets the
 * source first, for instance from suitColor.
 */
#include "Suits.h"

#include "CardColours.h"

namespace assetgen {

namespace {

// Starts at the bottom tip and goes round by the left lobe; the two lobes meet in the notch at y =
// -0.3.
void heart(cairo_t* cr) {
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.18, 0.32, -0.5, 0.1, -0.5, -0.18);
  cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.5, -0.25, -0.5);
  cairo_curve_to(cr, -0.1, -0.5, -0.02, -0.4, 0, -0.3);
  cairo_curve_to(cr, 0.02, -0.4, 0.1, -0.5, 0.25, -0.5);
  cairo_curve_to(cr, 0.36, -0.5, 0.5, -0.38, 0.5, -0.18);
  cairo_curve_to(cr, 0.5, 0.1, 0.18, 0.32, 0, 0.5);
  cairo_close_path(cr);
}

void spade(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.16, -0.3, 0.5, -0.12, 0.5, 0.1);
  cairo_curve_to(cr, 0.5, 0.28, 0.38, 0.38, 0.25, 0.38);
  cairo_curve_to(cr, 0.15, 0.38, 0.07, 0.33, 0.035, 0.25);
  cairo_curve_to(cr, 0.05, 0.38, 0.1, 0.46, 0.21, 0.5);
  cairo_line_to(cr, -0.21, 0.5);
  cairo_curve_to(cr, -0.1, 0.46, -0.05, 0.38, -0.035, 0.25);
  cairo_curve_to(cr, -0.07, 0.33, -0.15, 0.38, -0.25, 0.38);
  cairo_curve_to(cr, -0.38, 0.38, -0.5, 0.28, -0.5, 0.1);
  cairo_curve_to(cr, -0.5, -0.12, -0.16, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

void diamond(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.11, -0.33, 0.24, -0.16, 0.39, 0);
  cairo_curve_to(cr, 0.24, 0.16, 0.11, 0.33, 0, 0.5);
  cairo_curve_to(cr, -0.11, 0.33, -0.24, 0.16, -0.39, 0);
  cairo_curve_to(cr, -0.24, -0.16, -0.11, -0.33, 0, -0.5);
  cairo_close_path(cr);
}

// Fills three discs and a middle patch itself, leaving just the stem as the current path for
// fillSuit to fill. Each cairo_fill also clears the path, so the next arc starts without a line
// joining it to the last disc.
void club(cairo_t* cr) {
  const double r = 0.225;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.255, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, -0.265, 0.085, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, 0.265, 0.085, r, 0, 2 * kPi);
  cairo_fill(cr);
  // This patch covers the gap left between the three discs.
  cairo_move_to(cr, 0, -0.15);
  cairo_line_to(cr, 0.16, 0.08);
  cairo_line_to(cr, 0, 0.2);
  cairo_line_to(cr, -0.16, 0.08);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 0.04, 0.1);
  cairo_curve_to(cr, 0.05, 0.32, 0.1, 0.45, 0.21, 0.5);
  cairo_line_to(cr, -0.21, 0.5);
  cairo_curve_to(cr, -0.1, 0.45, -0.05, 0.32, -0.04, 0.1);
  cairo_close_path(cr);
}

}  // namespace

bool isRed(Suit s) {
  return s == Suit::Hearts || s == Suit::Diamonds;
}

// The tables are indexed by the enum's value, so they must keep the order of Suit.
Rgba suitColor(Suit s, bool fourColour) {
  const auto& colours = fourColour ? colours::kFourColourSuits : colours::kTwoColourSuits;
  return hex(colours[static_cast<int>(s)]);
}

// With h = 20 at (50, 30), the heart's tip (0, 0.5) lands at (50, 40), or at (50, 20) when turned.
// h must not be 0: cairo rejects such a matrix and the context stays in error.
void fillSuit(cairo_t* cr, Suit s, double cx, double cy, double h, bool upsideDown) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  if (upsideDown) cairo_rotate(cr, kPi);
  cairo_scale(cr, h, h);
  // cairo_save does not cover the path, so anything the caller left there would be filled too.
  cairo_new_path(cr);
  switch (s) {
    case Suit::Spades:
      spade(cr);
      break;
    case Suit::Hearts:
      heart(cr);
      break;
    case Suit::Diamonds:
      diamond(cr);
      break;
    case Suit::Clubs:
      club(cr);
      break;
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
