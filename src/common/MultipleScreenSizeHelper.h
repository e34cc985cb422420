#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/FeltEdge.h"
#include "display/DisplayObjectContainer.h"
#include "display/Rectangle.h"

namespace display {
class DisplayEngine;
}

namespace poker {

// Fits the 320-unit-wide design to the screen less the banner strip at the
// bottom, and keeps the resulting rectangles, aspect and content scale.
// Every value is recomputed from scratch on each call.
class MultipleScreenSizeHelper {
 public:
  static constexpr const char* AD_TOP = "ad top";
  static constexpr const char* AD_BOTTOM = "ad bottom";
  static constexpr const char* AD_NONE = "ad none";
  static constexpr double DESIGN_WIDTH = 320;
  // A screen wider than this many widths per height (tablet shapes) shows the
  // app area at that shape, centred.
  static constexpr double MAX_WIDTH_PER_HEIGHT = 0.75;
  // Around such an app area: the colour of the felt's edge.
  static constexpr std::uint32_t SURROUND_COLOR = FELT_EDGE_COLOR;
  // The fewest pixels per design unit pictures and labels are made at.
  static constexpr double MIN_TEXTURE_SCALE = 1;
  // The name of the paint rectangle initScreenSize puts into the root.
  static constexpr const char* PAINT_NAME = "screenFitPaint";

  // Where the rectangles come from. The ad bridge gives the screen and the
  // banner rectangles where a native ad extension exists; without one (an
  // empty function or an empty answer) the display surface and a strip of
  // dpToPixel(50) are used.
  struct Sources {
    std::function<std::optional<display::Rectangle>()> screenRect;
    std::function<std::optional<display::Rectangle>()> adRect;
  };
  static void setSources(Sources sources);
  // The display surface's position and size in pixels.
  static void setSurfaceRect(const display::Rectangle& pixels);

  // Fits `root` (moved, painted and scaled to the app area) and sets every
  // field. The layout argument has no effect: the strip is at the bottom.
  static void initScreenSize(const std::shared_ptr<display::DisplayObjectContainer>& root,
                             const std::string& adLayoutPortrait = AD_NONE);
  // Removes the paint that initScreenSize put into the root.
  static void clearPaint(display::DisplayObjectContainer& root);
  // The resize handling of the start-up in one call: the surface is the
  // engine's window, the surface colour becomes black (the felt's colour
  // around an app area narrower than the surface), the root is fitted,
  // and the engine's viewport and stage size follow the root; the paint is
  // cleared again.
  static void fitEngine(display::DisplayEngine& engine, const std::shared_ptr<display::DisplayObjectContainer>& root);

  // dp x (160, 240 or 320 by the screen's dots per inch) / 160.
  [[nodiscard]] static double dpToPixel(double dp);
  [[nodiscard]] static double dpToPixel(double dp, double dpi);

  [[nodiscard]] static double aspect();
  [[nodiscard]] static const display::Rectangle& appScreenRect();
  [[nodiscard]] static double contentScaleFactor();
  // The width, in design units, of the felt on each side of an app area
  // narrower than the screen; 0 when the app area spans the screen.
  [[nodiscard]] static double sideBand();
  [[nodiscard]] static const display::Rectangle& appRect();
  [[nodiscard]] static const display::Rectangle& adScreenRect();
  [[nodiscard]] static std::string getAdPosition() { return AD_BOTTOM; }
  [[nodiscard]] static std::shared_ptr<display::DisplayObjectContainer> root();
};

}  // namespace poker
