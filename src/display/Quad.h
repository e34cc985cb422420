#pragma once

#include <array>
#include <cstdint>

#include "display/DisplayObject.h"

namespace display {

// A filled rectangle: one colour, or a colour per corner (gradients).
class Quad : public DisplayObject {
 public:
  // Corners in the order top-left, top-right, bottom-left, bottom-right.
  enum Corner { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

  Quad(double width, double height, std::uint32_t rgb = 0xFFFFFF);

  void setSize(double width, double height);
  [[nodiscard]] double quadWidth() const { return mWidth; }
  [[nodiscard]] double quadHeight() const { return mHeight; }
  void setColor(std::uint32_t rgb);
  [[nodiscard]] std::uint32_t color() const { return mColors[0]; }
  void setVertexColor(Corner corner, std::uint32_t rgb);
  [[nodiscard]] std::uint32_t vertexColor(Corner corner) const { return mColors[corner]; }
  void setVertexAlpha(Corner corner, double alpha);
  [[nodiscard]] double vertexAlpha(Corner corner) const { return mAlphas[corner]; }
  // Top edge in `top`, shading to `bottom` on the bottom edge.
  void setVerticalGradient(std::uint32_t top, std::uint32_t bottom);

  [[nodiscard]] Rectangle localBounds() const override { return {0, 0, mWidth, mHeight}; }
  [[nodiscard]] std::string typeName() const override { return "Quad"; }
  void render(Painter& painter, const RenderState& state) override;

 private:
  double mWidth;
  double mHeight;
  std::array<std::uint32_t, 4> mColors;
  std::array<double, 4> mAlphas{1, 1, 1, 1};
};

}  // namespace display
