#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "display/Rectangle.h"
#include "display/TextureSource.h"

struct SDL_Surface;

namespace display {

// A region of a texture page, with the number of pixels per design unit.
// Every region has a transparent margin of MARGIN pixels around it on its
// page (edge colours bled into it), so linear filtering smooths the edges of
// rotated images instead of sampling a neighbour.
class Texture {
 public:
  static constexpr int MARGIN = 2;

  struct Region {
    int x = 0, y = 0, width = 0, height = 0;
  };

  Texture(std::shared_ptr<TextureSource> source, Region region, double scale, std::shared_ptr<void> lease = nullptr)
      : mSource(std::move(source)), mRegion(region), mScale(scale), mLease(std::move(lease)) {}

  // A texture of the whole surface (ownership taken), given a margin.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, double scale);
  // The same on a page shared with other small pictures (labels, glows), so
  // that they draw in one batch; large pictures get a page of their own.
  static std::shared_ptr<Texture> fromSurfaceShared(SDL_Surface* surface, double scale);
  // Straight-alpha RGBA bytes, four a pixel, row after row, into the shared atlas.
  static std::shared_ptr<Texture> fromRgbaShared(std::span<const std::uint8_t> rgba, int w, int h, double scale);
  // PNG (or any SDL_image format) bytes; nullptr with `error` set on failure.
  static std::shared_ptr<Texture> fromImageBytes(std::span<const std::uint8_t> bytes, double scale,
                                                 std::string* error = nullptr);
  static std::shared_ptr<Texture> fromFile(const std::string& path, double scale, std::string* error = nullptr);
  // A filled rectangle of w x h design units.
  static std::shared_ptr<Texture> solid(double w, double h, std::uint32_t rgb, double alpha = 1, double scale = 1);

  // Size in design units.
  [[nodiscard]] double width() const { return mRegion.width / mScale; }
  [[nodiscard]] double height() const { return mRegion.height / mScale; }
  [[nodiscard]] int nativeWidth() const { return mRegion.width; }
  [[nodiscard]] int nativeHeight() const { return mRegion.height; }
  [[nodiscard]] double scale() const { return mScale; }
  [[nodiscard]] const Region& region() const { return mRegion; }
  [[nodiscard]] const std::shared_ptr<TextureSource>& source() const { return mSource; }
  // The name it is known by in its atlas or store (empty for drawn ones).
  [[nodiscard]] const std::string& name() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }

  // Copies regions of `surface` onto one new page, each with a margin around
  // it; returns the page and each region's place on it, in input order.
  static std::shared_ptr<TextureSource> packWithMargins(SDL_Surface* surface, const std::vector<Region>& regions,
                                                        std::vector<Region>& placed);
  // Every region lies on the RGBA32 surface with a margin around it as
  // copyWithMargin makes it: the surface can serve as their page as it is.
  static bool hasMargins(SDL_Surface* surface, const std::vector<Region>& regions);
  // Copies `from` of src onto dst at (toX, toY) with a margin around it (both RGBA32).
  static void copyWithMargin(SDL_Surface* src, const Region& from, SDL_Surface* dst, int toX, int toY);

 private:
  std::shared_ptr<TextureSource> mSource;
  Region mRegion;
  double mScale;
  // Keeps the region of a shared page taken while this texture lives.
  std::shared_ptr<void> mLease;
  std::string mName;
};

}  // namespace display
