#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "common/Sounds.h"
#include "game/ui/screens/OptionScreen.h"
#include "playingcards/setting/StoreBase.h"

namespace uikit {
class Button;
}

namespace poker {

// Game speed, sound volume, the skip after folding, the CPU players' name
// set, their reset, and the common rows; then a group of switches for the
// table aids. "showRule" from its "ルール" header button.
class SettingScreen : public OptionScreen {
 public:
  static constexpr const char* SHOW_RULE = "showRule";
  static constexpr double SLIDER_STEP = 1;
  static constexpr double SLIDER_PAGE = 10;
  static constexpr double SIDE_LABEL_SIZE = 10;
  // Narrow enough to leave the row label its full size.
  static constexpr double SLIDER_WIDTH = 110;
  static constexpr const char* VOLUME_SAMPLE = sounds::kachi38;

  explicit SettingScreen(std::shared_ptr<const uikit::Theme> theme = nullptr,
                         std::shared_ptr<display::AssetManager> pictures = nullptr);
  ~SettingScreen() override;

  [[nodiscard]] const std::shared_ptr<uikit::Button>& ruleButton() const { return mRuleButton; }
  [[nodiscard]] const std::shared_ptr<uikit::Button>& quitButton() const { return mQuitButton; }

 protected:
  void setupHeader() override;
  std::vector<uikit::ListGroup> buildGroups() override;
  [[nodiscard]] const std::map<std::string, std::string>& helps() const override;

 private:
  // A group of Extra switches: (key, label id) pairs.
  [[nodiscard]] uikit::ListGroup toggleGroup(const std::string& title,
                                             std::span<const std::pair<const char*, const char*>> toggles);
  [[nodiscard]] std::shared_ptr<display::DisplayObject> slider(StoreKey key, double minimum, double maximum,
                                                               const char* low, const char* high);

  std::shared_ptr<uikit::Button> mRuleButton;
  std::shared_ptr<uikit::Button> mQuitButton;
};

}  // namespace poker
