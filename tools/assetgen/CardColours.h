#pragma once

#include <cstdint>

// The card face's and the suits' colours (0xRRGGBB), apart from cairo so that
// a test can check their contrast.
namespace assetgen::colours {

// The face is a gradient from kFaceTop at the top to kFaceBottom at the bottom.
inline constexpr std::uint32_t kFaceTop = 0xFFFFFF;
inline constexpr std::uint32_t kFaceBottom = 0xF3F2EE;

// Suits in the order of the card notation "SHDC": the plain deck's red and
// black, and the four-colour deck's black, red, blue and green.
inline constexpr std::uint32_t kTwoColourSuits[4] = {0x151515, 0xCC1425, 0xCC1425, 0x151515};
inline constexpr std::uint32_t kFourColourSuits[4] = {0x151515, 0xCC1425, 0x1A4FB5, 0x17702B};

}  // namespace assetgen::colours
