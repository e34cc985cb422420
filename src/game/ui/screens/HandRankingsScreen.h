#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/screens/OptionScreen.h"

namespace uikit {
class Button;
}

namespace poker {

// The hand categories from the best down, each with an example hand in the
// card art and a line on what makes it, then the joker rules. "showRule"
// from its "ルール" header button.
class HandRankingsScreen : public OptionScreen {
 public:
  static constexpr const char* SHOW_RULE = "showRule";
  static constexpr double CARD_SCALE = 0.38;
  static constexpr double CARD_STEP = 24;
  // The row's width inside its padding on the 320-unit-wide design.
  static constexpr double ENTRY_WIDTH = 268;
  static constexpr double NAME_SIZE = 13;
  static constexpr double LINE_SIZE = 10;

  explicit HandRankingsScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                              std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~HandRankingsScreen() override;

  [[nodiscard]] const std::shared_ptr<uikit::Button>& ruleButton() const { return mRuleButton; }
  [[nodiscard]] const std::shared_ptr<uikit::Button>& quitButton() const { return mQuitButton; }

 protected:
  void setupHeader() override;
  std::vector<uikit::ListGroup> buildGroups() override;

 private:
  std::shared_ptr<uikit::Button> mRuleButton;
  std::shared_ptr<uikit::Button> mQuitButton;
};

}  // namespace poker
