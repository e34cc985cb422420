/*
 * Turns the symbols that poker-embed makes for each atlas into named byte views, expanding the one
 * list in AssetList.h twice, so declarations and entries stay in step.
 */
#include "EmbeddedAssets.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "AssetList.h"

// poker-embed's symbols of each atlas's picture and map.
#define POKER_DECLARE_ATLAS(name)                            \
  extern const unsigned char poker_embedded_##name##_png[];  \
  extern const std::size_t poker_embedded_##name##_png_size; \
  extern const unsigned char poker_embedded_##name##_xml[];  \
  extern const std::size_t poker_embedded_##name##_xml_size;
// Expanded at global scope: inside namespace poker the externs would name other variables.
POKER_EMBEDDED_ATLASES(POKER_DECLARE_ATLAS)
#undef POKER_DECLARE_ATLAS

namespace poker {

namespace {

std::span<const std::uint8_t> bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const std::uint8_t*>(data), size};
}

}  // namespace

// The views point at the embedded arrays, so they stay valid after the returned vector is gone.
std::vector<EmbeddedAssets::Atlas> EmbeddedAssets::atlases() {
#define POKER_ATLAS_ENTRY(name)                                                 \
  {#name, bytes(poker_embedded_##name##_png, poker_embedded_##name##_png_size), \
   bytes(poker_embedded_##name##_xml, poker_embedded_##name##_xml_size)},
  return {POKER_EMBEDDED_ATLASES(POKER_ATLAS_ENTRY)};
#undef POKER_ATLAS_ENTRY
}

}  // namespace poker
