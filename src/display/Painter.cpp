#include "display/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

#include "display/Diagnostics.h"
#include "display/Filter.h"
#include "display/PixelOps.h"
#include "display/TextField.h"

namespace display {

namespace {

bool cachePictures = true;
bool keptFramesAllowed = true;

SDL_Color vertexColor(std::uint32_t rgb, double alpha, const RenderState& s) {
  auto ch = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return SDL_Color{ch(((rgb >> 16) & 0xFF) / 255.0 * s.tintR), ch(((rgb >> 8) & 0xFF) / 255.0 * s.tintG),
                   ch((rgb & 0xFF) / 255.0 * s.tintB), ch(alpha * s.alpha)};
}

SDL_FPoint toF(Point p) {
  return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
}

// A filter's picture is made at the object's on-screen scale, rounded to a
// quarter octave so that a small scale change does not redo it every frame.
double quantizedScale(const Matrix& m) {
  const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  if (s <= 0) return 0;
  return std::clamp(std::pow(2.0, std::ceil(std::log2(s) * 4) / 4), 1.0 / 16, 16.0);
}

struct FilterCache {
  std::uint64_t revision = 0;
  const Filter* filter = nullptr;
  double scale = 0;
  Rectangle area;
  std::shared_ptr<Texture> texture;
  // The picture holds the object drawn over its blurred copy.
  bool withObject = false;
};

// Filter pictures, kept per object as long as the object lives.
std::map<const DisplayObject*, std::pair<std::weak_ptr<DisplayObject>, FilterCache>>& filterCaches() {
  static std::map<const DisplayObject*, std::pair<std::weak_ptr<DisplayObject>, FilterCache>> caches;
  return caches;
}

// A clear w x h picture with the pixels of `from` in `source` copied to (x, y).
SurfacePtr copyOf(SDL_Surface* source, SDL_Rect from, int w, int h, int x, int y) {
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0);
  SDL_Rect to{x, y, from.w, from.h};
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(source, &from, out.get(), &to);
  return out;
}

// The pixels of `texture` on a picture of their own, when the texture is kept
// at `scale` pixels per unit; nullptr otherwise.
SurfacePtr picturePixels(const std::shared_ptr<Texture>& texture, double scale) {
  if (!texture || texture->scale() != scale || !texture->source()) return nullptr;
  const auto& r = texture->region();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out || !texture->source()->read(r.x, r.y, r.width, r.height, out.get(), 0, 0)) return nullptr;
  return out;
}

FilterCache& cacheFor(DisplayObject& object) {
  auto& caches = filterCaches();
  // Entries of dead objects (their address may be reused) are dropped.
  if (caches.size() > 64) {
    std::erase_if(caches, [](const auto& e) { return e.second.first.expired(); });
  }
  auto& entry = caches[&object];
  auto self = object.weakSelf();
  if (entry.first.owner_before(self) || self.owner_before(entry.first) || entry.first.expired()) {
    entry.first = self;
    entry.second = FilterCache{};
  }
  return entry.second;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : mRenderer(renderer) {
  // What saves pixels on a GPU (or a GL driver's rasterizer) is left out on
  // SDL's software renderer (headless runs): it draws some quads of a trimmed
  // or nearest-sampled picture with one row of it repeated.
  SDL_RendererInfo info;
  mSavePixels = SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
  TextureSource::useRenderer(renderer);
  mVertices.reserve(4096);
  mIndices.reserve(6144);
}

Painter::~Painter() {
  for (auto& [key, cached] : mCached) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  }
  filterCaches().clear();
  TextureSource::forgetRenderer(mRenderer);
}

void Painter::push(SDL_Texture* texture, std::uint64_t page, const SDL_Vertex (&v)[4], bool texelPerPixel) {
  if (recording()) {
    DrawCall::Key key = FrameRecord::blankKey();
    key.kind = DrawCall::QUAD;
    key.page = page;
    key.scaleMode = static_cast<std::uint8_t>(texelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    std::copy(v, v + 4, key.v);
    float left = v[0].position.x, top = v[0].position.y, right = left, bottom = top;
    for (const auto& p : v) {
      left = std::min(left, p.position.x);
      top = std::min(top, p.position.y);
      right = std::max(right, p.position.x);
      bottom = std::max(bottom, p.position.y);
    }
    key.bounds = {static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1, 0, 0};
    key.bounds.w = static_cast<int>(std::ceil(right)) + 1 - key.bounds.x;
    key.bounds.h = static_cast<int>(std::ceil(bottom)) + 1 - key.bounds.y;
    // SDL blits a textured quad on the screen's axes, scaled: not cut exactly.
    const bool upright = v[0].position.y == v[1].position.y && v[0].position.x == v[2].position.x &&
                         v[3].position.x == v[1].position.x && v[3].position.y == v[2].position.y;
    key.exactUnderClip = !(texture && upright);
    record(key, texture);
    return;
  }
  if (texture != mBatchTexture || mVertices.size() > 16000) {
    flush();
    mBatchTexture = texture;
  }
  mBatchTexelPerPixel = (mVertices.empty() || mBatchTexelPerPixel) && texelPerPixel;
  const int base = static_cast<int>(mVertices.size());
  mVertices.insert(mVertices.end(), v, v + 4);
  for (int i : {0, 1, 2, 1, 3, 2})
    mIndices.push_back(base + i);
  ++mQuads;
}

void Painter::flush() {
  if (mVertices.empty()) return;
  // Where every texel lands on one whole pixel, nearest sampling draws the
  // same picture as linear filtering and costs a software rasterizer much
  // less; draws already queued keep the mode they were queued with.
  if (mBatchTexture) {
    const SDL_ScaleMode wanted = mBatchTexelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode = wanted;
    if (SDL_GetTextureScaleMode(mBatchTexture, &mode) == 0 && mode != wanted) {
      SDL_RenderFlush(mRenderer);
      SDL_SetTextureScaleMode(mBatchTexture, wanted);
    }
  }
  SDL_RenderGeometry(mRenderer, mBatchTexture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                     static_cast<int>(mIndices.size()));
  ++mDrawCalls;
  mVertices.clear();
  mIndices.clear();
  // A recorded frame still names the textures it was drawn with.
  if (!mRecording) TextureSource::releaseRetired();
}

void Painter::copy(SDL_Texture* t, std::uint64_t page, const SDL_Rect& from, const SDL_FRect& to, int flip, SDL_Color c,
                   SDL_ScaleMode scaleMode) {
  if (recording()) {
    DrawCall::Key key = FrameRecord::blankKey();
    key.kind = DrawCall::COPY;
    key.page = page;
    key.from = from;
    key.to = to;
    key.flip = static_cast<std::uint8_t>(flip);
    key.mod = c;
    key.scaleMode = static_cast<std::uint8_t>(scaleMode);
    key.bounds = {static_cast<int>(std::floor(to.x)) - 1, static_cast<int>(std::floor(to.y)) - 1, 0, 0};
    key.bounds.w = static_cast<int>(std::ceil(to.x + to.w)) + 1 - key.bounds.x;
    key.bounds.h = static_cast<int>(std::ceil(to.y + to.h)) + 1 - key.bounds.y;
    // Cut by a clip, SDL scales the part it keeps on its own.
    key.exactUnderClip = flip == 0 && static_cast<int>(to.w) == from.w && static_cast<int>(to.h) == from.h;
    record(key, t);
    return;
  }
  flush();
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  // SDL reads the sampling when it draws the queue: draws already queued
  // from the page keep theirs.
  SDL_ScaleMode mode = scaleMode;
  if (SDL_GetTextureScaleMode(t, &mode) == 0 && mode != scaleMode) {
    SDL_RenderFlush(mRenderer);
    SDL_SetTextureScaleMode(t, scaleMode);
  }
  SDL_RenderCopyExF(mRenderer, t, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  ++mDrawCalls;
  ++mQuads;
}

void Painter::record(DrawCall::Key key, SDL_Texture* texture) {
  if (!mClips.empty()) {
    key.clip = mClips.back();
    if (!SDL_IntersectRect(&key.bounds, &key.clip, &key.bounds)) return;
  }
  mFrame.add(key, texture);
}

void Painter::setKeepFrames(bool on) {
  mKeepFrames = on;
  if (!on) mLastValid = false;
}

void Painter::drawChanges(std::uint32_t bg) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(mRenderer, &w, &h);
  const SDL_Rect target{0, 0, w, h};
  std::optional<std::vector<SDL_Rect>> areas;
  if (mLastValid && bg == mLastBackground && w == mLastWidth && h == mLastHeight)
    areas = FrameRecord::changes(mLastFrame, mFrame, target);
  mReplayClip = {0, 0, -1, -1};
  SDL_RenderSetClipRect(mRenderer, nullptr);
  // Coloured quads blend as the renderer's drawing does.
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(mRenderer, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF, 255);
  if (!areas) {
    SDL_RenderClear(mRenderer);
    for (const auto& d : mFrame.draws())
      drawRecorded(d, nullptr);
  } else {
    for (const SDL_Rect& area : *areas) {
      flush();
      mReplayClip = {0, 0, -1, -1};
      SDL_RenderSetClipRect(mRenderer, nullptr);
      SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(mRenderer, &area);
      SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
      for (const auto& d : mFrame.draws()) {
        if (SDL_HasIntersection(&d.key.bounds, &area)) drawRecorded(d, &area);
      }
    }
  }
  flush();
  std::swap(mLastFrame, mFrame);
  mFrame.clear();
  mLastValid = true;
  mLastBackground = bg;
  mLastWidth = w;
  mLastHeight = h;
  applyClip();
  TextureSource::releaseRetired();
}

void Painter::drawRecorded(const DrawCall& d, const SDL_Rect* area) {
  SDL_Rect clip = d.key.clip;
  // One that cannot be cut lies inside the area whole: drawn under no clip of the area's.
  if (area && d.key.exactUnderClip) {
    if (clip.w < 0) {
      clip = *area;
    } else if (!SDL_IntersectRect(&clip, area, &clip)) {
      return;
    }
  }
  if (std::memcmp(&clip, &mReplayClip, sizeof clip) != 0) {
    flush();
    mReplayClip = clip;
    SDL_RenderSetClipRect(mRenderer, clip.w < 0 ? nullptr : &clip);
  }
  if (d.key.kind == DrawCall::COPY) {
    copy(d.texture, d.key.page, d.key.from, d.key.to, d.key.flip, d.key.mod,
         static_cast<SDL_ScaleMode>(d.key.scaleMode));
  } else {
    push(d.texture, d.key.page, d.key.v, d.key.scaleMode == SDL_ScaleModeNearest);
  }
}

void Painter::renderTree(DisplayObject& root, const Matrix& toPixels, std::uint32_t bg) {
  beginPass();
  mClips.clear();
  applyClip();
  if (mKeepFrames && keptFramesAllowed && !mSavePixels && !SDL_GetRenderTarget(mRenderer)) {
    RenderState s;
    s.matrix = toPixels;
    mRecording = true;
    ++mDepth;
    renderObject(root, s);
    --mDepth;
    mRecording = false;
    drawChanges(bg);
    return;
  }
  mLastValid = false;
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(mRenderer, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF, 255);
  SDL_RenderClear(mRenderer);
  RenderState s;
  s.matrix = toPixels;
  ++mDepth;
  renderObject(root, s);
  --mDepth;
  flush();
}

void Painter::renderObject(DisplayObject& object, const RenderState& parent) {
  if (!object.visible() || object.alpha() <= 0) return;
  RenderState s = parent;
  s.matrix = object.transformationMatrix().then(parent.matrix);
  s.alpha *= object.alpha();
  if (const Filter* f = object.filter().get()) {
    if (const auto* cm = dynamic_cast<const ColorMatrixFilter*>(f)) {
      s.tintR *= cm->multiplier();
      s.tintG *= cm->multiplier();
      s.tintB *= cm->multiplier();
    } else if (const auto* blur = dynamic_cast<const BlurFilter*>(f)) {
      drawFiltered(object, s, *blur);
      return;
    }
  }
  object.render(*this, s);
}

void Painter::setCachePictures(bool on) {
  cachePictures = on;
}

void Painter::allowKeptFrames(bool on) {
  keptFramesAllowed = on;
}

void Painter::beginPass() {
  ++mPass;
  std::erase_if(mCached, [this](auto& entry) {
    if (entry.second.pass + 1 >= mPass) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Painter::drawTexture(const Texture& texture, const Rectangle& local, const RenderState& state,
                          std::uint32_t tint) {
  SDL_Texture* t = texture.source() ? texture.source()->textureFor(mRenderer) : nullptr;
  if (!t || texture.nativeWidth() <= 0 || texture.nativeHeight() <= 0) return;
  const SDL_Color c = vertexColor(tint, 1, state);
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (!mSavePixels && cachePictures && plain && mClips.empty() && drawCached(t, texture, local, state)) return;
  drawFromPage(t, texture, local, state, c, {0, 0});
}

namespace {

// The corners of a picture's quad, its transparent margin included.
struct QuadShape {
  double x0, y0, x1, y1;
  float u0, v0, u1, v1;
  bool texelPerPixel;
};

// The serial of the picture's pixels, its margin included.
std::uint64_t pageSerial(const Texture& texture) {
  const auto& r = texture.region();
  return texture.source()->serialOf(r.x - Texture::MARGIN, r.y - Texture::MARGIN, r.width + 2 * Texture::MARGIN,
                                    r.height + 2 * Texture::MARGIN);
}

QuadShape shapeOf(const Texture& texture, const Rectangle& local, const Matrix& matrix) {
  const auto& r = texture.region();
  const double pw = texture.source()->width(), ph = texture.source()->height();
  // Extend the quad over the transparent margin so filtering softens the edge.
  const double m = Texture::MARGIN;
  const double mx = m * local.width / r.width, my = m * local.height / r.height;
  QuadShape q{local.x - mx,
              local.y - my,
              local.right() + mx,
              local.bottom() + my,
              static_cast<float>((r.x - m) / pw),
              static_cast<float>((r.y - m) / ph),
              static_cast<float>((r.x + r.width + m) / pw),
              static_cast<float>((r.y + r.height + m) / ph),
              false};
  // One texel to a pixel, on the screen's axes, texel edges on pixel edges.
  const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-3; };
  const Point corner = matrix.transform(q.x0, q.y0);
  q.texelPerPixel = std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9 && whole(corner.x) && whole(corner.y) &&
                    std::abs(matrix.a * local.width / r.width - 1) < 1e-4 &&
                    std::abs(matrix.d * local.height / r.height - 1) < 1e-4;
  return q;
}

}  // namespace

// SDL's software renderer draws a scaled, filtered or turned picture through
// pictures of its own made for each draw, several passes over the pixels; a
// picture drawn the same way in two passes running is drawn once more into a
// picture of its on-screen size and from then on copied one texel to a pixel.
// Made through the same calls on the same pixel grid, the copy is the same
// pixels. Not for pictures one texel to a pixel already, tinted, faded, under
// a clip, turned or mirrored (SDL blends those with other sums).
bool Painter::drawCached(SDL_Texture* t, const Texture& texture, const Rectangle& local, const RenderState& state) {
  const QuadShape q = shapeOf(texture, local, state.matrix);
  const Matrix& m = state.matrix;
  if (q.texelPerPixel || std::abs(m.b) > 1e-9 || std::abs(m.c) > 1e-9 || m.a <= 0 || m.d <= 0) return false;
  // Where SDL puts the copy: its rectangle in whole pixels, cut toward zero.
  const Point a = m.transform(q.x0, q.y0), b = m.transform(q.x1, q.y1);
  const SDL_FRect to{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                     static_cast<float>(std::abs(b.x - a.x)), static_cast<float>(std::abs(b.y - a.y))};
  if (!(std::abs(to.x) < 16384 && std::abs(to.y) < 16384 && to.w < 16384 && to.h < 16384)) return false;
  const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
  if (at.w <= 0 || at.h <= 0) return false;
  const auto& r = texture.region();
  const std::array<double, 15> key{static_cast<double>(pageSerial(texture)),
                                   double(r.x),
                                   double(r.y),
                                   double(r.width),
                                   double(r.height),
                                   local.x,
                                   local.y,
                                   local.width,
                                   local.height,
                                   m.a,
                                   m.b,
                                   m.c,
                                   m.d,
                                   m.tx,
                                   m.ty};
  auto [it, added] = mCached.try_emplace(key);
  CachedPicture& cached = it->second;
  const bool seenLastPass = !added && cached.pass + 1 >= mPass;
  cached.pass = mPass;
  if (!cached.texture) {
    if (!seenLastPass) return false;
    SDL_Texture* picture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    if (!picture) return false;
    flush();
    ++mOffTarget;
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(mRenderer, &viewport);
    SDL_SetRenderTarget(mRenderer, picture);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
    SDL_RenderClear(mRenderer);
    // Copied as they are: blended onto the screen afterwards, as SDL blends
    // its own pictures of the draw.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    drawFromPage(t, texture, local, state, SDL_Color{255, 255, 255, 255}, {at.x, at.y});
    flush();
    SDL_RenderFlush(mRenderer);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(mRenderer, previous);
    SDL_RenderSetViewport(mRenderer, &viewport);
    applyClip();
    --mOffTarget;
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    cached.texture = picture;
    cached.at = at;
    // Its own serial, above every page's.
    cached.serial = (1ULL << 63) | ++mPictures;
    ++mPicturesCached;
  }
  const SDL_Rect& kept = cached.at;
  copy(cached.texture, cached.serial, {0, 0, kept.w, kept.h},
       {static_cast<float>(kept.x), static_cast<float>(kept.y), static_cast<float>(kept.w), static_cast<float>(kept.h)},
       0, SDL_Color{255, 255, 255, 255}, SDL_ScaleModeNearest);
  return true;
}

void Painter::drawFromPage(SDL_Texture* t, const Texture& texture, const Rectangle& local, const RenderState& state,
                           SDL_Color c, SDL_Point offset) {
  const auto& r = texture.region();
  const QuadShape q = shapeOf(texture, local, state.matrix);
  const double x0 = q.x0, y0 = q.y0, x1 = q.x1, y1 = q.y1;
  const float u0 = q.u0, v0 = q.v0, u1 = q.u1, v1 = q.v1;
  const bool texelPerPixel = q.texelPerPixel;
  const std::uint64_t page = pageSerial(texture);
  const auto at = [&](double x, double y) {
    SDL_FPoint p = toF(state.matrix.transform(x, y));
    p.x -= static_cast<float>(offset.x);
    p.y -= static_cast<float>(offset.y);
    return p;
  };
  // SDL's software renderer maps each triangle of a quad on its own, one texel
  // apart at the diagonal and at the edges between a big picture's pieces
  // (seams across long labels); upright pictures are copied as one rectangle.
  if (!mSavePixels && std::abs(state.matrix.b) < 1e-9 && std::abs(state.matrix.c) < 1e-9) {
    const Point a = state.matrix.transform(x0, y0), b = state.matrix.transform(x1, y1);
    const SDL_FRect to{static_cast<float>(std::min(a.x, b.x)) - static_cast<float>(offset.x),
                       static_cast<float>(std::min(a.y, b.y)) - static_cast<float>(offset.y),
                       static_cast<float>(std::abs(b.x - a.x)), static_cast<float>(std::abs(b.y - a.y))};
    if (to.w <= 0 || to.h <= 0) return;
    const SDL_Rect from{r.x - Texture::MARGIN, r.y - Texture::MARGIN, r.width + 2 * Texture::MARGIN,
                        r.height + 2 * Texture::MARGIN};
    const int flip = (state.matrix.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (state.matrix.d < 0 ? SDL_FLIP_VERTICAL : 0);
    copy(t, page, from, to, flip, c, texelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return;
  }
  // A big picture goes as a grid of smaller quads: SDL's software renderer
  // (headless runs) misdraws or crashes on large textured triangles, both
  // large in the texture and large on screen (a small label drawn big).
  constexpr int kTile = 256;
  const bool quarterTurn = std::abs(state.matrix.a) < 1e-9 && std::abs(state.matrix.d) < 1e-9;
  constexpr int kMostTiles = 32;
  const auto tiles = [&](int texels, double pixels) {
    const int onScreen = std::isfinite(pixels) ? static_cast<int>(std::min(pixels / kTile, double(kMostTiles))) + 1 : 1;
    return std::max((texels + 2 * Texture::MARGIN + kTile - 1) / kTile, onScreen);
  };
  const int nx = tiles(r.width, std::hypot(state.matrix.a, state.matrix.b) * (x1 - x0));
  const int ny = tiles(r.height, std::hypot(state.matrix.c, state.matrix.d) * (y1 - y0));
  for (int j = 0; j < ny; ++j) {
    const double fy0 = double(j) / ny, fy1 = double(j + 1) / ny;
    const double ya = y0 + (y1 - y0) * fy0, yb = y0 + (y1 - y0) * fy1;
    const float va = static_cast<float>(v0 + (v1 - v0) * fy0), vb = static_cast<float>(v0 + (v1 - v0) * fy1);
    for (int i = 0; i < nx; ++i) {
      const double fx0 = double(i) / nx, fx1 = double(i + 1) / nx;
      const double xa = x0 + (x1 - x0) * fx0, xb = x0 + (x1 - x0) * fx1;
      const float ua = static_cast<float>(u0 + (u1 - u0) * fx0), ub = static_cast<float>(u0 + (u1 - u0) * fx1);
      SDL_Vertex v[4] = {
          {at(xa, ya), c, {ua, va}}, {at(xb, ya), c, {ub, va}}, {at(xa, yb), c, {ua, vb}}, {at(xb, yb), c, {ub, vb}}};
      // SDL's software renderer blits a quad whose corners line up on the
      // screen axes, which draws a quarter-turned picture mirrored instead;
      // a hair's shift of one corner makes it draw the triangles.
      if (quarterTurn) v[3].position.x += 0.01f;
      push(t, page, v, texelPerPixel);
    }
  }
}

void Painter::drawQuad(const Rectangle& local, const std::array<std::uint32_t, 4>& colors,
                       const std::array<double, 4>& alphas, const RenderState& state) {
  if (local.width <= 0 || local.height <= 0) return;
  const SDL_Vertex v[4] = {
      {toF(state.matrix.transform(local.x, local.y)), vertexColor(colors[0], alphas[0], state), {0, 0}},
      {toF(state.matrix.transform(local.right(), local.y)), vertexColor(colors[1], alphas[1], state), {0, 0}},
      {toF(state.matrix.transform(local.x, local.bottom())), vertexColor(colors[2], alphas[2], state), {0, 0}},
      {toF(state.matrix.transform(local.right(), local.bottom())), vertexColor(colors[3], alphas[3], state), {0, 0}}};
  push(nullptr, 0, v);
}

void Painter::pushClip(const Rectangle& r) {
  flush();
  SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
  c.w = std::max(0, static_cast<int>(std::ceil(r.right())) - c.x);
  c.h = std::max(0, static_cast<int>(std::ceil(r.bottom())) - c.y);
  if (!mClips.empty()) {
    SDL_Rect both{0, 0, 0, 0};
    if (!SDL_IntersectRect(&mClips.back(), &c, &both)) both = {c.x, c.y, 0, 0};
    c = both;
  }
  mClips.push_back(c);
  applyClip();
}

void Painter::popClip() {
  flush();
  if (!mClips.empty()) mClips.pop_back();
  applyClip();
}

void Painter::applyClip() {
  if (mClips.empty()) {
    SDL_RenderSetClipRect(mRenderer, nullptr);
  } else if (mClips.back().w <= 0 || mClips.back().h <= 0) {
    // SDL takes an empty rectangle as "no clip": clip to one pixel off-screen instead.
    const SDL_Rect none{-2, -2, 1, 1};
    SDL_RenderSetClipRect(mRenderer, &none);
  } else {
    SDL_RenderSetClipRect(mRenderer, &mClips.back());
  }
}

SurfacePtr Painter::renderToSurface(DisplayObject& object, const Matrix& toPixels, int w, int h,
                                    const std::uint32_t* background) {
  if (w <= 0 || h <= 0) return nullptr;
  flush();
  if (mDepth == 0) beginPass();
  ++mOffscreen;
  ++mOffTarget;
  SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
  SDL_Rect viewport;
  SDL_RenderGetViewport(mRenderer, &viewport);
  SDL_Texture* target = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    reportOnce("render-target", std::string("cannot render off-screen: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<SDL_Rect> outerClips;
  outerClips.swap(mClips);
  SDL_SetRenderTarget(mRenderer, target);
  applyClip();
  SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
  if (background) {
    const std::uint32_t bg = *background;
    SDL_SetRenderDrawColor(mRenderer, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF, 255);
  } else {
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
  }
  SDL_RenderClear(mRenderer);
  RenderState s;
  s.matrix = toPixels;
  ++mDepth;
  object.render(*this, s);
  --mDepth;
  flush();
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (out && SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    reportOnce("read-pixels", std::string("cannot read pixels back: ") + SDL_GetError());
    out.reset();
  }
  SDL_SetRenderTarget(mRenderer, previous);
  SDL_RenderSetViewport(mRenderer, &viewport);
  mClips.swap(outerClips);
  applyClip();
  SDL_DestroyTexture(target);
  --mOffTarget;
  if (out) {
    if (background) {
      makeOpaque(out.get());
    } else {
      unpremultiply(out.get());
    }
  }
  return out;
}

void Painter::drawFiltered(DisplayObject& object, const RenderState& state, const BlurFilter& filter) {
  // The blurred copy is a picture of its own, made at the filter's
  // resolution and kept until the object changes; unless it holds the object
  // as well, the object itself is drawn live on top, so it stays sharp
  // whatever the resolution.
  const double s = quantizedScale(state.matrix) * filter.resolution();
  const Rectangle b = object.getBounds(&object);
  if (s > 0 && b.width > 0 && b.height > 0) {
    FilterCache& cache = cacheFor(object);
    if (cache.revision != object.revision() || cache.filter != &filter || cache.scale != s) {
      const double rx = filter.blurX() * s, ry = filter.blurY() * s;
      const int dx = static_cast<int>(std::lround(filter.offsetX() * s));
      const int dy = static_cast<int>(std::lround(filter.offsetY() * s));
      const int pad = static_cast<int>(std::ceil(std::max(rx, ry) * 1.5)) + std::max(std::abs(dx), std::abs(dy)) + 2;
      const int w = static_cast<int>(std::ceil(b.width * s)) + 2 * pad;
      const int h = static_cast<int>(std::ceil(b.height * s)) + 2 * pad;
      const Matrix toPixels =
          Matrix::translation(-b.x, -b.y).then(Matrix::scaling(s, s)).then(Matrix::translation(pad, pad));
      // A label's own picture serves when it has the filter's resolution: no
      // drawing on the GPU and reading back, which stalls the renderer. The
      // label is then laid over its blurred copy in the same picture, so one
      // quad draws both, and its own picture is given back to the atlas.
      auto* label = dynamic_cast<TextField*>(&object);
      const std::shared_ptr<Texture> own = label ? label->picture() : nullptr;
      SurfacePtr ownPixels = picturePixels(own, s);
      SurfacePtr pic;
      if (ownPixels && ownPixels->w + 2 * pad <= w && ownPixels->h + 2 * pad <= h)
        pic = copyOf(ownPixels.get(), {0, 0, ownPixels->w, ownPixels->h}, w, h, pad, pad);
      const bool merged = pic != nullptr;
      if (!pic) pic = renderToSurface(object, toPixels, w, h);
      cache = FilterCache{object.revision(), &filter, s, {b.x - pad / s, b.y - pad / s, w / s, h / s}, nullptr};
      if (pic) {
        makeBlurredCopy(pic.get(), rx, ry, filter.strength(), filter.alpha(), filter.color(), dx, dy);
        if (merged) {
          blendOver(pic.get(), pad, pad, ownPixels.get(), 0, 0, ownPixels->w, ownPixels->h);
        }
        // Only the visible part is kept: clear pixels would still be sampled
        // and blended on every frame.
        const SDL_Rect seen = visibleBounds(pic.get());
        if (mSavePixels && seen.w > 0 && (seen.w < w || seen.h < h)) {
          if (SurfacePtr part = copyOf(pic.get(), seen, seen.w, seen.h, 0, 0)) {
            pic = std::move(part);
            cache.area = {cache.area.x + seen.x / s, cache.area.y + seen.y / s, seen.w / s, seen.h / s};
          }
        }
        if (seen.w > 0) cache.texture = Texture::fromSurfaceShared(pic.release(), s);
        // Nothing visible at all draws nothing, object included.
        cache.withObject = merged && (cache.texture || seen.w == 0);
        if (cache.withObject) label->releaseTexture();
      }
    }
    if (cache.texture) drawTexture(*cache.texture, cache.area, state, 0xFFFFFF);
    if (cache.withObject) return;
  }
  object.render(*this, state);
}

}  // namespace display
