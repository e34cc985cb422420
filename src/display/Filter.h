#pragma once

#include <cstdint>

namespace display {

// Base of the filters a display object can carry. A filter is a plain value
// that several objects may share; what it costs to draw is cached per object.
class Filter {
 public:
  virtual ~Filter() = default;
};

// Multiplies the colours of the object and its children: brightness -0.3
// draws them at 70 %, as a pressed button is shown.
class ColorMatrixFilter : public Filter {
 public:
  explicit ColorMatrixFilter(double brightness = 0) { adjustBrightness(brightness); }
  // Values below 0 darken (down to black at -1); above 0 are taken as 0,
  // since a multiplier cannot brighten.
  void adjustBrightness(double value);
  [[nodiscard]] double multiplier() const { return mMultiplier; }

 private:
  double mMultiplier = 1;
};

// A blurred, coloured copy of the object's shape drawn beneath it, offset by
// (offsetX, offsetY) design units: a glow when the offset is 0, a drop
// shadow otherwise. blur is in design units; strength multiplies the copy's
// opacity (large values make a solid outline).
class BlurFilter : public Filter {
 public:
  [[nodiscard]] std::uint32_t color() const { return mColor; }
  [[nodiscard]] double alpha() const { return mAlpha; }
  [[nodiscard]] double blurX() const { return mBlurX; }
  [[nodiscard]] double blurY() const { return mBlurY; }
  [[nodiscard]] double strength() const { return mStrength; }
  [[nodiscard]] double offsetX() const { return mOffsetX; }
  [[nodiscard]] double offsetY() const { return mOffsetY; }
  [[nodiscard]] double resolution() const { return mResolution; }

 protected:
  BlurFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength, double offsetX,
             double offsetY, double resolution);

 private:
  std::uint32_t mColor;
  double mAlpha, mBlurX, mBlurY, mStrength, mOffsetX, mOffsetY, mResolution;
};

class GlowFilter : public BlurFilter {
 public:
  explicit GlowFilter(std::uint32_t color = 0xFFFF00, double alpha = 1, double blur = 1, double strength = 1,
                      double resolution = 1)
      : GlowFilter(color, alpha, blur, blur, strength, resolution) {}
  GlowFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength, double resolution)
      : BlurFilter(color, alpha, blurX, blurY, strength, 0, 0, resolution) {}
};

class DropShadowFilter : public BlurFilter {
 public:
  // angle in radians, measured clockwise from the x axis.
  explicit DropShadowFilter(double distance = 4, double angle = 0.785, std::uint32_t color = 0, double alpha = 0.5,
                            double blur = 1, double strength = 1, double resolution = 1);
  [[nodiscard]] double distance() const { return mDistance; }
  [[nodiscard]] double angle() const { return mAngle; }

 private:
  double mDistance;
  double mAngle;
};

}  // namespace display
