#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace display {

class BlurFilter;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Draws display trees with one SDL renderer in a single pass: transforms and
// opacity are composed on the way down and every textured or coloured quad
// becomes two triangles for SDL_RenderGeometry, batched while the texture
// stays the same.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  [[nodiscard]] SDL_Renderer* sdl() const { return mRenderer; }

  // Clears the current target with the colour and draws `root` (its own
  // transform included) through `toPixels`; call flush() or present after.
  void renderTree(DisplayObject& root, const Matrix& toPixels, std::uint32_t background);
  // Applies the object's visibility, transform, opacity and filter, then draws it.
  void renderObject(DisplayObject& object, const RenderState& parent);
  void drawTexture(const Texture& texture, const Rectangle& local, const RenderState& state, std::uint32_t tint);
  void drawQuad(const Rectangle& local, const std::array<std::uint32_t, 4>& colors, const std::array<double, 4>& alphas,
                const RenderState& state);
  void flush();
  // Limits drawing to a rectangle in pixels (intersected with the current
  // one) until the matching popClip().
  void pushClip(const Rectangle& pixels);
  void popClip();

  // Draws what `object` contains (not its own transform, opacity or filter)
  // through `toPixels` into a new w x h RGBA32 picture with straight alpha,
  // on a transparent ground, or an opaque one when `background` is given.
  SurfacePtr renderToSurface(DisplayObject& object, const Matrix& toPixels, int w, int h,
                             const std::uint32_t* background = nullptr);

  // Geometry submissions since the last resetStats() (benchmarks, tests).
  [[nodiscard]] std::uint64_t drawCalls() const { return mDrawCalls; }
  [[nodiscard]] std::uint64_t quadsDrawn() const { return mQuads; }
  // Pictures drawn off screen and read back (each one stalls the renderer).
  [[nodiscard]] std::uint64_t offscreenPictures() const { return mOffscreen; }
  void resetStats() { mDrawCalls = mQuads = mOffscreen = 0; }

 private:
  void drawFiltered(DisplayObject& object, const RenderState& state, const BlurFilter& filter);
  void push(SDL_Texture* texture, const SDL_Vertex (&v)[4], bool texelPerPixel = false);

  SDL_Renderer* mRenderer;
  SDL_Texture* mBatchTexture = nullptr;
  bool mBatchTexelPerPixel = true;
  bool mSavePixels = false;
  std::vector<SDL_Vertex> mVertices;
  std::vector<int> mIndices;
  std::vector<SDL_Rect> mClips;
  void applyClip();
  std::uint64_t mDrawCalls = 0;
  std::uint64_t mQuads = 0;
  std::uint64_t mOffscreen = 0;
};

}  // namespace display
