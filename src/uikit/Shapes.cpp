/*
 * Draws the kit's pictures pixel by pixel from distances to their edges and keeps them in a cache.
 * A shape method builds a text key from its parameters and hands draw a function that tells how
 * far a pixel is covered and in which colour. On a cache miss draw runs it for the whole picture,
 * makes the texture and counts it; on a hit it isn't run. These functions work in pixels, so they
 * multiply their design units by the scale draw passes them.
 */
#include "uikit/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "display/ContentScale.h"
#include "display/Texture.h"

namespace uikit {

namespace {

// Only counts up: neither clearCache nor a change of scale resets it.
std::uint64_t& created() {
  static std::uint64_t n = 0;
  return n;
}

std::map<std::string, std::shared_ptr<display::Texture>>& cache() {
  static std::map<std::string, std::shared_ptr<display::Texture>> m;
  return m;
}

double clamp01(double v) {
  return v < 0 ? 0 : v > 1 ? 1 : v;
}

// What a pixel centre (x, y in pixels) shows: fill coverage and border
// coverage, both 0..1, border drawn over the fill.
struct Coverage {
  double fill = 0;
  double border = 0;
  double alpha = 1;  // extra opacity (soft shadows)
  std::uint32_t color = 0;
};

std::shared_ptr<display::Texture> draw(const std::string& key, double w, double h,
                                       const std::function<Coverage(double, double, double)>& shade) {
  const double s = display::contentScaleFactor();
  auto& c = cache();
  // Pictures of another scale are no longer wanted once their users lay out again.
  static double cachedScale = 0;
  if (s != cachedScale) {
    // Keys don't carry the scale, so pictures of two scales can't be kept side by side. Textures a
    // control still holds live on through their shared pointers.
    c.clear();
    cachedScale = s;
  }
  // The key must name whatever changes the picture; a parameter left out of it would bring back
  // the texture of another shape.
  if (auto it = c.find(key); it != c.end()) return it->second;
  // A width of 10.3 at scale 2 gives 21 pixels; a size of 0 still gives one.
  const int pw = std::max(1, static_cast<int>(std::lround(w * s)));
  const int ph = std::max(1, static_cast<int>(std::lround(h * s)));
  std::vector<std::uint8_t> px(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4);
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const Coverage cv = shade(x + 0.5, y + 0.5, s);
      const double a = clamp01(cv.fill) * cv.alpha;
      std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(pw) + x) * 4;
      const std::uint32_t rgb = cv.color;
      p[0] = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
      p[1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
      p[2] = static_cast<std::uint8_t>(rgb & 0xFF);
      p[3] = static_cast<std::uint8_t>(std::lround(clamp01(a) * 255));
    }
  }
  auto texture = display::Texture::fromRgbaShared(px, pw, ph, s);
  ++created();
  c[key] = texture;
  return texture;
}

// Mixes the border colour over the fill colour by the border's coverage.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    return static_cast<std::uint32_t>(std::lround(va + (vb - va) * clamp01(t))) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

// Signed distance (negative inside) from a point to a rounded box of the
// given half sizes centred at the origin.
double roundedBoxDistance(double x, double y, double hw, double hh, double r) {
  // For half sizes 10 and 5 with r = 2, the centre gives -3 - 2 = -5 and the point (10, 0) on the
  // right edge gives 2 - 2 = 0.
  const double qx = std::abs(x) - hw + r, qy = std::abs(y) - hh + r;
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  // Clamping t keeps the nearest point on the segment, which rounds the ends of a stroke. The two
  // ends must differ, as the squared length is the divisor.
  const double t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

std::string hex(std::uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%06X", v);
  return b;
}

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", v);
  return b;
}

// Fill with a border inside the edge, from a signed distance in pixels.
Coverage bordered(double d, double borderPx, std::uint32_t fill, std::uint32_t borderColor) {
  Coverage cv;
  // A pixel centred on the edge (d = 0) is half covered, and half a pixel further in it is full.
  // Values outside 0..1 are left for the caller to clamp.
  cv.fill = 0.5 - d;
  if (borderPx > 0) {
    // The fill's share of the colour: with a border of 2 pixels, d = -1 gives 0 (all border) and d
    // = -3 gives 1 (all fill).
    const double inner = clamp01(0.5 - (d + borderPx));
    cv.color = mix(borderColor, fill, inner);
  } else {
    cv.color = fill;
  }
  return cv;
}

}  // namespace

std::shared_ptr<display::Texture> Shapes::roundedRect(double w, double h, double r, std::uint32_t fill, double border,
                                                      std::uint32_t borderColor) {
  // Cut before the key is built, so a radius that is too large shares the picture of the largest
  // one that fits.
  r = std::min({r, w / 2, h / 2});
  const std::string key =
      "rr" + num(w) + "x" + num(h) + "r" + num(r) + hex(fill) + "b" + num(border) + hex(borderColor);
  return draw(key, w, h, [=](double x, double y, double s) {
    const double d = roundedBoxDistance(x - w * s / 2, y - h * s / 2, w * s / 2, h * s / 2, r * s);
    return bordered(d, border * s, fill, borderColor);
  });
}

std::shared_ptr<display::Texture> Shapes::disc(double diameter, std::uint32_t fill, double border,
                                               std::uint32_t borderColor, double shadow) {
  const double size = diameter + 2 * shadow;
  const std::string key = "disc" + num(diameter) + hex(fill) + "b" + num(border) + hex(borderColor) + "s" + num(shadow);
  return draw(key, size, size, [=](double x, double y, double s) {
    const double cx = size * s / 2;
    // The shadow sits a little lower than the disc, as light from above casts it.
    const double dx = x - cx, dy = y - cx;
    const double d = std::sqrt(dx * dx + dy * dy) - diameter * s / 2;
    Coverage cv = bordered(d, border * s, fill, borderColor);
    if (shadow > 0 && cv.fill < 1) {
      const double sy = y - cx - shadow * s * 0.35;
      const double sd = std::sqrt(dx * dx + sy * sy) - diameter * s / 2;
      // Opacity is 0.28 up to the shadow's rim and fades to 0 over its width: with a shadow of 6
      // pixels, 3 pixels out gives 0.14.
      const double shade = 0.28 * clamp01(1 - sd / (shadow * s));
      const double f = clamp01(cv.fill);
      // Disc over shadow, in straight alpha.
      const double a = f + shade * (1 - f);
      if (a > 0) {
        // Half a disc pixel over a shade of 0.14 gives a = 0.57, and the disc's colour weighs 0.5
        // / 0.57 = 0.88 against the shadow's black.
        cv.color = mix(0x000000, cv.color, f / a);
        cv.fill = a;
      }
    }
    return cv;
  });
}

std::shared_ptr<display::Texture> Shapes::corner(double r, std::uint32_t fill) {
  return draw("corner" + num(r) + hex(fill), r, r, [=](double x, double y, double s) {
    const double dx = x - r * s, dy = y - r * s;
    Coverage cv;
    // The sign is turned round here: coverage grows away from the bottom-right corner. With r = 8
    // at scale 1 the top-left pixel gets 0.5 + 10.6 - 8 = 3.1, which draw clamps to 1.
    cv.fill = 0.5 + (std::sqrt(dx * dx + dy * dy) - r * s);
    cv.color = fill;
    return cv;
  });
}

std::shared_ptr<display::Texture> Shapes::chevron(double w, double h, double stroke, std::uint32_t color,
                                                  Direction dir) {
  const std::string key = "chev" + num(w) + "x" + num(h) + "s" + num(stroke) + hex(color) + std::to_string(int(dir));
  return draw(key, w, h, [=](double x, double y, double s) {
    // Points are inset by half the stroke so the rounded ends stay in the picture: a 10 x 16 box
    // with stroke 2 at scale 1 has a at (9, 1), b at (1.5, 8) and c at (9, 15).
    const double half = stroke * s / 2, W = w * s, H = h * s;
    // Apex b and arm ends a, c, for a chevron pointing left, then turned.
    double ax = W - half, ay = half, bx = half + 0.5, by = H / 2, cx = ax, cy = H - half;
    if (dir == Direction::RIGHT) {
      ax = cx = half + 0.5;
      bx = W - half;
    } else if (dir == Direction::UP || dir == Direction::DOWN) {
      const bool down = dir == Direction::DOWN;
      ax = half;
      cx = W - half;
      bx = W / 2;
      ay = cy = down ? half + 0.5 : H - half;
      by = down ? H - half : half + 0.5;
    }
    const double d = std::min(segmentDistance(x, y, ax, ay, bx, by), segmentDistance(x, y, bx, by, cx, cy)) - half;
    Coverage cv;
    cv.fill = 0.5 - d;
    cv.color = color;
    return cv;
  });
}

std::shared_ptr<display::Texture> Shapes::arrow(double w, double h, std::uint32_t fill, double border,
                                                std::uint32_t borderColor) {
  const std::string key = "arrow" + num(w) + "x" + num(h) + hex(fill) + "b" + num(border) + hex(borderColor);
  return draw(key, w, h, [=](double x, double y, double s) {
    // Distance inside the two slanted sides (apex at the top centre).
    const double W = w * s, H = h * s;
    const double len = std::sqrt(W * W / 4 + H * H);
    const double nx = H / len, ny = (W / 2) / len;
    const double left = ((x - W / 2) * -nx + y * -ny) * -1;  // > 0 inside
    const double right = ((x - W / 2) * nx + y * -ny) * -1;
    // With W = 8 and H = 3, len is 5 and the point (4, 2) lies 1.6 inside both sides. The base is
    // not measured, so it gets no border and the picture's lower edge cuts it off.
    const double inside = std::min(left, right);
    return bordered(-inside, border * s, fill, borderColor);
  });
}

std::uint64_t Shapes::texturesCreated() {
  return created();
}

void Shapes::clearCache() {
  cache().clear();
}

}  // namespace uikit
