#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace poker {

// Texture atlases compiled into the app (the message catalogue is the
// engine's: playingcards/gettext/EmbeddedCatalogue.h): those the asset
// generator lists in AssetList.h, at 2 pixels per design unit.
struct EmbeddedAssets {
  // A PNG picture and its XML map (<TextureAtlas imagePath=…><SubTexture name x y width height/>):
  // "cards" holds the full-size faces and backs ("S01MC" … "C13MC", "J01MC", "B02MC"),
  // "cards_gray2x" their grayed copies ("S01GRAYMC" …), "cards_small" the
  // 40 x 60 cards ("S01SMALLMC" …), "menu2x" the table, buttons and icons.
  struct Atlas {
    std::string_view name;
    std::span<const std::uint8_t> png;
    std::span<const std::uint8_t> xml;
  };
  // Every embedded atlas, in the generator's order.
  static std::vector<Atlas> atlases();
};

}  // namespace poker
