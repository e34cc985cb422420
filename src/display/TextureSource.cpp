#include "display/TextureSource.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "display/Diagnostics.h"

namespace display {

namespace {
// Set once the registry is gone at exit, so that textures released later
// (held by other statics) do not touch it.
std::atomic<bool> registryGone = false;

// Pages are made on the asset worker too, so the list is guarded.
struct Registry {
  std::mutex mutex;
  std::vector<TextureSource*> sources;
  ~Registry() { registryGone = true; }
};

std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> serial = 0;
  return ++serial;
}

// nullptr means that the program is exiting, and callers then skip their registry work. The flag
// can still be read at that point because an atomic bool has no destructor to run.
Registry* registry() {
  static Registry r;
  return registryGone ? nullptr : &r;
}

// GPU copies of grown pages: a batch being built may still name them, so they
// go only once the painter has sent its batch.
std::vector<std::pair<SDL_Renderer*, SDL_Texture*>>& retired() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> textures;
  return textures;
}

// The painters' renderers (the UI thread's only).
std::vector<SDL_Renderer*>& renderersInUse() {
  static std::vector<SDL_Renderer*> renderers;
  return renderers;
}

bool releaseAfterUpload = false;
bool drawingEnded = false;

bool isTarget(SDL_Texture* texture) {
  int access = 0;
  return SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_TARGET;
}

// Draws into a texture for as long as it lives, then leaves the renderer as
// it found it: a page may be written in the middle of a frame.
class DrawInto {
 public:
  DrawInto(SDL_Renderer* renderer, SDL_Texture* texture)
      : mRenderer(renderer), mPrevious(SDL_GetRenderTarget(renderer)), mClipped(SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetViewport(renderer, &mViewport);
    SDL_RenderGetClipRect(renderer, &mClip);
    SDL_GetRenderDrawColor(renderer, &mColor.r, &mColor.g, &mColor.b, &mColor.a);
    SDL_GetRenderDrawBlendMode(renderer, &mBlend);
    mOk = SDL_SetRenderTarget(renderer, texture) == 0;
  }
  ~DrawInto() {
    SDL_SetRenderTarget(mRenderer, mPrevious);
    SDL_RenderSetViewport(mRenderer, &mViewport);
    SDL_RenderSetClipRect(mRenderer, mClipped ? &mClip : nullptr);
    SDL_SetRenderDrawColor(mRenderer, mColor.r, mColor.g, mColor.b, mColor.a);
    SDL_SetRenderDrawBlendMode(mRenderer, mBlend);
  }
  DrawInto(const DrawInto&) = delete;
  DrawInto& operator=(const DrawInto&) = delete;
  [[nodiscard]] bool ok() const { return mOk; }

 private:
  SDL_Renderer* mRenderer;
  SDL_Texture* mPrevious;
  SDL_bool mClipped;
  SDL_Rect mViewport{}, mClip{};
  SDL_Color mColor{};
  SDL_BlendMode mBlend = SDL_BLENDMODE_NONE;
  bool mOk = false;
};

SDL_Surface* clearSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

void copyRows(const SDL_Surface* from, int fx, int fy, SDL_Surface* to, int tx, int ty, int w, int h) {
  for (int row = 0; row < h; ++row)
    std::memcpy(static_cast<std::uint8_t*>(to->pixels) + (ty + row) * to->pitch + tx * 4,
                static_cast<const std::uint8_t*>(from->pixels) + (fy + row) * from->pitch + fx * 4,
                static_cast<std::size_t>(w) * 4);
}
}  // namespace

std::shared_ptr<TextureSource> TextureSource::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  return std::make_shared<TextureSource>(Key{}, surface, false);
}

std::shared_ptr<TextureSource> TextureSource::live(int width, int height) {
  SDL_Surface* s = clearSurface(width, height);
  if (!s) return nullptr;
  auto source = std::make_shared<TextureSource>(Key{}, s, true);
  source->upload();
  return source;
}

void TextureSource::setReleasePixelsAfterUpload(bool release) {
  releaseAfterUpload = release;
}

TextureSource::TextureSource(Key, SDL_Surface* surface, bool live)
    : mSurface(surface), mWidth(surface->w), mHeight(surface->h), mLive(live), mSerial(nextSerial()) {
  if (auto* r = registry()) {
    std::lock_guard lock(r->mutex);
    r->sources.push_back(this);
  }
}

TextureSource::~TextureSource() {
  // Leaves the list first, so that forgetRenderer, which walks it under the same lock, cannot
  // reach a page being destroyed.
  if (auto* r = registry()) {
    std::lock_guard lock(r->mutex);
    std::erase(r->sources, this);
  }
  for (auto& [renderer, texture] : mTextures)
    SDL_DestroyTexture(texture);
  SDL_FreeSurface(mSurface);
}

SDL_Texture* TextureSource::makeTexture(SDL_Renderer* renderer, int width, int height) const {
  // A live page is a render target where the renderer has them, so that it
  // can be read back and grown without its pixels in memory.
  const bool target = mLive && SDL_RenderTargetSupported(renderer);
  // Always RGBA32, so that a changed region can be copied up as it is.
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                     target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  if (target) {
    DrawInto into(renderer, t);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    if (!into.ok() || SDL_RenderClear(renderer) != 0) {
      SDL_DestroyTexture(t);
      return nullptr;
    }
  }
  return t;
}

bool TextureSource::fill(SDL_Texture* texture) const {
  return mSurface && SDL_UpdateTexture(texture, nullptr, mSurface->pixels, mSurface->pitch) == 0;
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer) {
  auto it = mTextures.find(renderer);
  if (it != mTextures.end()) return it->second;
  // A live page held by another renderer only: its pixels come from there.
  if (!mSurface && !(mLive && keepInMemory())) {
    reportOnce("texture-released", "a page whose pixels were released was asked for by another renderer");
    return nullptr;
  }
  SDL_Texture* t = makeTexture(renderer, mWidth, mHeight);
  if (t && !fill(t)) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (!t) {
    reportOnce("texture-create", std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  mTextures.emplace(renderer, t);
  if (mLive) {
    dropFromMemoryIfRead();
  } else if (releaseAfterUpload) {
    SDL_FreeSurface(mSurface);
    mSurface = nullptr;
  }
  return t;
}

void TextureSource::upload() {
  for (SDL_Renderer* renderer : renderersInUse())
    textureFor(renderer);
}

bool TextureSource::keepInMemory() {
  if (mSurface) return true;
  SDL_Surface* s = clearSurface(mWidth, mHeight);
  if (!s) return false;
  if (!read(0, 0, mWidth, mHeight, s, 0, 0)) {
    SDL_FreeSurface(s);
    return false;
  }
  mSurface = s;
  return true;
}

void TextureSource::dropFromMemoryIfRead() {
  if (!mSurface || mTextures.empty()) return;
  // A renderer without render targets cannot give the pixels back.
  if (!std::all_of(mTextures.begin(), mTextures.end(), [](const auto& e) { return isTarget(e.second); })) return;
  SDL_FreeSurface(mSurface);
  mSurface = nullptr;
}

void TextureSource::write(int x, int y, SDL_Surface* picture) {
  if (!mLive || !picture) return;
  SDL_Rect r{x, y, picture->w, picture->h};
  const SDL_Rect all{0, 0, mWidth, mHeight};
  if (!SDL_IntersectRect(&r, &all, &r)) return;
  if (mWritten.size() >= 256) {
    mSerial = nextSerial();
    mWritten.clear();
  }
  mWritten.push_back({r.x, r.y, r.w, r.h, nextSerial()});
  const int fromX = r.x - x, fromY = r.y - y;
  if (mSurface) copyRows(picture, fromX, fromY, mSurface, r.x, r.y, r.w, r.h);
  const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels) + fromY * picture->pitch + fromX * 4;
  for (auto& [renderer, texture] : mTextures)
    SDL_UpdateTexture(texture, &r, pixels, picture->pitch);
}

bool TextureSource::read(int x, int y, int w, int h, SDL_Surface* to, int toX, int toY) {
  if (!to || to->format->format != SDL_PIXELFORMAT_RGBA32 || x < 0 || y < 0 || toX < 0 || toY < 0 || x + w > mWidth ||
      y + h > mHeight || toX + w > to->w || toY + h > to->h || w <= 0 || h <= 0)
    return false;
  if (mSurface) {
    copyRows(mSurface, x, y, to, toX, toY, w, h);
    return true;
  }
  for (auto& [renderer, texture] : mTextures) {
    if (!isTarget(texture)) continue;
    DrawInto into(renderer, texture);
    const SDL_Rect r{x, y, w, h};
    if (into.ok() &&
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32,
                             static_cast<std::uint8_t*>(to->pixels) + toY * to->pitch + toX * 4, to->pitch) == 0)
      return true;
  }
  return false;
}

bool TextureSource::grow(int width, int height) {
  if (width < mWidth || height < mHeight) return false;
  SDL_Surface* bigger = nullptr;
  if (mSurface) {
    bigger = clearSurface(width, height);
    if (!bigger) return false;
    copyRows(mSurface, 0, 0, bigger, 0, 0, mWidth, mHeight);
  }
  // Every renderer's copy grows, or none does.
  std::map<SDL_Renderer*, SDL_Texture*> grown;
  bool ok = true;
  for (auto& [renderer, texture] : mTextures) {
    SDL_Texture* t = makeTexture(renderer, width, height);
    if (t) grown.emplace(renderer, t);
    if (t && isTarget(t) && isTarget(texture)) {
      // From texture to texture, where the page is.
      DrawInto into(renderer, t);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      const SDL_Rect place{0, 0, mWidth, mHeight};
      ok = into.ok() && SDL_RenderCopy(renderer, texture, nullptr, &place) == 0;
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
      ok = t && bigger && SDL_UpdateTexture(t, nullptr, bigger->pixels, bigger->pitch) == 0;
    }
    if (!ok) break;
  }
  if (!ok) {
    for (auto& [renderer, texture] : grown)
      SDL_DestroyTexture(texture);
    SDL_FreeSurface(bigger);
    return false;
  }
  SDL_FreeSurface(mSurface);
  mSurface = bigger;
  mWidth = width;
  mHeight = height;
  // SDL samples a picture scaled from a bigger page a little differently.
  mSerial = nextSerial();
  mWritten.clear();
  for (auto& entry : mTextures)
    retired().push_back(entry);
  mTextures = std::move(grown);
  return true;
}

void TextureSource::useRenderer(SDL_Renderer* renderer) {
  auto& list = renderersInUse();
  if (!renderer || std::find(list.begin(), list.end(), renderer) != list.end()) return;
  list.push_back(renderer);
  // Live pages read back from a renderer that went go to this one at once.
  auto* r = registry();
  if (!r) return;
  std::lock_guard lock(r->mutex);
  for (TextureSource* s : r->sources) {
    if (s->mLive && s->mSurface) s->textureFor(renderer);
  }
}

void TextureSource::endDrawing() {
  drawingEnded = true;
}

std::uint64_t TextureSource::serialOf(int x, int y, int w, int h) const {
  std::uint64_t serial = mSerial;
  for (const Written& r : mWritten) {
    if (r.x < x + w && x < r.x + r.w && r.y < y + h && y < r.y + r.h) serial = std::max(serial, r.serial);
  }
  return serial;
}

void TextureSource::releaseRetired() {
  for (auto& [renderer, texture] : retired())
    SDL_DestroyTexture(texture);
  retired().clear();
}

void TextureSource::forgetRenderer(SDL_Renderer* renderer) {
  std::erase(renderersInUse(), renderer);
  std::erase_if(retired(), [renderer](const auto& entry) {
    if (entry.first != renderer) return false;
    SDL_DestroyTexture(entry.second);
    return true;
  });
  auto* r = registry();
  if (!r) return;
  std::lock_guard lock(r->mutex);
  for (TextureSource* s : r->sources) {
    auto it = s->mTextures.find(renderer);
    if (it == s->mTextures.end()) continue;
    // The next renderer (a headless one made again on a resize) gets them.
    if (s->mLive && s->mTextures.size() == 1 && !drawingEnded && !s->keepInMemory())
      reportOnce("page-lost", "a page of small pictures could not be read back; its pictures are lost");
    SDL_DestroyTexture(it->second);
    s->mTextures.erase(it);
  }
}

}  // namespace display
