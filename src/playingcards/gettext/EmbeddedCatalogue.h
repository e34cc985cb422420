#pragma once

#include <cstdint>
#include <span>

namespace poker {

// The English message catalogue (GNU gettext MO format) compiled into the
// engine, so that the terminal console has it too.
struct EmbeddedCatalogue {
  static std::span<const std::uint8_t> enMo();
};

}  // namespace poker
