#include <cstddef>
#include <cstdint>
#include <span>

#include "EmbeddedAssets.h"

// Defined by the sources the asset generator embeds.
extern const unsigned char poker_embedded_cards_png[];
extern const std::size_t poker_embedded_cards_png_size;
extern const unsigned char poker_embedded_cards_xml[];
extern const std::size_t poker_embedded_cards_xml_size;
extern const unsigned char poker_embedded_cards_gray2x_png[];
extern const std::size_t poker_embedded_cards_gray2x_png_size;
extern const unsigned char poker_embedded_cards_gray2x_xml[];
extern const std::size_t poker_embedded_cards_gray2x_xml_size;
extern const unsigned char poker_embedded_cards_small_png[];
extern const std::size_t poker_embedded_cards_small_png_size;
extern const unsigned char poker_embedded_cards_small_xml[];
extern const std::size_t poker_embedded_cards_small_xml_size;
extern const unsigned char poker_embedded_menu2x_png[];
extern const std::size_t poker_embedded_menu2x_png_size;
extern const unsigned char poker_embedded_menu2x_xml[];
extern const std::size_t poker_embedded_menu2x_xml_size;

namespace poker {

namespace {

std::span<const std::uint8_t> bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t*>(data), size};
}

}  // namespace

std::span<const std::uint8_t> EmbeddedAssets::cards() {
  return bytes(poker_embedded_cards_png, poker_embedded_cards_png_size);
}
std::span<const std::uint8_t> EmbeddedAssets::cards_xml() {
  return bytes(poker_embedded_cards_xml, poker_embedded_cards_xml_size);
}
std::span<const std::uint8_t> EmbeddedAssets::cards_gray2x() {
  return bytes(poker_embedded_cards_gray2x_png, poker_embedded_cards_gray2x_png_size);
}
std::span<const std::uint8_t> EmbeddedAssets::cards_gray2x_xml() {
  return bytes(poker_embedded_cards_gray2x_xml, poker_embedded_cards_gray2x_xml_size);
}
std::span<const std::uint8_t> EmbeddedAssets::cards_small() {
  return bytes(poker_embedded_cards_small_png, poker_embedded_cards_small_png_size);
}
std::span<const std::uint8_t> EmbeddedAssets::cards_small_xml() {
  return bytes(poker_embedded_cards_small_xml, poker_embedded_cards_small_xml_size);
}
std::span<const std::uint8_t> EmbeddedAssets::menu2x() {
  return bytes(poker_embedded_menu2x_png, poker_embedded_menu2x_png_size);
}
std::span<const std::uint8_t> EmbeddedAssets::menu2x_xml() {
  return bytes(poker_embedded_menu2x_xml, poker_embedded_menu2x_xml_size);
}

std::vector<EmbeddedAssets::Atlas> EmbeddedAssets::atlases() {
  return {{"cards", cards(), cards_xml()},
          {"cards_gray2x", cards_gray2x(), cards_gray2x_xml()},
          {"cards_small", cards_small(), cards_small_xml()},
          {"menu2x", menu2x(), menu2x_xml()}};
}

}  // namespace poker
