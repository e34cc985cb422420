#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace display {

// The pixels of one texture page (RGBA32) and the GPU textures made from them,
// one per renderer, created on first draw: a store can load before any
// renderer exists, and off-screen renderers share the same pages.
class TextureSource {
  // Only adopt() makes sources (make_shared needs a public constructor).
  struct Key {
    explicit Key() = default;
  };

 public:
  TextureSource(Key, SDL_Surface* surface);
  // Takes ownership of the surface (converted to RGBA32 if needed); nullptr
  // for a null or unconvertible surface.
  static std::shared_ptr<TextureSource> adopt(SDL_Surface* surface);
  ~TextureSource();
  TextureSource(const TextureSource&) = delete;
  TextureSource& operator=(const TextureSource&) = delete;

  // The pixels; nullptr once released after the upload.
  [[nodiscard]] SDL_Surface* surface() const { return mSurface; }
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }
  // The pixels of a rectangle of the page: a number new for every page and
  // again whenever they may have changed, never reused (what is drawn from
  // them is kept under it).
  [[nodiscard]] std::uint64_t serialOf(int x, int y, int w, int h) const;
  // A window's renderer lives as long as the program, so once a page is on
  // the GPU its pixels need not stay in memory as well; headless renderers
  // are made again on a resize and keep them. Pages written to while running
  // (keepPixels) always keep them.
  static void setReleasePixelsAfterUpload(bool release);
  void keepPixels() { mKeepPixels = true; }
  // nullptr when the renderer cannot make the texture (reported once).
  SDL_Texture* textureFor(SDL_Renderer* renderer);
  // Pixels of the surface inside the rectangle changed: the GPU copies
  // follow (the shared pages of small pictures).
  void update(int x, int y, int w, int h);
  // A larger page keeping the pixels at their place (regions stay valid);
  // the GPU copies are made again on the next draw. False when out of memory.
  bool grow(int width, int height);

  // Destroys the GPU copies that grown pages left behind: called once the
  // draws that may name them have been sent.
  static void releaseRetired();
  // Called when a renderer goes away: its textures went with it.
  static void forgetRenderer(SDL_Renderer* renderer);

 private:
  SDL_Surface* mSurface;
  int mWidth = 0, mHeight = 0;
  bool mKeepPixels = false;
  // The page's serial, and the rectangles written since with theirs (the
  // oldest are folded into the page's).
  struct Written {
    int x, y, w, h;
    std::uint64_t serial;
  };
  std::uint64_t mSerial;
  std::vector<Written> mWritten;
  std::map<SDL_Renderer*, SDL_Texture*> mTextures;
};

}  // namespace display
