#pragma once

#include <cstdint>
#include <vector>

namespace display {
class AssetManager;
class DisplayObjectContainer;
}  // namespace display

namespace poker {

// The hand categories from the best down, each with an example hand and a
// line on what makes it: the hand-rankings screen and the table's side band
// both show this list.
struct HandRankingExample {
  std::int32_t category;
  const char* cards;
  const char* line;  // message id
};

class HandRankingList {
 public:
  // Best first.
  [[nodiscard]] static const std::vector<HandRankingExample>& examples();
  // The example's cards face up in a row into `box`, `step` apart at `scale`,
  // the first card's left edge at x and the row's top at y; gives the right
  // edge of the last card.
  static double addCards(display::DisplayObjectContainer& box, const HandRankingExample& example,
                         const display::AssetManager* pictures, double scale, double step, double x, double y);
};

}  // namespace poker
