/*
 * Wraps the linked-in catalogue array and its separate byte count in a span; nothing is copied or
 * parsed.
 */
#include "playingcards/gettext/EmbeddedCatalogue.h"

#include <cstddef>

extern const unsigned char poker_embedded_en_mo[];
extern const std::size_t poker_embedded_en_mo_size;

namespace poker {

std::span<const std::uint8_t> EmbeddedCatalogue::enMo() {
  return {reinterpret_cast<const std::uint8_t*>(poker_embedded_en_mo), poker_embedded_en_mo_size};
}

}  // namespace poker
