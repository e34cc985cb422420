/*
 * Brings filter settings into the ranges the painter draws with.
 */
#include "display/Filter.h"

#include <algorithm>
#include <cmath>

namespace display {

// -2 counts as -1 and gives 0 (black); 0.5 counts as 0 and gives 1.
void ColorMatrixFilter::adjustBrightness(double value) {
  mMultiplier = 1 + std::clamp(value, -1.0, 0.0);
}

// resolution stays at 0.05 or more because Painter::drawFiltered multiplies its scale by it and
// makes no copy at 0.
BlurFilter::BlurFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength, double offsetX,
                       double offsetY, double resolution)
    : mColor(color),
      mAlpha(std::clamp(alpha, 0.0, 1.0)),
      mBlurX(std::max(0.0, blurX)),
      mBlurY(std::max(0.0, blurY)),
      mStrength(std::max(0.0, strength)),
      mOffsetX(offsetX),
      mOffsetY(offsetY),
      mResolution(std::clamp(resolution, 0.05, 1.0)) {}

// The base takes the offset as x and y: distance 4 at angle 0.785 becomes about (2.83, 2.83).
DropShadowFilter::DropShadowFilter(double distance, double angle, std::uint32_t color, double alpha, double blur,
                                   double strength, double resolution)
    : BlurFilter(color, alpha, blur, blur, strength, distance * std::cos(angle), distance * std::sin(angle),
                 resolution),
      mDistance(distance),
      mAngle(angle) {}

}  // namespace display
