#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace poker {

// Texture atlases compiled into the app (the message catalogue is the
// engine's: playingcards/gettext/EmbeddedCatalogue.h).
struct EmbeddedAssets {
  // Texture atlases at 2 pixels per design unit: a PNG picture and its XML map
  // (<TextureAtlas imagePath=…><SubTexture name x y width height/>).
  // Full-size card faces and backs ("S01MC" … "C13MC", "J01MC", "B02MC").
  static std::span<const std::uint8_t> cards();
  static std::span<const std::uint8_t> cards_xml();
  // Grayed faces and back ("S01GRAYMC" … "B02GRAYMC").
  static std::span<const std::uint8_t> cards_gray2x();
  static std::span<const std::uint8_t> cards_gray2x_xml();
  // Small cards, 40 x 60 units ("S01SMALLMC" … "B02SMALLMC").
  static std::span<const std::uint8_t> cards_small();
  static std::span<const std::uint8_t> cards_small_xml();
  // Table, buttons and icons ("BgMC", "DiscardButtonMC", "question", …).
  static std::span<const std::uint8_t> menu2x();
  static std::span<const std::uint8_t> menu2x_xml();

  struct Atlas {
    std::string_view name;
    std::span<const std::uint8_t> png;
    std::span<const std::uint8_t> xml;
  };
  // Every embedded atlas, in a fixed order.
  static std::vector<Atlas> atlases();
};

}  // namespace poker
