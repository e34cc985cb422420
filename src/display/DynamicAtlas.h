#pragma once

#include <memory>
#include <vector>

#include "display/Texture.h"

struct SDL_Surface;

namespace display {

// Pages shared by the small pictures made while running (label texts, filter
// glows): each takes a region with its margin and gives it back when its
// texture goes, so labels draw in one batch instead of one call each. A page
// starts small and doubles when full, so a screen of a few labels holds
// little memory and a table of many still draws them in one batch. Its
// pixels are in its textures only (TextureSource::live).
class DynamicAtlas {
 public:
  static constexpr int FIRST_PAGE_SIZE = 512;
  static constexpr int MAX_PAGE_SIZE = 2048;  // not PAGE_SIZE: a POSIX macro of that name exists
  static constexpr int MAX_PAGES = 4;

  static DynamicAtlas& shared();

  // A texture of the RGBA32 surface's pixels on a shared page (the surface
  // stays the caller's), or nullptr when it is too large or all pages are full.
  std::shared_ptr<Texture> add(SDL_Surface* surface, double scale);
  [[nodiscard]] std::size_t pages() const { return mPages.size(); }
  // Regions in use on every page.
  [[nodiscard]] std::size_t regionsInUse() const;

  struct Page;

 private:
  std::vector<std::shared_ptr<Page>> mPages;
};

}  // namespace display
