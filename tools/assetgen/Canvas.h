#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);

inline constexpr double kPi = 3.14159265358979323846;

void setColor(cairo_t* cr, const Rgba& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A circle as a sub-path of its own.
void circle(cairo_t* cr, double x, double y, double r);
// An ellipse around (x, y) with radii rx and ry.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
// Strokes the current path in one colour and width.
void strokeWith(cairo_t* cr, const Rgba& color, double width);
// Fills the current path, then strokes its outline.
void fillAndStroke(cairo_t* cr, const Rgba& fill, const Rgba& outline, double width);
void addStop(cairo_pattern_t* p, double offset, const Rgba& c);
// Sets the source to a vertical gradient from a at y0 to b at y1.
void linear(cairo_t* cr, double y0, double y1, const Rgba& a, const Rgba& b);

// Runs draw twice: as it stands, then turned half a turn about the centre of a
// w x h frame, as on the two ends of a card.
template <typename F>
void bothEnds(cairo_t* cr, double w, double h, F draw) {
  for (int end = 0; end < 2; ++end) {
    cairo_save(cr);
    if (end == 1) {
      cairo_translate(cr, w, h);
      cairo_rotate(cr, kPi);
    }
    draw();
    cairo_restore(cr);
  }
}

// An ARGB32 picture with its drawing context; starts fully transparent.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  [[nodiscard]] cairo_t* cr() const { return mCr; }
  [[nodiscard]] cairo_surface_t* surface() const { return mSurface; }
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }
  // Premultiplied ARGB pixels of row y (flushes pending drawing first).
  std::uint32_t* row(int y);
  void markDirty();
  // Throws std::runtime_error when the file cannot be written.
  void writePng(const std::string& path);

 private:
  void release();
  cairo_surface_t* mSurface = nullptr;
  cairo_t* mCr = nullptr;
  int mWidth = 0;
  int mHeight = 0;
};

}  // namespace assetgen
