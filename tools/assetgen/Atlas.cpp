/*
 * Packs pictures into one sheet and writes it as a PNG with an XML list of their rectangles.
 * Pictures are collected with add, and write then chooses a width, places the cells on shelves,
 * draws them and lists them. Sorting affects only the placement: places is indexed like mEntries,
 * so drawing and XML follow the order of adding. A separate helper makes greyed copies of
 * pictures.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

// Empty pixels between neighbouring cells and along the sheet's edges.
constexpr int kGap = 2;

// The top left corner of a cell, margin included. The picture itself starts kMargin further in.
struct Placement {
  int x = 0, y = 0;
};

// Works in a single pass, so the ampersands it inserts are not escaped again. Apostrophes may stay
// because the attributes are written in double quotes.
std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

void Atlas::add(std::string name, Canvas picture, std::vector<std::string> aliases, bool fullBleed) {
  mEntries.push_back({std::move(name), std::move(aliases), std::move(picture), fullBleed});
}

void Atlas::write(const std::string& dir) const {
  // Shelf packing, tallest first, in a width near the square root of the area.
  std::vector<std::size_t> order(mEntries.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // The sort is stable, so pictures of equal height keep the order of adding and the same input
  // gives the same layout.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return mEntries[a].picture.height() > mEntries[b].picture.height();
  });
  const int cell = 2 * Atlas::kMargin + kGap;
  double area = 0;
  int widest = 0;
  for (const auto& e : mEntries) {
    area += double(e.picture.width() + cell) * (e.picture.height() + cell);
    widest = std::max(widest, e.picture.width() + cell);
  }
  // The 15 percent extra allows for space lost on the shelves. A hundred pictures of 58 by 58 take
  // 64 by 64 each, 409600 in all and 471040 with the extra: 512 squared is too small, so the width
  // becomes 1024.
  int width = 256;
  while (width < widest || double(width) * width < area * 1.15)
    width *= 2;
  if (width > 4096) width = std::max(widest, 4096);

  std::vector<Placement> places(mEntries.size());
  int x = kGap, y = kGap, shelf = 0;
  for (std::size_t i : order) {
    const Canvas& p = mEntries[i].picture;
    const int w = p.width() + 2 * kMargin, h = p.height() + 2 * kMargin;
    // A cell that would run into the right gap opens a new shelf below the tallest cell of the
    // current one.
    if (x + w + kGap > width) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    places[i] = {x, y};
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  // The height is not rounded to a power of two. With no pictures the sheet is 256 by 4.
  const int height = y + shelf + kGap;

  Canvas sheet(width, height);
  cairo_t* cr = sheet.cr();
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    const Entry& e = mEntries[i];
    const int px = places[i].x + kMargin, py = places[i].y + kMargin;
    const int w = e.picture.width(), h = e.picture.height();
    if (e.fullBleed) {
      // Stretch the outermost pixels over the margin: draw the picture with an
      // extended (clamped) edge into the whole cell.
      cairo_save(cr);
      cairo_rectangle(cr, px - kMargin, py - kMargin, w + 2 * kMargin, h + 2 * kMargin);
      cairo_clip(cr);
      cairo_set_source_surface(cr, e.picture.surface(), px, py);
      // Extend and filter belong to the pattern that the call above has just made, so they must
      // follow it. The restore then lifts the clip, which would otherwise cut off later pictures.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
    } else {
      cairo_set_source_surface(cr, e.picture.surface(), px, py);
      cairo_paint(cr);
    }
  }
  sheet.writePng(dir + "/" + mName + ".png");

  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + xmlEscape(mName) + ".png\">\n";
  for (std::size_t i = 0; i < mEntries.size(); ++i) {
    const Entry& e = mEntries[i];
    int rx = places[i].x, ry = places[i].y;
    int rw = e.picture.width() + 2 * kMargin, rh = e.picture.height() + 2 * kMargin;
    // A 100 by 50 picture in the cell at 2, 2 is listed as 4, 4, 100, 50 when full-bleed, and
    // otherwise as 2, 2, 104, 54.
    if (e.fullBleed) {
      rx += kMargin;
      ry += kMargin;
      rw -= 2 * kMargin;
      rh -= 2 * kMargin;
    }
    std::vector<std::string> names{e.name};
    names.insert(names.end(), e.aliases.begin(), e.aliases.end());
    // Aliases are further entries for the same rectangle and take no space on the sheet.
    for (const auto& n : names) {
      xml += "  <SubTexture name=\"" + xmlEscape(n) + "\" x=\"" + std::to_string(rx) + "\" y=\"" + std::to_string(ry) +
             "\" width=\"" + std::to_string(rw) + "\" height=\"" + std::to_string(rh) + "\"/>\n";
    }
  }
  xml += "</TextureAtlas>\n";
  const std::string path = dir + "/" + mName + ".xml";
  std::ofstream out(path, std::ios::binary);
  out << xml;
  // Streams do not throw by default. A failed open or write leaves the stream in a failed state,
  // which is seen here.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

Canvas grayed(Canvas& src) {
  Canvas out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    const std::uint32_t* in = src.row(y);
    std::uint32_t* o = out.row(y);
    for (int x = 0; x < src.width(); ++x) {
      const std::uint32_t p = in[x];
      const double a = (p >> 24) & 0xFF, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Premultiplied: a darker, flatter grey keeps the shapes but drops the colour.
      const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
      // Squeezes the range: opaque white becomes 189 and opaque black 31. The clamp keeps grey at
      // or below alpha, as premultiplied pixels require, and clear pixels stay 0.
      const double v = lum * 0.62 + 0.12 * a;
      const auto c = static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, static_cast<long>(a)));
      o[x] = (p & 0xFF000000u) | (c << 16) | (c << 8) | c;
    }
  }
  out.markDirty();
  return out;
}

}  // namespace assetgen
