#pragma once

#include <algorithm>

namespace poker {

// How a card gets to its next place: it flies there; it fades out, is put
// there and fades in (reduced motion, across the table); or it is put there
// at once (reduced motion, a card rising or falling in its own fan).
enum class CardMove { SLIDE, FADE, JUMP };

namespace motion {

// With reduced motion nothing that moves or fades takes longer than this;
// the pauses between the moves (the time to read a move) stay as they are.
constexpr double REDUCED_SECONDS = 0.1;

[[nodiscard]] constexpr double seconds(bool reduced, double plain) {
  return reduced ? std::min(plain, REDUCED_SECONDS) : plain;
}

}  // namespace motion

}  // namespace poker
