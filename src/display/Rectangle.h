#pragma once

#include <algorithm>

#include "display/Point.h"

namespace display {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] double left() const { return x; }
  [[nodiscard]] double top() const { return y; }
  [[nodiscard]] double right() const { return x + width; }
  [[nodiscard]] double bottom() const { return y + height; }
  [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }
  // Edges included, so a point on the border of a card still hits it.
  [[nodiscard]] bool contains(double px, double py) const {
    return px >= x && py >= y && px <= x + width && py <= y + height;
  }
  [[nodiscard]] bool contains(Point p) const { return contains(p.x, p.y); }
  [[nodiscard]] Rectangle united(const Rectangle& o) const {
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  // Whether the two share more than an edge.
  [[nodiscard]] bool intersects(const Rectangle& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  // Grows the rectangle by dx on the left and right and dy above and below.
  [[nodiscard]] Rectangle inflated(double dx, double dy) const {
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
  }
  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace display
