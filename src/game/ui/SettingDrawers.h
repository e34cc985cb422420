#pragma once

#include <memory>
#include <string>

#include "widgets/ScreenDrawers.h"

namespace poker {

// The option container: the setting screen ("Setting"), the rule screen
// ("Rule") and the hand rankings ("HandRankings") in one navigator, "showRule",
// "showSetting" and "showHandRankings" leading between them.
class SettingDrawers : public ScreenDrawers {
 public:
  static constexpr const char* SETTING = "Setting";
  static constexpr const char* RULE = "Rule";
  static constexpr const char* HAND_RANKINGS = "HandRankings";

  explicit SettingDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content = nullptr,
                          std::string firstScreen = SETTING);
  ~SettingDrawers() override;

 protected:
  void addScreens(uikit::ScreenNavigator& navigator) override;
};

}  // namespace poker
