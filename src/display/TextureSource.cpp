#include "display/TextureSource.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "display/Diagnostics.h"

namespace display {

namespace {
std::vector<TextureSource*>& registry() {
  static std::vector<TextureSource*> sources;
  return sources;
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
  return std::shared_ptr<TextureSource>(new TextureSource(surface));
}

TextureSource::TextureSource(SDL_Surface* surface) : mSurface(surface) {
  registry().push_back(this);
}

TextureSource::~TextureSource() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  for (auto& [renderer, texture] : mTextures)
    SDL_DestroyTexture(texture);
  SDL_FreeSurface(mSurface);
}

int TextureSource::width() const {
  return mSurface->w;
}
int TextureSource::height() const {
  return mSurface->h;
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer) {
  auto it = mTextures.find(renderer);
  if (it != mTextures.end()) return it->second;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, mSurface);
  if (!t) {
    reportOnce("texture-create", std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  mTextures.emplace(renderer, t);
  return t;
}

void TextureSource::forgetRenderer(SDL_Renderer* renderer) {
  for (TextureSource* s : registry()) {
    auto it = s->mTextures.find(renderer);
    if (it == s->mTextures.end()) continue;
    SDL_DestroyTexture(it->second);
    s->mTextures.erase(it);
  }
}

}  // namespace display
