/*
 * Turns images into textures whose regions are surrounded by a transparent margin in their edge
 * colours. Files, encoded bytes and solid colours go through fromSurface(), which converts to
 * RGBA32 and packs with packWithMargins(). The shared variants offer the surface to the
 * DynamicAtlas first and fall back to fromSurface(). fromSurface() and fromSurfaceShared() take
 * over the surface they are given, so a caller must not use or free it afterwards.
 */
#include "display/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "display/DynamicAtlas.h"

namespace display {

namespace {

SDL_Surface* toRgba(SDL_Surface* s);

}  // namespace

// Copies `from` of src to `to` of dst (both RGBA32), then bleeds the edge
// colours into the margin around `to` with alpha 0.
void Texture::copyWithMargin(SDL_Surface* src, const Region& from, SDL_Surface* dst, int toX, int toY) {
  const int m = Texture::MARGIN;
  auto* sp = static_cast<std::uint8_t*>(src->pixels);
  auto* dp = static_cast<std::uint8_t*>(dst->pixels);
  for (int y = -m; y < from.height + m; ++y) {
    // Margin rows repeat the nearest picture row: with height 4, y = -1 reads row 0 and y = 4
    // reads row 3. The region must not be empty, or the clamp's range would be reversed.
    const int sy = std::clamp(y, 0, from.height - 1) + from.y;
    const bool edgeY = y < 0 || y >= from.height;
    const std::uint8_t* srow = sp + sy * src->pitch + from.x * 4;
    // The target needs MARGIN free pixels on every side, as the writes below reach that far.
    std::uint8_t* drow = dp + (toY + y) * dst->pitch + toX * 4;
    // The picture's own pixels as they are, a row at a time.
    std::memcpy(drow, srow, static_cast<std::size_t>(from.width) * 4);
    if (edgeY) {
      for (int x = 0; x < from.width; ++x)
        drow[x * 4 + 3] = 0;
    }
    // The margin left and right: the edge colour, transparent.
    for (int k = 1; k <= m; ++k) {
      // RGBA32 is in byte order, so three bytes are the colour and the fourth is alpha. A sample
      // blended across the edge then mixes in the same colour at alpha 0 instead of black. In
      // margin rows this fills the corners from the corner pixel.
      std::memcpy(drow - k * 4, srow, 3);
      drow[-k * 4 + 3] = 0;
      std::memcpy(drow + (from.width - 1 + k) * 4, srow + (from.width - 1) * 4, 3);
      drow[(from.width - 1 + k) * 4 + 3] = 0;
    }
  }
}

// Reads the pixels as RGBA32 and stops at the first margin pixel that does not match. Empty
// regions are skipped, so a list without any other regions gives true.
bool Texture::hasMargins(SDL_Surface* surface, const std::vector<Region>& regions) {
  const int m = MARGIN;
  const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
  auto at = [&](int x, int y) { return px + y * surface->pitch + x * 4; };
  for (const Region& r : regions) {
    if (r.width <= 0 || r.height <= 0) continue;
    // The whole ring must lie on the surface, which also keeps the reads below inside it.
    if (r.x < m || r.y < m || r.x + r.width + m > surface->w || r.y + r.height + m > surface->h) return false;
    // The ring around the region: clear, in the colour of the nearest edge pixel.
    auto bled = [&](int x, int y) {
      const std::uint8_t* p = at(x, y);
      const std::uint8_t* edge = at(std::clamp(x, r.x, r.x + r.width - 1), std::clamp(y, r.y, r.y + r.height - 1));
      return p[3] == 0 && std::memcmp(p, edge, 3) == 0;
    };
    for (int y = r.y - m; y < r.y + r.height + m; ++y) {
      const bool outside = y < r.y || y >= r.y + r.height;
      for (int x = r.x - m; x < r.x + r.width + m; ++x) {
        // Jumps to the first margin column on the right: a region at x 4 with width 10 goes on at
        // 14.
        if (!outside && x == r.x) x = r.x + r.width;  // the region's own pixels
        if (!bled(x, y)) return false;
      }
    }
  }
  return true;
}

namespace {

// Takes over s and returns either s itself or a converted copy. The source is freed even when the
// conversion fails, so only the result may be used.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

// Fills placed with one entry per region, in the order of regions and without the margins. The
// caller keeps ownership of surface.
std::shared_ptr<TextureSource> Texture::packWithMargins(SDL_Surface* surface, const std::vector<Region>& regions,
                                                        std::vector<Region>& placed) {
  placed.assign(regions.size(), {});
  if (!surface || regions.empty()) return nullptr;
  const int cell = 2 * MARGIN;
  long long area = 0;
  int widest = 1;
  for (const Region& r : regions) {
    area += static_cast<long long>(r.width + cell) * (r.height + cell);
    widest = std::max(widest, r.width + cell);
  }
  // Aims at a roughly square page with a tenth to spare: cells of 4096 pixels in all give 64 x 1.1
  // = 70.4, so 71. It is at least as wide as the widest cell, so each one fits on a fresh shelf.
  const int pageWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.1)));
  // Shelves, tallest first, keep the page small.
  std::vector<std::size_t> order(regions.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indices rather than regions, so results can go back to their original places; equal
  // heights keep their order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return regions[a].height > regions[b].height; });
  int x = 0, y = 0, shelf = 0;
  for (std::size_t i : order) {
    const Region& r = regions[i];
    // On a page 71 wide, a second cell of 40 does not fit beside the first and starts a new shelf
    // below it.
    if (x + r.width + cell > pageWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    placed[i] = {x + MARGIN, y + MARGIN, r.width, r.height};
    x += r.width + cell;
    shelf = std::max(shelf, r.height + cell);
  }
  const int pageHeight = std::max(1, y + shelf);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, pageWidth, pageHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return nullptr;
  SDL_FillRect(page, nullptr, 0);
  SDL_LockSurface(surface);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    // Slots were sized before this clipping, so a clipped region just uses less of its slot: x 90
    // and width 20 on a source 100 wide leave 10.
    Region r = regions[i];
    // Clip to the source so that a bad map entry cannot read outside it.
    r.x = std::clamp(r.x, 0, surface->w);
    r.y = std::clamp(r.y, 0, surface->h);
    r.width = std::clamp(r.width, 0, surface->w - r.x);
    r.height = std::clamp(r.height, 0, surface->h - r.y);
    placed[i].width = r.width;
    placed[i].height = r.height;
    if (r.width > 0 && r.height > 0) copyWithMargin(surface, r, page, placed[i].x, placed[i].y);
  }
  SDL_UnlockSurface(surface);
  return TextureSource::adopt(page);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, double scale) {
  surface = toRgba(surface);
  if (!surface) return nullptr;
  std::vector<Region> placed;
  auto page = packWithMargins(surface, {Region{0, 0, surface->w, surface->h}}, placed);
  SDL_FreeSurface(surface);
  if (!page) return nullptr;
  return std::make_shared<Texture>(page, placed[0], scale);
}

std::shared_ptr<Texture> Texture::fromSurfaceShared(SDL_Surface* surface, double scale) {
  surface = toRgba(surface);
  if (!surface) return nullptr;
  // The surface still belongs to this function after add(), whether or not the atlas took the
  // picture.
  auto shared = DynamicAtlas::shared().add(surface, scale);
  if (shared) {
    SDL_FreeSurface(surface);
    return shared;
  }
  return fromSurface(surface, scale);
}

std::shared_ptr<Texture> Texture::fromRgbaShared(std::span<const std::uint8_t> rgba, int w, int h, double scale) {
  // Multiplied as size_t so that large sizes do not overflow int. A buffer that is too short is
  // refused; extra bytes are ignored.
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  // Copied row by row because the surface's pitch may be wider than w * 4.
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                static_cast<std::size_t>(w) * 4);
  return fromSurfaceShared(surface, scale);
}

std::shared_ptr<Texture> Texture::fromImageBytes(std::span<const std::uint8_t> bytes, double scale,
                                                 std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close rw, also on failure. Decoding ends here, so bytes need not outlive
  // the call.
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  return fromSurface(s, scale);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale, std::string* error) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    if (error) *error = path + ": " + IMG_GetError();
    return nullptr;
  }
  auto texture = fromSurface(s, scale);
  // The name is the file name without folder and extension: "img/hero.png" gives "hero".
  if (texture) texture->setName(std::filesystem::path(path).stem().string());
  return texture;
}

std::shared_ptr<Texture> Texture::solid(double w, double h, std::uint32_t rgb, double alpha, double scale) {
  // A size that rounds to 0 still gives one pixel.
  const int pw = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int ph = std::max(1, static_cast<int>(std::lround(h * scale)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // Alpha outside 0 to 1 is clamped first, so the cast cannot wrap; 0.5 gives 128.
  const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, a));
  return fromSurface(s, scale);
}

}  // namespace display
