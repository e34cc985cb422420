/*
 * Holds a size plus a colour and an opacity per corner, and hands them to the Painter on render.
 * Setters that alter them call markContentChanged(), which any new setter must do too.
 */
#include "display/Quad.h"

#include <algorithm>

#include "display/Painter.h"

namespace display {

Quad::Quad(double width, double height, std::uint32_t rgb) : mWidth(width), mHeight(height) {
  mColors.fill(rgb);
}

void Quad::setSize(double width, double height) {
  // An unchanged size returns early, so it does not count as a content change.
  if (width == mWidth && height == mHeight) return;
  mWidth = width;
  mHeight = height;
  markContentChanged();
}

void Quad::setColor(std::uint32_t rgb) {
  mColors.fill(rgb);
  markContentChanged();
}

void Quad::setVertexColor(Corner corner, std::uint32_t rgb) {
  mColors[corner] = rgb;
  markContentChanged();
}

void Quad::setVertexAlpha(Corner corner, double alpha) {
  mAlphas[corner] = std::clamp(alpha, 0.0, 1.0);
  markContentChanged();
}

void Quad::setVerticalGradient(std::uint32_t top, std::uint32_t bottom) {
  // Follows the Corner order, so both top corners come first.
  mColors = {top, top, bottom, bottom};
  markContentChanged();
}

void Quad::render(Painter& painter, const RenderState& state) {
  painter.drawQuad(localBounds(), mColors, mAlphas, state);
}

}  // namespace display
