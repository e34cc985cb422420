#pragma once

#include "display/Point.h"
#include "display/Rectangle.h"

namespace display {

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  [[nodiscard]] Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  [[nodiscard]] Point transform(double x, double y) const { return transform(Point{x, y}); }
  // The bounding box of the transformed rectangle.
  [[nodiscard]] Rectangle transformRect(const Rectangle& r) const;
  // this followed by next: next(this(p)).
  [[nodiscard]] Matrix then(const Matrix& next) const;
  // Falls back to identity for a singular matrix (an object scaled to 0).
  [[nodiscard]] Matrix inverted() const;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians);
};

}  // namespace display
