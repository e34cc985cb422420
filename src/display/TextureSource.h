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
// one per renderer: a store can load before any renderer exists, and
// off-screen renderers share the same pages.
//
// A page loaded from a picture holds the decoded pixels until its first
// texture is made. A live page (the shared pages of small pictures made while
// running) holds its pixels in its textures alone: changes are written
// straight to them, and it grows by a copy from texture to texture. It keeps
// them in ordinary memory only while no renderer holds it.
class TextureSource {
  // Only adopt() and live() make sources (make_shared needs a public constructor).
  struct Key {
    explicit Key() = default;
  };

 public:
  TextureSource(Key, SDL_Surface* surface, bool live);
  // Takes ownership of the surface (converted to RGBA32 if needed); nullptr
  // for a null or unconvertible surface.
  static std::shared_ptr<TextureSource> adopt(SDL_Surface* surface);
  // A clear live page; nullptr when out of memory.
  static std::shared_ptr<TextureSource> live(int width, int height);
  ~TextureSource();
  TextureSource(const TextureSource&) = delete;
  TextureSource& operator=(const TextureSource&) = delete;

  // The pixels in ordinary memory; nullptr once they are only in textures.
  [[nodiscard]] SDL_Surface* surface() const { return mSurface; }
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }
  [[nodiscard]] bool isLive() const { return mLive; }
  // The pixels of a rectangle of the page: a number new for every page and
  // again whenever they may have changed, never reused (what is drawn from
  // them is kept under it).
  [[nodiscard]] std::uint64_t serialOf(int x, int y, int w, int h) const;
  // A window's renderer lives as long as the program, so once a page is on
  // the GPU its pixels need not stay in memory as well; headless renderers
  // are made again on a resize and keep them.
  static void setReleasePixelsAfterUpload(bool release);
  // nullptr when the renderer cannot make the texture (reported once).
  SDL_Texture* textureFor(SDL_Renderer* renderer);
  // Makes the page's textures now on every renderer in use, so that a page
  // decoded ahead is not copied up in the frame that first shows it.
  void upload();
  // Writes the RGBA32 picture's pixels at (x, y) of a live page.
  void write(int x, int y, SDL_Surface* picture);
  // Reads the rectangle's pixels into `to` (RGBA32) at (toX, toY), from the
  // textures when there are no pixels in memory. False when it cannot.
  bool read(int x, int y, int w, int h, SDL_Surface* to, int toX, int toY);
  // A larger live page keeping the pixels at their place (regions stay
  // valid). False when out of memory.
  bool grow(int width, int height);

  // The renderer of a painter: live pages are written straight to it.
  static void useRenderer(SDL_Renderer* renderer);
  // Destroys the textures that grown pages left behind: called once the
  // draws that may name them have been sent.
  static void releaseRetired();
  // Called before a renderer goes away: its textures go with it, and a live
  // page held by no other renderer reads its pixels back first.
  static void forgetRenderer(SDL_Renderer* renderer);
  // The program is ending and draws nothing more: renderers that go take
  // the live pages' pixels with them, unread.
  static void endDrawing();

 private:
  SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height) const;
  // Copies the pixels in memory to the texture.
  bool fill(SDL_Texture* texture) const;
  // Live pages: the pixels back in memory (from a texture) or, once every
  // texture can be read back, out of it.
  bool keepInMemory();
  void dropFromMemoryIfRead();

  SDL_Surface* mSurface;
  int mWidth = 0, mHeight = 0;
  bool mLive = false;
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
