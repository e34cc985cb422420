#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/Texture.h"

namespace display {

// Named sub-textures of one picture, from an XML map:
//   <TextureAtlas imagePath="menu.png"><SubTexture name="x" x="0" y="0" width="10" height="10"/>...
class TextureAtlas {
 public:
  struct Entry {
    std::string name;
    Texture::Region region;
  };

  // Reads the map; entries with a missing name or bad numbers are skipped and
  // listed in `problems`. Fails (false, with `error`) when no atlas is there.
  static bool parseXml(std::string_view xml, std::vector<Entry>& entries, std::string& imagePath, std::string& error,
                       std::vector<std::string>* problems = nullptr);

  // Builds the atlas from picture bytes and map; nullptr with `error` set when
  // the picture or the map cannot be read.
  static std::shared_ptr<TextureAtlas> create(std::span<const std::uint8_t> image, std::string_view xml, double scale,
                                              std::string* error = nullptr);
  static std::shared_ptr<TextureAtlas> createFromFiles(const std::string& imageFile, const std::string& xmlFile,
                                                       double scale, std::string* error = nullptr);

  // nullptr for a name that is not in the atlas.
  [[nodiscard]] std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // Names starting with prefix, sorted.
  [[nodiscard]] std::vector<std::string> getNames(const std::string& prefix = "") const;
  [[nodiscard]] std::size_t size() const { return mTextures.size(); }

 private:
  std::map<std::string, std::shared_ptr<Texture>> mTextures;
};

}  // namespace display
