/*
 * Wraps a cairo image surface and its context in a movable owner, and adds helpers for colours,
 * gradients and shapes. The shape helpers only add to the current path, and a fill or stroke
 * afterwards paints it. Direct pixel work goes through row and must be followed by markDirty
 * before cairo draws with the surface again.
 */
#include "Canvas.h"

#include <stdexcept>
#include <utility>

namespace assetgen {

Rgba hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Blends alpha too. t is not clamped, so values outside 0 to 1 go beyond the two colours.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void setColor(cairo_t* cr, const Rgba& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void addStop(cairo_pattern_t* p, double offset, const Rgba& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void linear(cairo_t* cr, double y0, double y1, const Rgba& a, const Rgba& b) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  addStop(g, 0, a);
  addStop(g, 1, b);
  cairo_set_source(cr, g);
  // The context keeps its own reference to the gradient, so this one can be dropped.
  cairo_pattern_destroy(g);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, cairo would draw a line from the previous point to the first arc. The
  // radius should be at most half of the shorter side, or the corners overlap.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The path survives the restore, but the scaling does not, so a later stroke has an even width.
  // Both radii must be nonzero, since a zero scale puts the context in an error state.
  cairo_restore(cr);
}

void strokeWith(cairo_t* cr, const Rgba& color, double width) {
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fillAndStroke(cairo_t* cr, const Rgba& fill, const Rgba& outline, double width) {
  setColor(cr, fill);
  // Keeps the path for the stroke, which then clears it. The outline is centred on the edge, so
  // half its width covers the fill.
  cairo_fill_preserve(cr);
  strokeWith(cr, outline, width);
}

Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height) {
  mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  mCr = cairo_create(mSurface);
  // A context made for a failed surface carries that error, so one check covers both calls.
  if (cairo_status(mCr) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot create a surface");
}

Canvas::~Canvas() {
  release();
}

// The source keeps its size but has no surface, so it may only be destroyed or assigned to.
Canvas::Canvas(Canvas&& other) noexcept
    : mSurface(std::exchange(other.mSurface, nullptr)),
      mCr(std::exchange(other.mCr, nullptr)),
      mWidth(other.mWidth),
      mHeight(other.mHeight) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  // Without this check, assigning a canvas to itself would release its own surface.
  if (this != &other) {
    release();
    mSurface = std::exchange(other.mSurface, nullptr);
    mCr = std::exchange(other.mCr, nullptr);
    mWidth = other.mWidth;
    mHeight = other.mHeight;
  }
  return *this;
}

// Clearing both pointers makes a second call harmless.
void Canvas::release() {
  if (mCr) cairo_destroy(mCr);
  if (mSurface) cairo_surface_destroy(mSurface);
  mCr = nullptr;
  mSurface = nullptr;
}

// The stride is in bytes and may exceed the row's pixels, so the offset is added before the cast.
// y is not checked against the height.
std::uint32_t* Canvas::row(int y) {
  cairo_surface_flush(mSurface);
  unsigned char* data = cairo_image_surface_get_data(mSurface);
  return reinterpret_cast<std::uint32_t*>(data +
                                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(mSurface));
}

void Canvas::markDirty() {
  cairo_surface_mark_dirty(mSurface);
}

void Canvas::writePng(const std::string& path) {
  cairo_surface_flush(mSurface);
  if (cairo_surface_write_to_png(mSurface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
