/*
 * Paints the double-ended figures of the court cards and the joker. The two entry points at the
 * end choose a frame colour and pass a half-figure painter to doubleEnded, which fills the ground,
 * clips to half the frame, scales to the half-frame units and has the painter run for both ends.
 * For a court card drawHalf looks up a Look from suit and rank and hands it to the part painters,
 * which rely on being called back to front, as later parts cover the rough ends of earlier ones.
 * Coordinates inside the part painters are half-frame units with y growing downwards, and no state
 * is kept between calls.
 */
#include "CourtArt.h"

#include <cmath>

namespace assetgen {

namespace {

// The figure is drawn in a half frame of kW x kHalf units and scaled to fit.
constexpr double kW = 32;
// doubleEnded scales the two axes separately, so a frame of 32 x 70 shows the figure undistorted
// and other proportions stretch it. The robe runs down to kHalf so that the two ends meet at the
// middle line without a gap.
constexpr double kHalf = 35;

// Outline colour of whatever goes through fillStroke, and the colour of eyes, brows and nose.
const Rgba kInk = hex(0x1B1B22);
const Rgba kSkin = hex(0xF7D9B5);
const Rgba kGold = hex(0xE4B53A);
const Rgba kGoldDark = hex(0xA87B18);
const Rgba kCream = hex(0xFBF4E0);

// A new item needs its own case in drawItem: the switch there has no default, so without one the
// hand would hold nothing.
enum class Item { Sword, Sceptre, Axe, Orb, Rose, Halberd, Leaf, Torch, Fan };

// The brace lists in lookFor fill this by position. The first three fields share a type, so
// reordering them would compile and silently swap colours.
struct Look {
  Rgba robe;
  // Used well beyond the robe's central strip: for the sceptre's ball, the orb's bands, the fan,
  // the queen's crown tips, the jack's cap and mostly the king's jewel. Changing it recolours
  // those too.
  Rgba band;
  // Also colours the king's beard and moustache.
  Rgba hair;
  Item item;
};

// King and queen are tested by number and any other rank falls through to the jack's look, so the
// caller has to pass 11 to 13.
Look lookFor(Suit suit, int rank) {
  const Rgba blue = hex(0x2348A0), red = hex(0xC4202C), green = hex(0x23713F), yellow = hex(0xE1A91E),
             purple = hex(0x5B2E86), black = hex(0x26262E);
  switch (suit) {
    case Suit::Spades:
      if (rank == 13) return {blue, kGold, hex(0x5A5A60), Item::Sword};
      if (rank == 12) return {purple, kGold, hex(0x2B1B10), Item::Sceptre};
      return {black, red, hex(0x3A2716), Item::Halberd};
    case Suit::Hearts:
      if (rank == 13) return {red, blue, hex(0xD9A228), Item::Axe};
      if (rank == 12) return {red, yellow, hex(0xC98A1A), Item::Rose};
      return {blue, red, hex(0xB07A2A), Item::Leaf};
    case Suit::Diamonds:
      if (rank == 13) return {yellow, red, hex(0x6B3E1C), Item::Orb};
      if (rank == 12) return {green, yellow, hex(0x5C3318), Item::Fan};
      return {red, yellow, hex(0x7A4A22), Item::Torch};
    case Suit::Clubs:
      if (rank == 13) return {green, red, hex(0x1E1A18), Item::Sceptre};
      if (rank == 12) return {blue, red, hex(0x2A1A12), Item::Rose};
      return {green, yellow, hex(0x201814), Item::Sword};
  }
  // Reached only when suit holds none of the four listed values, since every case above ends in a
  // return.
  return {blue, kGold, kInk, Item::Sword};
}

// Paints the current path with the figure's ink outline. The width lw is in half-frame units, so
// outlines grow with the card.
void fillStroke(cairo_t* cr, const Rgba& fill, double lw = 0.35) {
  fillAndStroke(cr, fill, kInk, lw);
}

// Draws the item upright and in full, shaft included. It comes first in drawHalf, so the sleeve,
// the hand and the jack's feather can lie over it.
void drawItem(cairo_t* cr, Item item, const Look& look) {
  // The shaft's axis. The hand in drawHalf is a circle centred on the same 26.2, so the two have
  // to move together.
  const double x = 26.2;
  switch (item) {
    case Item::Sword:
      // The blade ends at y 27, under the guard that starts at 26.5, and the grip runs from 27.8
      // to 31.8. The hand later covers about 27 to 30.2, which makes it close around the grip.
      cairo_rectangle(cr, x - 0.8, 3, 1.6, 24);
      fillStroke(cr, hex(0xDCE2EA));
      cairo_move_to(cr, x - 0.8, 3);
      cairo_line_to(cr, x, 1);
      cairo_line_to(cr, x + 0.8, 3);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xDCE2EA));
      cairo_rectangle(cr, x - 3, 26.5, 6, 1.3);
      fillStroke(cr, kGold);
      cairo_rectangle(cr, x - 0.6, 27.8, 1.2, 4);
      fillStroke(cr, hex(0x6B3A1A));
      break;
    case Item::Sceptre:
      // The shaft starts at y 6 and the ball drawn next spans 2.9 to 7.1, hiding the joint. The
      // small cross on top ends at y 3, just inside the ball.
      cairo_rectangle(cr, x - 0.6, 6, 1.2, 28);
      fillStroke(cr, kGold);
      circle(cr, x, 5, 2.1);
      fillStroke(cr, look.band);
      cairo_move_to(cr, x, 0.6);
      cairo_line_to(cr, x, 3);
      cairo_move_to(cr, x - 1.1, 1.6);
      cairo_line_to(cr, x + 1.1, 1.6);
      strokeWith(cr, kGoldDark, 0.7);
      break;
    case Item::Axe:
      cairo_rectangle(cr, x - 0.6, 3, 1.2, 31);
      fillStroke(cr, hex(0x7A4A22));
      cairo_move_to(cr, x + 0.6, 4);
      cairo_curve_to(cr, x + 4.5, 2.5, x + 5.5, 7, x + 4.8, 10);
      cairo_curve_to(cr, x + 3.5, 9, x + 2, 9, x + 0.6, 9.5);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xCFD6DF));
      break;
    case Item::Orb:
      // The shaft's top at y 24 is hidden by the ball, which reaches down to 24.5.
      cairo_rectangle(cr, x - 0.6, 24, 1.2, 10);
      fillStroke(cr, kGold);
      circle(cr, x, 21.5, 3);
      fillStroke(cr, kGold);
      cairo_move_to(cr, x - 3, 21.5);
      cairo_line_to(cr, x + 3, 21.5);
      cairo_move_to(cr, x, 18.5);
      cairo_line_to(cr, x, 24.5);
      strokeWith(cr, look.band, 0.7);
      circle(cr, x, 17.6, 0.9);
      fillStroke(cr, look.band, 0.25);
      break;
    case Item::Rose: {
      cairo_move_to(cr, x, 28);
      cairo_curve_to(cr, x - 1, 22, x + 1, 16, x, 11);
      strokeWith(cr, hex(0x2F7A32), 0.8);
      cairo_move_to(cr, x, 18);
      cairo_curve_to(cr, x + 2.5, 16.5, x + 3.5, 18, x + 3.8, 19.2);
      cairo_curve_to(cr, x + 2.5, 19.6, x + 1, 19.2, x, 18);
      fillStroke(cr, hex(0x3E9440), 0.25);
      // Keeps the petals apart from the robe behind them. The queen of hearts' robe has red 0xC4,
      // 196 / 255 or about 0.77, so her rose is yellow; the queen of clubs' blue robe has about
      // 0.14 and her rose is red.
      const Rgba petal = look.robe.r > 0.6 ? hex(0xF2D24A) : hex(0xD8283A);
      for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart. Taking off kPi / 2 turns the first one straight up, since y
        // grows downwards: i = 0 gives a centre of (x, 8.4).
        const double a = i * 2 * kPi / 5 - kPi / 2;
        circle(cr, x + std::cos(a) * 1.6, 10 + std::sin(a) * 1.6, 1.5);
        fillStroke(cr, petal, 0.25);
      }
      circle(cr, x, 10, 1.1);
      fillStroke(cr, mix(petal, hex(0x000000), 0.3), 0.25);
      break;
    }
    case Item::Halberd:
      cairo_rectangle(cr, x - 0.55, 2, 1.1, 32);
      fillStroke(cr, hex(0x7A4A22));
      cairo_move_to(cr, x, 0.3);
      cairo_line_to(cr, x + 1.1, 3.2);
      cairo_line_to(cr, x - 1.1, 3.2);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xCFD6DF), 0.25);
      cairo_move_to(cr, x + 0.55, 4);
      cairo_curve_to(cr, x + 3.5, 3.5, x + 4.2, 6.5, x + 3.6, 8.5);
      cairo_curve_to(cr, x + 2.5, 7.6, x + 1.5, 7.6, x + 0.55, 8);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xCFD6DF), 0.3);
      cairo_move_to(cr, x - 0.55, 5);
      cairo_line_to(cr, x - 2.8, 6.2);
      cairo_line_to(cr, x - 0.55, 7.2);
      cairo_close_path(cr);
      fillStroke(cr, hex(0xCFD6DF), 0.3);
      break;
    case Item::Leaf:
      cairo_move_to(cr, x, 30);
      cairo_curve_to(cr, x + 0.5, 20, x - 0.5, 12, x + 0.5, 5);
      strokeWith(cr, hex(0x2F7A32), 0.9);
      for (int i = 0; i < 4; ++i) {
        // Leaves start at y 7, 11.5, 16 and 20.5 and alternate right, left, right, left. The
        // outline begins and ends on the stem at y + 1.5, so it needs no closing line.
        const double y = 7 + i * 4.5;
        const double side = (i % 2 == 0) ? 1 : -1;
        cairo_move_to(cr, x, y + 1.5);
        cairo_curve_to(cr, x + side * 1.5, y - 1.2, x + side * 3.6, y - 1, x + side * 4, y - 1.6);
        cairo_curve_to(cr, x + side * 3.5, y + 0.6, x + side * 1.6, y + 1.8, x, y + 1.5);
        fillStroke(cr, hex(0x4FA24A), 0.25);
      }
      break;
    case Item::Torch:
      cairo_move_to(cr, x - 1.2, 9);
      cairo_line_to(cr, x + 1.2, 9);
      cairo_line_to(cr, x + 0.6, 33);
      cairo_line_to(cr, x - 0.6, 33);
      cairo_close_path(cr);
      fillStroke(cr, hex(0x7A4A22));
      cairo_move_to(cr, x, 1.2);
      cairo_curve_to(cr, x + 3.2, 4, x + 2.6, 8, x, 8.8);
      cairo_curve_to(cr, x - 2.6, 8, x - 3, 5, x, 1.2);
      fillStroke(cr, hex(0xF08A1C), 0.3);
      cairo_move_to(cr, x, 4);
      cairo_curve_to(cr, x + 1.5, 5.5, x + 1.2, 7.5, x, 8);
      cairo_curve_to(cr, x - 1.2, 7.5, x - 1.4, 6, x, 4);
      // The inner flame is filled without an ink outline, so it reads as a glow inside the orange
      // one.
      setColor(cr, hex(0xFFE066));
      cairo_fill(cr);
      break;
    case Item::Fan:
      for (int i = 0; i < 7; ++i) {
        // The step of 0.3 radians equals the width of one blade, so each blade begins where the
        // one before it ended and the fan has no gaps. Change both numbers together.
        const double a = -kPi / 2 - 0.9 + i * 0.3;
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x + std::cos(a) * 8, 16 + std::sin(a) * 8);
        cairo_line_to(cr, x + std::cos(a + 0.3) * 8, 16 + std::sin(a + 0.3) * 8);
        cairo_close_path(cr);
        fillStroke(cr, i % 2 == 0 ? look.band : kCream, 0.25);
      }
      cairo_rectangle(cr, x - 0.5, 16, 1, 12);
      fillStroke(cr, hex(0x7A4A22), 0.25);
      break;
  }
}

// Lays the hair down before robe, face and headgear, so just the parts that stick out beside them
// remain visible. That is why the shapes can be closed roughly across the face and neck.
void drawHairBack(cairo_t* cr, int rank, const Look& look) {
  if (rank == 12) {
    // Long hair falling to the shoulders.
    cairo_move_to(cr, 16, 7.5);
    // The outline mirrors around x = 16, a point x on the left having its partner at 32 - x, such
    // as 8.5 and 23.5. The straight lower edge at y 26 disappears under the robe, whose top is at
    // 22.4.
    cairo_curve_to(cr, 9, 7.5, 9.5, 14, 9.8, 19);
    cairo_curve_to(cr, 10, 22, 9, 24, 8.5, 26);
    cairo_line_to(cr, 23.5, 26);
    cairo_curve_to(cr, 23, 24, 22, 22, 22.2, 19);
    cairo_curve_to(cr, 22.5, 14, 23, 7.5, 16, 7.5);
    fillStroke(cr, look.hair);
  } else if (rank == 11) {
    cairo_move_to(cr, 16, 8);
    cairo_curve_to(cr, 10.5, 8, 10.2, 13, 10.6, 18.5);
    cairo_curve_to(cr, 11.5, 19.5, 12.5, 19, 12.6, 18);
    cairo_line_to(cr, 19.4, 18);
    cairo_curve_to(cr, 19.5, 19, 20.5, 19.5, 21.4, 18.5);
    cairo_curve_to(cr, 21.8, 13, 21.5, 8, 16, 8);
    fillStroke(cr, look.hair);
  } else {
    // Under the crown only the sides show.
    cairo_move_to(cr, 11, 9.8);
    cairo_curve_to(cr, 10.4, 12, 10.4, 14, 10.8, 17);
    cairo_line_to(cr, 21.2, 17);
    cairo_curve_to(cr, 21.6, 14, 21.6, 12, 21, 9.8);
    cairo_close_path(cr);
    fillStroke(cr, look.hair);
  }
}

// Paints neck, face and features over the robe, so the neck covers the collar's middle and the
// king's beard hangs down over it.
void drawFace(cairo_t* cr, int rank, const Look& look) {
  // Neck and face.
  cairo_rectangle(cr, 14.3, 18.5, 3.4, 4.5);
  fillStroke(cr, kSkin, 0.3);
  ellipse(cr, 16, 14.6, 4.5, 5.5);
  fillStroke(cr, kSkin, 0.35);
  // Eyes, brows, nose, mouth.
  setColor(cr, kInk);
  for (double ex : {14.3, 17.7}) {
    ellipse(cr, ex, 14.1, 0.62, 0.42);
    cairo_fill(cr);
  }
  // Brows and nose are gathered into one path and stroked once, in the ink set before the eyes.
  cairo_set_line_width(cr, 0.32);
  cairo_move_to(cr, 13.3, 12.8);
  cairo_curve_to(cr, 13.8, 12.3, 14.7, 12.3, 15.2, 12.7);
  cairo_move_to(cr, 16.8, 12.7);
  cairo_curve_to(cr, 17.3, 12.3, 18.2, 12.3, 18.7, 12.8);
  cairo_move_to(cr, 16.1, 14.2);
  cairo_curve_to(cr, 15.9, 15.4, 15.5, 16.3, 15.7, 16.6);
  cairo_line_to(cr, 16.5, 16.6);
  cairo_stroke(cr);
  // Cheeks.
  setColor(cr, hex(0xEE9A8A, 0.55));
  circle(cr, 13.4, 16.3, 0.9);
  circle(cr, 18.6, 16.3, 0.9);
  cairo_fill(cr);
  if (rank == 13) {
    // Beard and moustache.
    cairo_move_to(cr, 11.6, 15.5);
    // The beard is a crescent: down from one cheek to y 24.5, up to the other, then back above the
    // chin at about 18.6, which leaves the face open. The moustache sits where the other ranks
    // have a mouth, so a king gets no mouth line.
    cairo_curve_to(cr, 12, 21, 14, 24, 16, 24.5);
    cairo_curve_to(cr, 18, 24, 20, 21, 20.4, 15.5);
    cairo_curve_to(cr, 19.5, 18.5, 18, 18.8, 16, 18.6);
    cairo_curve_to(cr, 14, 18.8, 12.5, 18.5, 11.6, 15.5);
    fillStroke(cr, look.hair, 0.3);
    cairo_move_to(cr, 16, 17.2);
    cairo_curve_to(cr, 15, 16.8, 13.6, 17.3, 13.2, 18.4);
    cairo_curve_to(cr, 14.4, 18, 15.2, 18.2, 16, 17.9);
    cairo_curve_to(cr, 16.8, 18.2, 17.6, 18, 18.8, 18.4);
    cairo_curve_to(cr, 18.4, 17.3, 17, 16.8, 16, 17.2);
    fillStroke(cr, look.hair, 0.25);
  } else {
    cairo_move_to(cr, 15, 18.3);
    cairo_curve_to(cr, 15.6, 18.9, 16.4, 18.9, 17, 18.3);
    strokeWith(cr, hex(0xB8283A), 0.55);
  }
}

// Comes after hair and face because its lower edge has to cover the top of both: the king's rim
// reaches down to y 10.2 while the face starts at 9.1.
void drawHeadgear(cairo_t* cr, int rank, const Look& look) {
  if (rank == 13) {
    cairo_move_to(cr, 11.2, 10);
    cairo_line_to(cr, 11.2, 3.2);
    cairo_line_to(cr, 13.6, 6.2);
    cairo_line_to(cr, 16, 2.2);
    cairo_line_to(cr, 18.4, 6.2);
    cairo_line_to(cr, 20.8, 3.2);
    cairo_line_to(cr, 20.8, 10);
    cairo_close_path(cr);
    fillStroke(cr, kGold);
    cairo_rectangle(cr, 11.2, 8.4, 9.6, 1.8);
    fillStroke(cr, kGoldDark, 0.25);
    for (double jx : {11.2, 16.0, 20.8}) {
      // The heights repeat those of the crown's points, 2.2 in the middle and 3.2 at the sides, so
      // the pearls move only if both places are edited. The exact comparison works because jx is
      // the very literal 16.0 from the list.
      circle(cr, jx, jx == 16.0 ? 2.2 : 3.2, 0.75);
      fillStroke(cr, hex(0xFFFFFF), 0.2);
    }
    circle(cr, 16, 6.8, 1);
    // A yellowish band would vanish against the gold crown, so the jewel turns red instead. The
    // king of spades has the band kGold, with red about 0.89 and green about 0.71, and is the one
    // king this applies to.
    fillStroke(cr, look.band.r > 0.7 && look.band.g > 0.6 ? hex(0xC4202C) : look.band, 0.25);
  } else if (rank == 12) {
    cairo_move_to(cr, 12, 9.5);
    cairo_line_to(cr, 12.2, 5.6);
    cairo_line_to(cr, 14, 7.2);
    cairo_line_to(cr, 16, 4.6);
    cairo_line_to(cr, 18, 7.2);
    cairo_line_to(cr, 19.8, 5.6);
    cairo_line_to(cr, 20, 9.5);
    cairo_close_path(cr);
    fillStroke(cr, kGold);
    for (double jx : {12.2, 16.0, 19.8}) {
      circle(cr, jx, jx == 16.0 ? 4.4 : 5.4, 0.7);
      fillStroke(cr, look.band, 0.2);
    }
  } else {
    // A cap with a feather.
    cairo_move_to(cr, 10.2, 10.4);
    cairo_curve_to(cr, 10.5, 5.6, 13, 4.6, 16.5, 4.6);
    cairo_curve_to(cr, 20, 4.6, 22.5, 6.5, 22.2, 9.4);
    cairo_curve_to(cr, 18, 8.4, 14, 8.8, 10.2, 10.4);
    fillStroke(cr, look.band);
    cairo_move_to(cr, 10.2, 10.4);
    // Follows the cap's lower edge in the opposite direction, with its control points swapped, so
    // cap and brim join without a gap.
    cairo_curve_to(cr, 14, 8.8, 18, 8.4, 22.2, 9.4);
    cairo_line_to(cr, 22.1, 10.5);
    cairo_curve_to(cr, 18, 9.6, 14, 10, 10.3, 11.5);
    cairo_close_path(cr);
    fillStroke(cr, kGold, 0.25);
    cairo_move_to(cr, 20.5, 6);
    cairo_curve_to(cr, 23, 2.5, 26, 1.5, 28, 1.2);
    cairo_curve_to(cr, 26.5, 3, 24, 5.5, 21.3, 7);
    cairo_close_path(cr);
    fillStroke(cr, kCream, 0.3);
  }
}

// Only adds the outline to the current path, so a caller must have no unfinished path pending.
// drawRobe needs it twice, once to paint and once to clip, as painting uses the path up.
void robePath(cairo_t* cr) {
  cairo_move_to(cr, 0.8, kHalf);
  cairo_line_to(cr, 0.8, 27.5);
  cairo_curve_to(cr, 1, 25, 2.8, 23.6, 6, 23);
  cairo_line_to(cr, 11, 22.4);
  cairo_line_to(cr, 21, 22.4);
  cairo_line_to(cr, 26, 23);
  cairo_curve_to(cr, 29.2, 23.6, 31, 25, 31.2, 27.5);
  cairo_line_to(cr, 31.2, kHalf);
  cairo_close_path(cr);
}

void drawRobe(cairo_t* cr, int rank, const Look& look) {
  // Shoulders and robe.
  robePath(cr);
  fillStroke(cr, look.robe);
  // Stripes on the sleeves.
  cairo_save(cr);
  // A cairo clip can only be narrowed, so the surrounding save and restore is what lifts it again
  // before the band and collar are drawn.
  robePath(cr);
  cairo_clip(cr);
  setColor(cr, mix(look.robe, hex(0x000000), 0.25));
  cairo_set_line_width(cr, 0.6);
  // Each stripe leans 8 units to the right on its way up. Starting at -10 lets slanted stripes
  // reach the left shoulder, and those with a foot between 9 and 20 (9.2 to 18.8) are left out
  // because the central band covers most of them.
  for (double sx = -10; sx < 40; sx += 2.4) {
    if (sx > 9 && sx < 20) continue;
    cairo_move_to(cr, sx, kHalf);
    cairo_line_to(cr, sx + 8, 22);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Central band with a pattern.
  cairo_move_to(cr, 12.2, 22.6);
  cairo_line_to(cr, 19.8, 22.6);
  cairo_line_to(cr, 20.8, kHalf);
  cairo_line_to(cr, 11.2, kHalf);
  cairo_close_path(cr);
  fillStroke(cr, look.band);
  setColor(cr, rank == 11 ? kCream : kGold);
  // Gives diamonds at 25.2, 28.4, 31.6 and 34.8. The last would reach 35.9, and the clip in
  // doubleEnded cuts it at the middle line. The four form one path with a single fill after the
  // loop.
  for (double y = 25.2; y < kHalf; y += 3.2) {
    cairo_move_to(cr, 16, y - 1.1);
    cairo_line_to(cr, 17.1, y);
    cairo_line_to(cr, 16, y + 1.1);
    cairo_line_to(cr, 14.9, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  // Collar.
  cairo_move_to(cr, 10, 22.6);
  cairo_curve_to(cr, 12, 26, 20, 26, 22, 22.6);
  cairo_curve_to(cr, 20, 23.8, 12, 23.8, 10, 22.6);
  fillStroke(cr, rank == 12 ? hex(0xFFFFFF) : kGold, 0.3);
  // The arm that holds the item, with a cuff.
  cairo_move_to(cr, 22.5, 23.2);
  // The sleeve ends in the edge from (27.6, 27.4) to (24.8, 28.6), which the cuff traces again in
  // gold. The hand is later centred just below the middle of that edge.
  cairo_curve_to(cr, 25, 24, 26.5, 25.5, 27.6, 27.4);
  cairo_line_to(cr, 24.8, 28.6);
  cairo_curve_to(cr, 24, 27, 22.8, 26, 21.5, 25.6);
  cairo_close_path(cr);
  fillStroke(cr, mix(look.robe, hex(0xFFFFFF), 0.15), 0.3);
  cairo_move_to(cr, 27.6, 27.4);
  cairo_line_to(cr, 24.8, 28.6);
  strokeWith(cr, kGold, 0.9);
}

// The order of calls is the stacking order. The item goes first and the hand last, so the shaft
// passes behind the fingers. The suit mark goes in the upper left, away from the item, and is the
// only part here that follows the four-colour choice.
void drawHalf(cairo_t* cr, Suit suit, int rank, bool fourColour) {
  const Look look = lookFor(suit, rank);
  drawItem(cr, look.item, look);
  drawHairBack(cr, rank, look);
  drawRobe(cr, rank, look);
  drawFace(cr, rank, look);
  drawHeadgear(cr, rank, look);
  circle(cr, 26.2, 28.6, 1.6);
  fillStroke(cr, kSkin, 0.3);
  setColor(cr, suitColor(suit, fourColour));
  fillSuit(cr, suit, 4.6, 5.2, 6);
}

// Draws `half` in the top half of the frame and again turned in the bottom half.
template <typename F>
void doubleEnded(cairo_t* cr, double w, double h, const Rgba& ground, const Rgba& edge, F half) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, ground);
  cairo_fill(cr);
  bothEnds(cr, w, h, [&] {
    // The clip is set before scaling, so its rectangle is in the frame's own units. It keeps one
    // end's figure from spilling over the middle line into the other.
    cairo_rectangle(cr, 0, 0, w, h / 2);
    cairo_clip(cr);
    cairo_scale(cr, w / kW, (h / 2) / kHalf);
    half();
  });
  cairo_move_to(cr, 0, h / 2);
  cairo_line_to(cr, w, h / 2);
  strokeWith(cr, edge, 0.45);
  // Drawn after both halves so that it covers their cut edges. No colour is set here, so the
  // stroke uses the source current after the middle line. Half of its 0.7 width falls outside the
  // w x h frame.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The joker's counterpart to drawHalf, in the same units but with fixed colours and no Look.
// Collar and neck come before the face, and the hat covers the top of the head.
void drawJesterHalf(cairo_t* cr) {
  const Rgba red = hex(0xD0202E), green = hex(0x1F8A45), blue = hex(0x2A55B8), yellow = hex(0xF0C030);
  // Ruff collar.
  for (int i = 0; i < 9; ++i) {
    // Nine circles from x 3 to 29, centred on 16. They are 3.25 apart with a radius of 2.2, so
    // neighbours overlap like folds.
    const double x = 3 + i * 3.25;
    circle(cr, x, 31.5, 2.2);
    fillStroke(cr, i % 2 == 0 ? hex(0xFFFFFF) : yellow, 0.3);
  }
  cairo_rectangle(cr, 13.8, 21.5, 4.4, 7);
  fillStroke(cr, kSkin, 0.3);
  // Face.
  ellipse(cr, 16, 19.5, 5, 5.6);
  fillStroke(cr, kSkin);
  setColor(cr, kInk);
  for (double ex : {14.1, 17.9}) {
    circle(cr, ex, 18.6, 0.55);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 13.2, 21.2);
  cairo_curve_to(cr, 14.5, 23.6, 17.5, 23.6, 18.8, 21.2);
  strokeWith(cr, hex(0xB8283A), 0.6);
  setColor(cr, hex(0xE8685A));
  circle(cr, 16, 20.2, 0.9);
  cairo_fill(cr);
  // Three-pointed hat with bells.
  struct Point {
    double x, y;
  };
  // Shared by the hat's points and the bells, so moving a tip takes its bell along.
  const Point tips[3] = {{2.5, 6}, {16, 1.2}, {29.5, 6}};
  const Rgba colors[3] = {red, green, blue};
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 10.5 + i * 0.5, 15.5);
    // The control point before the tip lies 3 below it, and 3 towards the middle for the outer
    // two, which bends them outwards: the tip (2.5, 6) is reached by way of (5.5, 9). The open
    // bases at y 15.5 are hidden by the yellow hatband.
    cairo_curve_to(cr, 9 + i * 3, 10, tips[i].x + (i == 1 ? 0 : (i == 0 ? 3 : -3)), tips[i].y + 3, tips[i].x,
                   tips[i].y);
    cairo_curve_to(cr, 12 + i * 3, 8, 20 - (2 - i) * 1.5, 11, 21.5 - i * 0.5, 15.5);
    cairo_close_path(cr);
    fillStroke(cr, colors[i]);
  }
  cairo_rectangle(cr, 10, 14.2, 12, 2.2);
  fillStroke(cr, yellow, 0.3);
  for (const auto& t : tips) {
    circle(cr, t.x, t.y, 1.4);
    fillStroke(cr, yellow, 0.3);
  }
  // A star at the side.
  cairo_save(cr);
  cairo_translate(cr, 5, 24);
  cairo_move_to(cr, 0, -3);
  // The top point was placed by the move above, so the loop adds the other nine corners at steps
  // of 36 degrees. Even ones are outer points at radius 3, odd ones inner corners at 1.25.
  for (int i = 1; i < 10; ++i) {
    const double r = i % 2 == 0 ? 3 : 1.25;
    const double a = -kPi / 2 + i * kPi / 5;
    cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
  }
  cairo_close_path(cr);
  fillStroke(cr, yellow, 0.3);
  cairo_restore(cr);
}

}  // namespace

// Accepts rank 11 to 13 without checking. Other numbers would mix parts, as lookFor falls back to
// the jack while drawHairBack falls back to the king.
void drawCourtPicture(cairo_t* cr, Suit suit, int rank, double w, double h, bool fourColour) {
  Rgba edge = isRed(suit) ? hex(0xB01C28) : hex(0x2A2A35);
  // The frame follows the blue and green suits a shade darker, as the red one does.
  if (fourColour && (suit == Suit::Diamonds || suit == Suit::Clubs)) edge = mix(suitColor(suit, true), hex(0), 0.15);
  doubleEnded(cr, w, h, kCream, edge, [&] { drawHalf(cr, suit, rank, fourColour); });
}

// Takes no suit or style, so the joker is the same in both decks.
void drawJokerPicture(cairo_t* cr, double w, double h) {
  doubleEnded(cr, w, h, kCream, hex(0x2A2A35), [&] { drawJesterHalf(cr); });
}

}  // namespace assetgen
