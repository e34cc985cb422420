#include <cstddef>
#include <cstdint>
#include <span>

#include "EmbeddedAssets.h"

// Every atlas the asset generator embeds, as a PNG picture and an XML map; the
// one list below makes its symbols, its two accessors and its entry in atlases().
#define POKER_EMBEDDED_ATLASES(X) X(cards) X(cards_gray2x) X(cards_small) X(menu2x)

#define POKER_DECLARE_ATLAS(name)                            \
  extern const unsigned char poker_embedded_##name##_png[];  \
  extern const std::size_t poker_embedded_##name##_png_size; \
  extern const unsigned char poker_embedded_##name##_xml[];  \
  extern const std::size_t poker_embedded_##name##_xml_size;
POKER_EMBEDDED_ATLASES(POKER_DECLARE_ATLAS)
#undef POKER_DECLARE_ATLAS

namespace poker {

namespace {

std::span<const std::uint8_t> bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t*>(data), size};
}

}  // namespace

#define POKER_DEFINE_ATLAS(name)                                                 \
  std::span<const std::uint8_t> EmbeddedAssets::name() {                         \
    return bytes(poker_embedded_##name##_png, poker_embedded_##name##_png_size); \
  }                                                                              \
  std::span<const std::uint8_t> EmbeddedAssets::name##_xml() {                   \
    return bytes(poker_embedded_##name##_xml, poker_embedded_##name##_xml_size); \
  }
POKER_EMBEDDED_ATLASES(POKER_DEFINE_ATLAS)
#undef POKER_DEFINE_ATLAS

std::vector<EmbeddedAssets::Atlas> EmbeddedAssets::atlases() {
#define POKER_ATLAS_ENTRY(name) {#name, name(), name##_xml()},
  return {POKER_EMBEDDED_ATLASES(POKER_ATLAS_ENTRY)};
#undef POKER_ATLAS_ENTRY
}

#undef POKER_EMBEDDED_ATLASES

}  // namespace poker
