#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "display/DisplayObject.h"
#include "display/FrameRecord.h"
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
  // With kept frames, on SDL's software renderer drawing to its window, only
  // what changed since the last such drawing is cleared and drawn again.
  void renderTree(DisplayObject& root, const Matrix& toPixels, std::uint32_t background);
  // The window keeps its pixels from one renderTree to the next: nothing else
  // may draw to it in between (off draws the next tree whole).
  void setKeepFrames(bool on);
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
  void resetStats() { mDrawCalls = mQuads = mOffscreen = mPicturesCached = 0; }
  // Pictures drawn once more into a picture of their own on-screen size and
  // shape since resetStats() (software renderer only, see drawTexture).
  [[nodiscard]] std::uint64_t picturesCached() const { return mPicturesCached; }
  // On by default; off draws every picture from its page (tests, benchmarks).
  static void setCachePictures(bool on);
  // On by default; off draws every tree whole (benchmarks).
  static void allowKeptFrames(bool on);

 private:
  void drawFiltered(DisplayObject& object, const RenderState& state, const BlurFilter& filter);
  // The picture from its page; `offset` is taken off every position in pixels.
  void drawFromPage(SDL_Texture* t, const Texture& texture, const Rectangle& local, const RenderState& state,
                    SDL_Color c, SDL_Point offset);
  // Draws the picture as it was drawn last time from the copy kept then;
  // false when there is none to use (the caller draws it from its page).
  bool drawCached(SDL_Texture* t, const Texture& texture, const Rectangle& local, const RenderState& state);
  // Starts a drawing of the whole tree or of a picture: kept copies not drawn
  // in the previous one are dropped.
  void beginPass();
  void push(SDL_Texture* texture, std::uint64_t page, const SDL_Vertex (&v)[4], bool texelPerPixel = false);
  // A picture's rectangle copied to a rectangle of the target.
  void copy(SDL_Texture* texture, std::uint64_t page, const SDL_Rect& from, const SDL_FRect& to, int flip,
            SDL_Color mod, SDL_ScaleMode scaleMode);
  // The tree's draws are being recorded, to be drawn where they changed.
  [[nodiscard]] bool recording() const { return mRecording && mOffTarget == 0; }
  void record(DrawCall::Key key, SDL_Texture* texture);
  // Draws the recorded frame where it differs from the last one.
  void drawChanges(std::uint32_t background);
  void drawRecorded(const DrawCall& draw, const SDL_Rect* area);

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
  std::uint64_t mPicturesCached = 0;
  struct CachedPicture {
    SDL_Texture* texture = nullptr;  // nullptr: seen once, not made yet
    SDL_Rect at{};
    std::uint64_t pass = 0;
    std::uint64_t serial = 0;
  };
  // By page serial, region, local rectangle, the matrix's linear part and
  // the fractions of its offset.
  std::map<std::array<double, 15>, CachedPicture> mCached;
  std::uint64_t mPass = 0;
  std::uint64_t mPictures = 0;
  int mDepth = 0;
  // Kept frames: this frame's draws, the last drawn frame's, and what it was drawn on.
  bool mKeepFrames = false;
  bool mRecording = false;
  int mOffTarget = 0;  // drawing into a picture of its own, not recorded
  FrameRecord mFrame, mLastFrame;
  bool mLastValid = false;
  std::uint32_t mLastBackground = 0;
  int mLastWidth = 0, mLastHeight = 0;
  SDL_Rect mReplayClip{0, 0, -1, -1};
};

}  // namespace display
