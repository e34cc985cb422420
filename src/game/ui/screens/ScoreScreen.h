#pragma once

#include <memory>
#include <string>

#include "game/ui/screens/OptionScreen.h"

namespace uikit {
class Button;
}

namespace poker {

// The human player's lifetime statistics, their reset, the leaderboard row
// while Game Center is signed in, and the common rows.
class ScoreScreen : public OptionScreen {
 public:
  static constexpr double VALUE_SIZE = 15;
  static constexpr double UNIT_SIZE = 12;
  static constexpr const char* SHOW_HISTORY = "showHistory";
  // The charts' width inside a row's padding on the 320-unit-wide design.
  static constexpr double CHART_WIDTH = 268;

  explicit ScoreScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                       std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~ScoreScreen() override;

  [[nodiscard]] const std::shared_ptr<uikit::Button>& quitButton() const { return mQuitButton; }

 protected:
  void setupHeader() override;
  std::vector<uikit::ListGroup> buildGroups() override;

 private:
  [[nodiscard]] std::string valueText(const std::string& key);
  // The charts of the game log and the row to the hand history (with the option "history" on).
  [[nodiscard]] uikit::ListGroup chartGroup();
  // The coach's count: the holds that matched the best, of those it had worked out.
  [[nodiscard]] uikit::ListGroup coachGroup();

  std::shared_ptr<uikit::Button> mQuitButton;
};

}  // namespace poker
