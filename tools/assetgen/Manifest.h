#pragma once

#include <string>
#include <vector>

namespace assetgen {

// What the generator made, as the app and the build read it.
struct AssetList {
  // Atlases compiled into the app: atlas/NAME.{png,xml} at 2 pixels per unit,
  // atlas/3x/NAME.{png,xml} at 3. Names are C++ identifiers (they name symbols).
  std::vector<std::string> embeddedAtlases;
  // Sound effects: sounds/NAME.wav.
  std::vector<std::string> sounds;

  // The card sets beside the plain one: atlas/ID/ and atlas/3x/ID/ hold the
  // atlases cardSetAtlases under the plain names, each picture named as the
  // plain one followed by kSetMark and the set's id.
  static constexpr const char* kSetMark = "@";
  struct CardSet {
    std::string id;
    bool fourColour = false, bigIndex = false;
  };
  std::vector<CardSet> cardSets;
  std::vector<std::string> cardSetAtlases;
};

// The header the app includes: one X-macro per list.
[[nodiscard]] std::string assetListHeader(const AssetList& list);
// poker-embed's list: "SYMBOL PATH" for each embedded atlas's picture and map in `atlasDir`.
[[nodiscard]] std::string embedList(const AssetList& list, const std::string& atlasDir);

// Writes `text` to `path` unless the file holds it already, so that what
// includes it is not rebuilt for nothing; throws std::runtime_error on failure.
void writeIfChanged(const std::string& path, const std::string& text);

}  // namespace assetgen
