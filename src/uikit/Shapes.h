#pragma once

#include <cstdint>
#include <memory>

namespace display {
class Texture;
}

namespace uikit {

// Antialiased pictures the kit draws itself (rounded boxes, discs, chevrons,
// arrows), rendered at design size x the content scale factor in force and
// kept by their parameters, so each is made once; a new content scale starts
// the cache afresh.
class Shapes {
 public:
  // A box of w x h units with corners of radius r, filled, with an optional
  // border of `border` units drawn inside the edge.
  static std::shared_ptr<display::Texture> roundedRect(double w, double h, double r, std::uint32_t fill,
                                                       double border = 0, std::uint32_t borderColor = 0);
  // A filled disc, with a soft shadow of `shadow` units around it when > 0
  // (the picture grows by the shadow on every side).
  static std::shared_ptr<display::Texture> disc(double diameter, std::uint32_t fill, double border = 0,
                                                std::uint32_t borderColor = 0, double shadow = 0);
  // The part of an r x r box outside a quarter disc centred on its
  // bottom-right corner: laid in the ground's colour over the corners of a
  // square box, mirrored four ways, it rounds them.
  static std::shared_ptr<display::Texture> corner(double r, std::uint32_t fill);
  enum class Direction { LEFT, RIGHT, UP, DOWN };
  // A chevron pointing `dir` in a w x h box, stroked `stroke` units wide.
  static std::shared_ptr<display::Texture> chevron(double w, double h, double stroke, std::uint32_t color,
                                                   Direction dir = Direction::LEFT);
  // A triangle pointing up in a w x h box, its two slanted sides bordered.
  static std::shared_ptr<display::Texture> arrow(double w, double h, std::uint32_t fill, double border,
                                                 std::uint32_t borderColor);

  // How many pictures were made (not found in the cache) so far.
  [[nodiscard]] static std::uint64_t texturesCreated();
  static void clearCache();
};

}  // namespace uikit
