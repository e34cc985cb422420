#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace display {
class DisplayObject;
class Sprite;
}  // namespace display

namespace poker {

// The score screen's charts of the game log (entries oldest first, each with
// "money", "start", "place", "seats"): lines, points and bars are quads, so
// they are drawn as geometry at any content scale; texts come from `label`.
class ScoreCharts {
 public:
  using LabelMaker = std::function<std::shared_ptr<display::DisplayObject>(const std::string& text, double size)>;

  static constexpr std::size_t MONEY_GAMES = 20;
  static constexpr std::size_t SHARE_WINDOW = 10;
  static constexpr int PLACES = 8;
  static constexpr double PLOT_HEIGHT = 90;
  static constexpr double TITLE_SIZE = 13;
  static constexpr double AXIS_SIZE = 10;

  // The human's final money over the last MONEY_GAMES games with the starting money as a reference line.
  [[nodiscard]] static std::shared_ptr<display::Sprite> money(const nlohmann::json& games, double width,
                                                              const LabelMaker& label);
  // The share of first places over the last SHARE_WINDOW games, for each of the last MONEY_GAMES games,
  // against the chance of a first place at that many seats.
  [[nodiscard]] static std::shared_ptr<display::Sprite> firstShare(const nlohmann::json& games, double width,
                                                                   const LabelMaker& label);
  // How often each place 1-8 was reached, over every game of the log.
  [[nodiscard]] static std::shared_ptr<display::Sprite> places(const nlohmann::json& games, double width,
                                                               const LabelMaker& label);
};

}  // namespace poker
