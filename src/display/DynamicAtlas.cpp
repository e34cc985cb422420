#include "display/DynamicAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace display {

// Shelf packing: rows of cells; a cell given back is kept on a free list and
// handed out again to a picture that fits it without wasting most of it.
struct DynamicAtlas::Page {
  std::shared_ptr<TextureSource> source;
  std::vector<Texture::Region> freeCells;
  int size = FIRST_PAGE_SIZE;
  int shelfY = 0, shelfX = 0, shelfHeight = 0;
  std::size_t inUse = 0;

  // A cell, doubling the page while it is below the largest size.
  bool takeOrGrow(int w, int h, Texture::Region& cell) {
    while (!take(w, h, cell)) {
      if (size >= MAX_PAGE_SIZE || !source->grow(size * 2, size * 2)) return false;
      size *= 2;
    }
    return true;
  }

  bool take(int w, int h, Texture::Region& cell) {
    std::size_t best = freeCells.size();
    long long bestArea = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < freeCells.size(); ++i) {
      const auto& c = freeCells[i];
      const long long area = static_cast<long long>(c.width) * c.height;
      if (c.width >= w && c.height >= h && area < bestArea && area <= 4LL * w * h) {
        best = i;
        bestArea = area;
      }
    }
    if (best < freeCells.size()) {
      cell = freeCells[best];
      freeCells.erase(freeCells.begin() + static_cast<std::ptrdiff_t>(best));
      return true;
    }
    if (shelfX + w > size) {
      if (shelfY + shelfHeight + h > size || w > size) return false;  // may fit once grown
      shelfY += shelfHeight;
      shelfX = 0;
      shelfHeight = 0;
    }
    if (shelfY + h > size) return false;
    cell = {shelfX, shelfY, w, h};
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    return true;
  }
};

namespace {
// Gives the cell back when the last texture using it goes.
struct Lease {
  Lease(const std::shared_ptr<DynamicAtlas::Page>& p, Texture::Region c) : page(p), cell(c) {}
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  std::weak_ptr<DynamicAtlas::Page> page;
  Texture::Region cell;
  ~Lease() {
    if (auto p = page.lock()) {
      p->freeCells.push_back(cell);
      --p->inUse;
    }
  }
};
}  // namespace

DynamicAtlas& DynamicAtlas::shared() {
  static DynamicAtlas atlas;
  return atlas;
}

std::size_t DynamicAtlas::regionsInUse() const {
  std::size_t n = 0;
  for (const auto& p : mPages)
    n += p->inUse;
  return n;
}

std::shared_ptr<Texture> DynamicAtlas::add(SDL_Surface* surface, double scale) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return nullptr;
  const int m = Texture::MARGIN;
  const int w = surface->w + 2 * m, h = surface->h + 2 * m;
  if (w > MAX_PAGE_SIZE / 2 || h > MAX_PAGE_SIZE / 2) return nullptr;
  Texture::Region cell;
  std::shared_ptr<Page> page;
  for (const auto& p : mPages) {
    if (p->takeOrGrow(w, h, cell)) {
      page = p;
      break;
    }
  }
  if (!page) {
    if (mPages.size() >= MAX_PAGES) return nullptr;
    auto source = TextureSource::live(FIRST_PAGE_SIZE, FIRST_PAGE_SIZE);
    if (!source) return nullptr;
    page = std::make_shared<Page>();
    page->source = std::move(source);
    mPages.push_back(page);
    if (!page->takeOrGrow(w, h, cell)) return nullptr;
  }
  // The whole cell, margin and all, goes to the page in one write (a reused
  // cell may be larger than this picture: the rest is cleared).
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, cell.width, cell.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!pixels) {
    page->freeCells.push_back(cell);
    return nullptr;
  }
  SDL_FillRect(pixels, nullptr, 0);
  SDL_LockSurface(surface);
  Texture::copyWithMargin(surface, {0, 0, surface->w, surface->h}, pixels, m, m);
  SDL_UnlockSurface(surface);
  page->source->write(cell.x, cell.y, pixels);
  SDL_FreeSurface(pixels);
  ++page->inUse;
  auto lease = std::make_shared<Lease>(page, cell);
  return std::make_shared<Texture>(page->source, Texture::Region{cell.x + m, cell.y + m, surface->w, surface->h}, scale,
                                   std::move(lease));
}

}  // namespace display
