#pragma once

#include <cstdint>

// The felt picture ends left and right in a flat band of this colour, and the
// surround beside an app area narrower than the screen is painted in it, so
// the two meet without a seam. Read by the asset generator too.
namespace poker {
inline constexpr std::uint32_t FELT_EDGE_COLOR = 0x1A5F34;
// The flat band's width and the fade from it into the felt, in design units.
inline constexpr double FELT_EDGE_BAND = 3;
inline constexpr double FELT_EDGE_FADE = 18;
}  // namespace poker
