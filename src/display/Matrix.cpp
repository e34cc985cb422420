/*
 * Composes, inverts and applies the affine transforms that place objects.
 */
#include "display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace display {

// Under rotation or a negative scale any corner can be the outermost, so all four are compared.
Rectangle Matrix::transformRect(const Rectangle& r) const {
  const Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                      transform(r.right(), r.bottom())};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

// Order matters: translation(10, 0).then(scaling(2, 2)) has tx 20, the reverse order tx 10.
Matrix Matrix::then(const Matrix& n) const {
  return {n.a * a + n.c * b, n.b * a + n.d * b,          n.a * c + n.c * d,
          n.b * c + n.d * d, n.a * tx + n.c * ty + n.tx, n.b * tx + n.d * ty + n.ty};
}

// The limit also catches tiny scales: 1e-7 both ways has determinant 1e-14 and gives identity.
Matrix Matrix::inverted() const {
  const double det = a * d - b * c;
  if (std::abs(det) < 1e-12) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::rotation(double r) {
  const double cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace display
