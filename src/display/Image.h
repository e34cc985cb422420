#pragma once

#include <cstdint>
#include <memory>

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace display {

// A texture drawn at its design size, tinted by a colour (white = as is).
// Without a texture it draws nothing and has no size.
class Image : public DisplayObject {
 public:
  explicit Image(std::shared_ptr<Texture> texture = nullptr) : mTexture(std::move(texture)) {}

  [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return mTexture; }
  void setTexture(std::shared_ptr<Texture> texture);
  [[nodiscard]] std::uint32_t color() const { return mColor; }
  void setColor(std::uint32_t rgb);

  [[nodiscard]] Rectangle localBounds() const override;
  [[nodiscard]] std::string typeName() const override { return "Image"; }
  void render(Painter& painter, const RenderState& state) override;

 private:
  std::shared_ptr<Texture> mTexture;
  std::uint32_t mColor = 0xFFFFFF;
};

}  // namespace display
