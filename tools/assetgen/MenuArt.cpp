/*
 * Draws the art around the game table: the felt background, buttons, share icons, the app icon and
 * the promotion pictures. Most methods paint at the current origin in their own units, back to
 * front, and leave scaling to the caller. drawFelt differs: it takes a whole canvas and a scale,
 * draws with cairo, then edits the pixels directly. Promotion art is nested, the banner drawing
 * the icon and the icon drawing the glyph. Card faces come from mCards and lettering from mFonts,
 * with the text colour set just before each text call.
 */
#include "MenuArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "common/FeltEdge.h"

namespace assetgen {

namespace {

// A rounded tile with a soft shadow, a gradient and a top highlight.
void tile(cairo_t* cr, double size, double radius, const Rgba& top, const Rgba& bottom) {
  // The shadow has the body's width but starts 0.8 lower, so it shows along the bottom.
  roundedRect(cr, 1, 1.6, size - 2, size - 2, radius);
  setColor(cr, hex(0x000000, 0.28));
  cairo_fill(cr);
  roundedRect(cr, 1, 0.8, size - 2, size - 2.4, radius);
  linear(cr, 0.8, size - 1.6, top, bottom);
  // Keeps the path so that the same outline can be stroked next.
  cairo_fill_preserve(cr);
  strokeWith(cr, mix(bottom, hex(0x000000), 0.35), size / 48);
  // Covers a little under half the height and fades from 0.32 to 0.04 opacity, which gives the
  // gloss a soft lower end. For a size of 32 it runs from y 1.8 to about 15.2.
  roundedRect(cr, 2, 1.8, size - 4, (size - 4) * 0.48, radius * 0.8);
  linear(cr, 1.8, size * 0.5, hex(0xFFFFFF, 0.32), hex(0xFFFFFF, 0.04));
  cairo_fill(cr);
}

// Unsigned overflow wraps by definition, so a name gives the same value on every platform.
// drawPromoGlyph relies on that to give an unknown app the same suit in each build. An empty name
// returns the starting value.
std::uint32_t hashName(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s)
    h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

// Works in two passes: shapes in background units under the given scale, then a texture in raw
// canvas pixels. The texture has to come second because it adjusts the colours already there.
void MenuArt::drawFelt(Canvas& canvas, double scale) const {
  cairo_t* cr = canvas.cr();
  const double w = kBgWidth, h = kBgHeight;
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, hex(0x0E4424));
  cairo_fill(cr);
  // A pool of light on the middle of the table, falling off to the edges.
  cairo_save(cr);
  // Flattens the round gradient into an ellipse. Its centre at w * 0.62 lands at 0.62 * 0.8 =
  // 0.496 of the height, just above the middle.
  cairo_scale(cr, 1, h / w * 0.8);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, w * 0.62, 10, w / 2, w * 0.62, w * 0.95);
  addStop(g, 0, hex(0x2E8C4E));
  addStop(g, 0.55, hex(0x1D6C3A));
  addStop(g, 1, hex(0x0B3A1E));
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the source, so this releases only the one created
  // above.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // At every side the pool fades into a flat band of the colour the app
  // paints where the felt does not reach (beside a narrow app area, below a short one).
  const Rgba edge = hex(poker::FELT_EDGE_COLOR);
  // The same colour at zero opacity, so the fade changes opacity without passing through another
  // tint.
  const Rgba clear = hex(poker::FELT_EDGE_COLOR, 0);
  // Distance from a side at which the edge colour has faded out completely.
  const double inner = poker::FELT_EDGE_BAND + poker::FELT_EDGE_FADE;
  struct Side {
    double x0, y0, x1, y1;
  };
  // Each entry is a gradient line from one side straight inwards. Beyond its end the gradient
  // stays at the clear stop, so painting the whole surface leaves the middle untouched.
  for (const Side& side :
       {Side{0, 0, inner, 0}, Side{w, 0, w - inner, 0}, Side{0, 0, 0, inner}, Side{0, h, 0, h - inner}}) {
    cairo_pattern_t* band = cairo_pattern_create_linear(side.x0, side.y0, side.x1, side.y1);
    addStop(band, 0, edge);
    // Two equal stops keep the band flat before the fade begins. With a band of 10 and a fade of
    // 30, for example, this one would sit at 0.25.
    addStop(band, poker::FELT_EDGE_BAND / inner, edge);
    addStop(band, 1, clear);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
  }
  // A faint inner edge, like the rail of a table.
  roundedRect(cr, 6, 6, w - 12, h - 12, 26);
  strokeWith(cr, hex(0xFFFFFF, 0.06), 1.2);
  roundedRect(cr, 7.5, 7.5, w - 15, h - 15, 25);
  strokeWith(cr, hex(0x000000, 0.12), 1.2);
  cairo_restore(cr);
  // Cloth texture: fine fibres of low contrast (fixed seed, same picture every
  // build), none on the flat band and faded in with the felt beside it.
  std::uint32_t seed = 0x9E3779B9u;
  for (int y = 0; y < canvas.height(); ++y) {
    std::uint32_t* row = canvas.row(y);
    for (int x = 0; x < canvas.width(); ++x) {
      // Advances once per pixel, flat band included, so the pattern depends on the canvas width
      // and the order of the loops. The next line takes the top byte because the low bits of such
      // a generator repeat after short cycles.
      seed = seed * 1664525u + 1013904223u;
      // Gives -3 to 3: a top byte of 200 leaves 4 after division by 7, hence 1.
      const int n = static_cast<int>((seed >> 24) % 7) - 3;
      // Two crossing sets of diagonals, four pixels apart: (2, 2) is lightened by 2 and (1, 1)
      // darkened by 1. Where both match, the lighter one wins. A negative x - y does no harm, as
      // only a remainder of zero is tested.
      const int weave = ((x + y) % 4 == 0) ? 2 : (((x - y) % 4 == 0) ? -1 : 0);
      // Measured from the pixel's centre and turned back into background units, so the texture
      // fades at the same place at any scale. The leftmost pixel at scale 2 is 0.25 units from the
      // side.
      const double fromEdge = std::min({x + 0.5, canvas.width() - x - 0.5, y + 0.5, canvas.height() - y - 0.5}) / scale;
      const double felt = std::clamp((fromEdge - poker::FELT_EDGE_BAND) / poker::FELT_EDGE_FADE, 0.0, 1.0);
      // Lies between -4 and 5 and is added equally to red, green and blue, so the cloth varies in
      // brightness rather than hue.
      const int d = static_cast<int>(std::lround((n + weave) * felt));
      std::uint32_t p = row[x];
      int r = static_cast<int>((p >> 16) & 0xFF) + d, gg = static_cast<int>((p >> 8) & 0xFF) + d,
          b = static_cast<int>(p & 0xFF) + d;
      // Without these limits a channel below 0 or above 255 would spill into its neighbours when
      // the pixel is packed.
      r = r < 0 ? 0 : (r > 255 ? 255 : r);
      gg = gg < 0 ? 0 : (gg > 255 ? 255 : gg);
      b = b < 0 ? 0 : (b > 255 ? 255 : b);
      row[x] = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(gg) << 8) |
               static_cast<std::uint32_t>(b);
    }
  }
  // The pixels were written without going through cairo, so it has to be told before the surface
  // is used again.
  canvas.markDirty();
}

// Builds the button from stacked rounded rectangles. As a layer moves inwards its radius shrinks
// by about the same amount, such as 1.2 from rim to body, so the corners stay parallel.
void MenuArt::drawButton(cairo_t* cr) const {
  const double w = kButtonWidth, h = kButtonHeight, r = 10;
  // Drop shadow, dark rim, body, top gloss and a light bevel line.
  roundedRect(cr, 1, 2.4, w - 2, h - 3, r);
  setColor(cr, hex(0x000000, 0.35));
  cairo_fill(cr);
  roundedRect(cr, 1, 0.8, w - 2, h - 3.4, r);
  setColor(cr, hex(0x0C2A60));
  cairo_fill(cr);
  roundedRect(cr, 2.2, 2, w - 4.4, h - 5.8, r - 1.2);
  linear(cr, 2, h - 4, hex(0x5A9BF0), hex(0x1A4AA6));
  cairo_fill(cr);
  roundedRect(cr, 3.4, 3, w - 6.8, (h - 6) * 0.46, r - 2.5);
  linear(cr, 3, h * 0.5, hex(0xFFFFFF, 0.45), hex(0xFFFFFF, 0.08));
  cairo_fill(cr);
  roundedRect(cr, 2.2, 2, w - 4.4, h - 5.8, r - 1.2);
  strokeWith(cr, hex(0x9CC4FF, 0.55), 0.8);
  // Runs from r to w - r to stay clear of the rounded corners.
  cairo_move_to(cr, r, h - 4.6);
  cairo_line_to(cr, w - r, h - 4.6);
  strokeWith(cr, hex(0x08204C, 0.6), 0.8);
}

void MenuArt::drawQuestion(cairo_t* cr) const {
  const double s = kQuestionSize, c = s / 2;
  // The shadow reaches down to s - 0.5 and so stays inside the square. The ring's outer half adds
  // 1.2 to the radius of c - 1.5, leaving 0.3 units of margin.
  circle(cr, c, c + 1, c - 1.5);
  setColor(cr, hex(0x000000, 0.25));
  cairo_fill(cr);
  circle(cr, c, c, c - 1.5);
  linear(cr, 0, s, hex(0x5AA0F2), hex(0x1F5BC0));
  cairo_fill_preserve(cr);
  strokeWith(cr, hex(0xFFFFFF), 2.4);
  setColor(cr, hex(0xFFFFFF));
  drawTextBox(cr, mFonts.bold(), "?", c, c + 0.5, s * 0.5, s * 0.5);
}

// "twitter" has no colour branch and keeps the initial blue, and "line" shares the chat bubble
// with any unknown kind. The glyph coordinates are fixed units rather than fractions of
// kShareSize, so changing that constant resizes the tile but not the glyph.
void MenuArt::drawShare(cairo_t* cr, const std::string& kind) const {
  const double s = kShareSize;
  Rgba top = hex(0x55B6E8), bottom = hex(0x2384C2);
  if (kind == "facebook") {
    top = hex(0x6F86CF);
    bottom = hex(0x3A519C);
  } else if (kind == "line") {
    top = hex(0x4FCB6A);
    bottom = hex(0x23983E);
  }
  tile(cr, s, 7, top, bottom);
  setColor(cr, hex(0xFFFFFF));
  if (kind == "twitter") {
    // A speech bubble with lines of text: a short public post.
    roundedRect(cr, 7, 8, 18, 12.5, 3.2);
    cairo_move_to(cr, 10, 20);
    cairo_line_to(cr, 9, 25);
    cairo_line_to(cr, 15, 20);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tile's lower colour makes the lines look cut out of the bubble.
    setColor(cr, bottom);
    cairo_set_line_width(cr, 1.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 10.5, 12.3);
    cairo_line_to(cr, 21.5, 12.3);
    cairo_move_to(cr, 10.5, 16.3);
    cairo_line_to(cr, 18, 16.3);
    cairo_stroke(cr);
  } else if (kind == "facebook") {
    // Two friends side by side.
    circle(cr, 12.5, 11.5, 3.4);
    cairo_fill(cr);
    cairo_move_to(cr, 5.5, 24);
    cairo_curve_to(cr, 5.5, 18, 8.5, 16, 12.5, 16);
    cairo_curve_to(cr, 16.5, 16, 19.5, 18, 19.5, 24);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, hex(0xFFFFFF, 0.8));
    circle(cr, 20.5, 12.5, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 17.5, 16.8);
    cairo_curve_to(cr, 18.5, 16.4, 19.5, 16.3, 20.5, 16.3);
    cairo_curve_to(cr, 24, 16.3, 26.5, 18.5, 26.5, 24);
    cairo_line_to(cr, 20.8, 24);
    cairo_curve_to(cr, 20.8, 20.5, 19.6, 18.2, 17.5, 16.8);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    // A round chat bubble with three dots: a message to friends.
    ellipse(cr, 16, 15, 10.5, 8.5);
    cairo_fill(cr);
    cairo_move_to(cr, 18, 22);
    cairo_line_to(cr, 22.5, 26);
    cairo_line_to(cr, 22, 20.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColor(cr, bottom);
    for (double x : {11.5, 16.0, 20.5})
      circle(cr, x, 15, 1.6);
    cairo_fill(cr);
  }
}

void MenuArt::drawSlot(cairo_t* cr) const {
  const double s = kSlotSize;
  roundedRect(cr, 1.5, 1.5, s - 3, s - 3, 12);
  setColor(cr, hex(0xFFFFFF, 0.12));
  cairo_fill_preserve(cr);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  strokeWith(cr, hex(0xFFFFFF, 0.55), 1.2);
  // Dashes stay set on the context, so without this the caller's next stroke would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The bottom and top lines stay one unit thick whatever size is asked for.
void MenuArt::drawHeaderSkin(cairo_t* cr, double w, double h) const {
  cairo_rectangle(cr, 0, 0, w, h);
  linear(cr, 0, h, hex(0xFAFAFA), hex(0xE3E3E6));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h - 1, w, 1);
  setColor(cr, hex(0xB2B2B8));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, w, 1);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
}

void MenuArt::drawAppIcon(cairo_t* cr, double size) const {
  const double s = size;
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  cairo_pattern_t* g = cairo_pattern_create_radial(s / 2, s * 0.45, s * 0.05, s / 2, s / 2, s * 0.75);
  addStop(g, 0, hex(0x35A05A));
  addStop(g, 1, hex(0x0C4322));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Three fanned cards: the ace of spades in front.
  const double cardScale = s * 0.58 / CardArt::kHeight;
  struct Fan {
    Suit suit;
    int rank;
    double angle;
  };
  // Listed in painting order, so the upright ace ends up on top. Angles are in radians, and
  // positive ones lean right: the king tilts about 22 degrees left, the queen as much right.
  const Fan fan[] = {{Suit::Hearts, 13, -0.38}, {Suit::Diamonds, 12, 0.38}, {Suit::Spades, 1, 0}};
  for (const Fan& f : fan) {
    cairo_save(cr);
    cairo_translate(cr, s / 2, s * 0.86);
    cairo_rotate(cr, f.angle);
    cairo_scale(cr, cardScale, cardScale);
    // Puts the card's bottom centre 4 card units above the pivot, so the cards fan out around a
    // point just below them. At size 100 the ace runs from about y 25.4 to 83.4. The step must
    // stay last, or the card would turn around its corner.
    cairo_translate(cr, -CardArt::kWidth / 2, -CardArt::kHeight - 4);
    roundedRect(cr, 1.5, 2.5, CardArt::kWidth, CardArt::kHeight, 4.5);
    setColor(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
    mCards.drawFace(cr, f.suit, f.rank);
    cairo_restore(cr);
  }
}

// Matches app exactly, in lower case. accent is used for the middle sudoku digit and for the
// initial in the fallback; the other glyphs have fixed colours.
void MenuArt::drawPromoGlyph(cairo_t* cr, const std::string& app, const Rgba& accent) const {
  // Drawn in a 100-unit icon around its centre.
  const Rgba white = hex(0xFFFFFF), ink = hex(0x1B1B22), red = hex(0xCC1425);
  // A 26 x 38 card centred on (x, y). The colour set inside serves both the rank and the suit
  // mark.
  auto miniCard = [&](double x, double y, double angle, const char* rank, Suit suit) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    roundedRect(cr, -13, -19, 26, 38, 3.5);
    fillAndStroke(cr, white, hex(0x000000, 0.35), 1);
    setColor(cr, suitColor(suit));
    if (rank[0] != 0) drawTextBox(cr, mFonts.bold(), rank, -6, -10, 9, 9);
    fillSuit(cr, suit, 2, 5, 14);
    cairo_restore(cr);
  };
  if (app == "hanafuda") {
    // A flower card: a red sun over grass on a dark card.
    roundedRect(cr, -17, -24, 34, 48, 3);
    setColor(cr, hex(0x2A1A14));
    cairo_fill(cr);
    circle(cr, 0, -6, 10);
    setColor(cr, hex(0xE23A2E));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, -17 + i * 8.5, 24);
      cairo_curve_to(cr, -12 + i * 8.5, 14, -6 + i * 8.5, 8, -2 + i * 8.5, 6);
      cairo_curve_to(cr, -6 + i * 8.5, 12, -8 + i * 8.5, 18, -8 + i * 8.5, 24);
      cairo_close_path(cr);
    }
    setColor(cr, hex(0x3C9A4A));
    cairo_fill(cr);
  } else if (app == "mahjong") {
    // The second tile lies 22 to the right and 6 down, overlapping the first by 4 units. The dots
    // are placed on that front tile.
    for (int i = 0; i < 2; ++i) {
      roundedRect(cr, -24 + i * 22, -22 + i * 6, 26, 36, 4);
      fillAndStroke(cr, hex(0xF6F1E2), hex(0x2E7D5B), 2.2);
    }
    const double dots[][2] = {{9, -6}, {20, 5}, {9, 16}, {20, -6}, {9, 5}};
    for (const auto& d : dots)
      circle(cr, d[0] - 1, d[1], 3.2);
    setColor(cr, red);
    cairo_fill(cr);
  } else if (app == "sudoku") {
    roundedRect(cr, -24, -24, 48, 48, 4);
    setColor(cr, white);
    cairo_fill(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < 3; ++i) {
      cairo_move_to(cr, -24 + i * 16, -24);
      cairo_line_to(cr, -24 + i * 16, 24);
      cairo_move_to(cr, -24, -24 + i * 16);
      cairo_line_to(cr, 24, -24 + i * 16);
    }
    cairo_stroke(cr);
    const char* digits[] = {"5", "", "3", "", "7", "", "1", "", "9"};
    for (int i = 0; i < 9; ++i) {
      // Empty strings mark blank cells. The others are placed by column i % 3 and row i / 3, so i
      // = 5 is centred at (16, 0).
      if (digits[i][0] == 0) continue;
      setColor(cr, i == 4 ? accent : ink);
      drawTextBox(cr, mFonts.bold(), digits[i], -16 + (i % 3) * 16, -16 + (i / 3) * 16, 9, 9);
    }
  } else if (app == "solitaire" || app == "freecell" || app == "spider") {
    const Suit suit = app == "spider" ? Suit::Spades : (app == "freecell" ? Suit::Clubs : Suit::Hearts);
    // Later cards cover earlier ones, so the ace lies in front.
    miniCard(-12, 2, -0.25, "K", suit);
    miniCard(0, -2, 0, "Q", suit);
    miniCard(12, 2, 0.25, "A", suit);
  } else if (app == "blackjack") {
    miniCard(-8, 0, -0.15, "A", Suit::Spades);
    miniCard(9, 2, 0.15, "K", Suit::Hearts);
  } else if (app == "daifugo") {
    cairo_move_to(cr, -22, 14);
    cairo_line_to(cr, -24, -14);
    cairo_line_to(cr, -11, 0);
    cairo_line_to(cr, 0, -22);
    cairo_line_to(cr, 11, 0);
    cairo_line_to(cr, 24, -14);
    cairo_line_to(cr, 22, 14);
    cairo_close_path(cr);
    fillAndStroke(cr, hex(0xF2C94C), hex(0x8A5A0A), 1.6);
    for (double x : {-24.0, 0.0, 24.0})
      circle(cr, x, x == 0 ? -22 : -14, 3);
    setColor(cr, red);
    cairo_fill(cr);
  } else if (app == "sevens") {
    miniCard(-10, 2, -0.2, "7", Suit::Diamonds);
    miniCard(10, 2, 0.2, "7", Suit::Clubs);
  } else if (app == "reversi") {
    roundedRect(cr, -24, -24, 48, 48, 4);
    setColor(cr, hex(0x1E7A3E));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      circle(cr, -11 + (i % 2) * 22, -11 + (i / 2) * 22, 9);
      setColor(cr, (i == 0 || i == 3) ? white : ink);
      cairo_fill(cr);
    }
  } else {
    // Any other app: a suit symbol with its initial.
    setColor(cr, hex(0xFFFFFF, 0.9));
    // The cast relies on the suits being numbered 0 to 3.
    fillSuit(cr, static_cast<Suit>(hashName(app) % 4), 0, 0, 50);
    setColor(cr, accent);
    const std::string initial = app.empty() ? "?" : std::string(1, static_cast<char>(std::toupper(app[0])));
    drawTextBox(cr, mFonts.bold(), initial, 0, 1, 16, 20);
  }
}

void MenuArt::drawPromoIcon(cairo_t* cr, const std::string& app, int index, double size) const {
  static const std::uint32_t kColors[][2] = {
      {0xF2994A, 0xC25B12}, {0x56CCF2, 0x1F7FBF}, {0xBB6BD9, 0x7A2E9E}, {0x6FCF97, 0x1E8E52}, {0xEB5757, 0xA61E1E},
      {0xF2C94C, 0xC08B0F}, {0x2D9CDB, 0x1B4F9C}, {0x9B51E0, 0x4B1E8A}, {0x27AE60, 0x0E5E30}, {0xE0607E, 0x9E2444}};
  // More than ten apps reuse the colours, so index 12 takes the third pair. The 10 has to match
  // the number of rows. The darker colour of the pair also becomes the glyph's accent.
  const auto& c = kColors[static_cast<std::size_t>(index) % 10];
  const double s = size;
  roundedRect(cr, 0, 0, s, s, s * 0.2);
  linear(cr, 0, s, hex(c[0]), hex(c[1]));
  cairo_fill(cr);
  roundedRect(cr, s * 0.04, s * 0.03, s * 0.92, s * 0.45, s * 0.17);
  linear(cr, 0, s * 0.5, hex(0xFFFFFF, 0.3), hex(0xFFFFFF, 0.02));
  cairo_fill(cr);
  cairo_save(cr);
  // Sits above the middle to leave room for the name at 88% of the height. The glyph is drawn in
  // 100 units around this point, hence the scale of s / 100.
  cairo_translate(cr, s * 0.5, s * 0.43);
  cairo_scale(cr, s / 100, s / 100);
  drawPromoGlyph(cr, app, hex(c[1]));
  cairo_restore(cr);
  setColor(cr, hex(0xFFFFFF));
  // The size is a fixed share of the icon, and a long name is not squeezed to fit as drawTextBox
  // would do.
  drawText(cr, mFonts.bold(), s * 0.14, app, s * 0.5, s * 0.88);
}

// Everything is placed from h, with the arrow measured from the right side. At 320 x 50 the icon
// fills x 5 to 45, the text starts at 52.5 and the arrow is centred on 295.
void MenuArt::drawPromoBanner(cairo_t* cr, const std::string& app, int index, double w, double h) const {
  cairo_rectangle(cr, 0, 0, w, h);
  linear(cr, 0, h, hex(0x2B2F3A), hex(0x14161C));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, h * 0.1, h * 0.1);
  drawPromoIcon(cr, app, index, h * 0.8);
  cairo_restore(cr);
  std::string title = app;
  // Changes a copy, as the icon's glyph is chosen by the lower-case name.
  if (!title.empty()) title[0] = static_cast<char>(std::toupper(title[0]));
  setColor(cr, hex(0xFFFFFF));
  drawText(cr, mFonts.bold(), h * 0.34, title, h * 1.05, h * 0.5, Align::Left);
  setColor(cr, hex(0xB8BDC8));
  drawText(cr, mFonts.regular(), h * 0.22, "FREE", h * 1.05, h * 0.82, Align::Left);
  // A play arrow on the right, the call to open the store page.
  circle(cr, w - h * 0.5, h * 0.5, h * 0.3);
  setColor(cr, hex(0x3DBE6A));
  cairo_fill(cr);
  // Reaches further right than left of the circle's centre, so that the triangle's weight looks
  // centred.
  cairo_move_to(cr, w - h * 0.58, h * 0.36);
  cairo_line_to(cr, w - h * 0.38, h * 0.5);
  cairo_line_to(cr, w - h * 0.58, h * 0.64);
  cairo_close_path(cr);
  setColor(cr, hex(0xFFFFFF));
  cairo_fill(cr);
}

}  // namespace assetgen
