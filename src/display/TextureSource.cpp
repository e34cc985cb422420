#include "display/TextureSource.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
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
}  // namespace

std::shared_ptr<TextureSource> TextureSource::adopt(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  return std::make_shared<TextureSource>(Key{}, surface);
}

namespace {
bool releaseAfterUpload = false;
}  // namespace

void TextureSource::setReleasePixelsAfterUpload(bool release) {
  releaseAfterUpload = release;
}

TextureSource::TextureSource(Key, SDL_Surface* surface)
    : mSurface(surface), mWidth(surface->w), mHeight(surface->h), mSerial(nextSerial()) {
  if (auto* r = registry()) {
    std::lock_guard lock(r->mutex);
    r->sources.push_back(this);
  }
}

TextureSource::~TextureSource() {
  if (auto* r = registry()) {
    std::lock_guard lock(r->mutex);
    std::erase(r->sources, this);
  }
  for (auto& [renderer, texture] : mTextures)
    SDL_DestroyTexture(texture);
  SDL_FreeSurface(mSurface);
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer) {
  auto it = mTextures.find(renderer);
  if (it != mTextures.end()) return it->second;
  if (!mSurface) {
    reportOnce("texture-released", "a page whose pixels were released was asked for by another renderer");
    return nullptr;
  }
  // Always RGBA32, so that a changed region can be copied up as it is.
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, mSurface->w, mSurface->h);
  if (t && SDL_UpdateTexture(t, nullptr, mSurface->pixels, mSurface->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  if (!t) {
    reportOnce("texture-create", std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  mTextures.emplace(renderer, t);
  if (releaseAfterUpload && !mKeepPixels) {
    SDL_FreeSurface(mSurface);
    mSurface = nullptr;
  }
  return t;
}

void TextureSource::update(int x, int y, int w, int h) {
  if (!mSurface) return;
  SDL_Rect r{x, y, w, h};
  const SDL_Rect all{0, 0, mSurface->w, mSurface->h};
  if (!SDL_IntersectRect(&r, &all, &r)) return;
  if (mWritten.size() >= 256) {
    mSerial = nextSerial();
    mWritten.clear();
  }
  mWritten.push_back({r.x, r.y, r.w, r.h, nextSerial()});
  const auto* pixels = static_cast<const std::uint8_t*>(mSurface->pixels) + r.y * mSurface->pitch + r.x * 4;
  for (auto& [renderer, texture] : mTextures)
    SDL_UpdateTexture(texture, &r, pixels, mSurface->pitch);
}

bool TextureSource::grow(int width, int height) {
  if (!mSurface || width < mSurface->w || height < mSurface->h) return false;
  SDL_Surface* bigger = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!bigger) return false;
  SDL_FillRect(bigger, nullptr, 0);
  SDL_SetSurfaceBlendMode(mSurface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(mSurface, nullptr, bigger, nullptr);
  SDL_FreeSurface(mSurface);
  mSurface = bigger;
  mWidth = width;
  mHeight = height;
  // SDL samples a picture scaled from a bigger page a little differently.
  mSerial = nextSerial();
  mWritten.clear();
  for (auto& entry : mTextures)
    retired().push_back(entry);
  mTextures.clear();
  return true;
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
    SDL_DestroyTexture(it->second);
    s->mTextures.erase(it);
  }
}

}  // namespace display
