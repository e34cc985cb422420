#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace poker {

// Assets compiled into the binary. The catalogue is defined with the engine
// (EmbeddedAssetsCatalogue.cpp) so that the terminal console has it too; the
// texture atlases are defined with the app.
struct EmbeddedAssets {
  // The English message catalogue, GNU gettext MO format.
  static std::span<const std::uint8_t> enMo();
};

}  // namespace poker
