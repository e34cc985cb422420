#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// Packs named pictures into one PNG with an XML map of sub-textures
// (<TextureAtlas imagePath=…><SubTexture name x y width height/>).
class Atlas {
 public:
  static constexpr int kMargin = 2;

  explicit Atlas(std::string name) : mName(std::move(name)) {}

  // Each picture gets a transparent margin of kMargin pixels inside its
  // sub-texture, so that a rotated or scaled picture has smooth edges. A
  // full-bleed picture (a background) instead gets its edge pixels repeated
  // outside its sub-texture, so that it has no see-through border.
  void add(std::string name, Canvas picture, std::vector<std::string> aliases = {}, bool fullBleed = false);

  // Writes <dir>/<name>.png and <dir>/<name>.xml; throws std::runtime_error on failure.
  void write(const std::string& dir) const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::string> aliases;
    Canvas picture;
    bool fullBleed = false;
  };
  std::string mName;
  std::vector<Entry> mEntries;
};

// A copy of `src` that reads as unavailable but stays recognisable.
Canvas grayed(Canvas& src);

}  // namespace assetgen
