#pragma once

#include <cstdint>
#include <vector>

#include <memory>
#include <string>

namespace display {
class AssetManager;
class DisplayObjectContainer;
class TextField;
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
  // A text of the list: left-aligned, wrapped at `width`, growing downwards.
  [[nodiscard]] static std::shared_ptr<display::TextField> text(const std::string& content, double size, bool bold,
                                                                double width, std::uint32_t color);
  static double addCards(display::DisplayObjectContainer& box, const HandRankingExample& example,
                         const display::AssetManager* pictures, double scale, double step, double x, double y);
};

}  // namespace poker
