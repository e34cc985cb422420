/*
 * Draws one texture from the local origin; render passes the painter the same rectangle that
 * localBounds reports, so the measured and the drawn area agree.
 */
#include "display/Image.h"

#include "display/Painter.h"

namespace display {

void Image::setTexture(std::shared_ptr<Texture> texture) {
  if (assignChanged(mTexture, std::move(texture))) markContentChanged();
}

void Image::setColor(std::uint32_t rgb) {
  if (assignChanged(mColor, rgb)) markContentChanged();
}

Rectangle Image::localBounds() const {
  if (!mTexture) return {};
  return {0, 0, mTexture->width(), mTexture->height()};
}

void Image::render(Painter& painter, const RenderState& state) {
  if (mTexture) painter.drawTexture(*mTexture, localBounds(), state, mColor);
}

}  // namespace display
