#pragma once

#include <memory>
#include <string>

#include "widgets/ScreenDrawers.h"

namespace poker {

// The option container: the setting screen ("Setting") and the rule screen
// ("Rule") in one navigator, "showRule" and "showSetting" leading between them.
class SettingDrawers : public ScreenDrawers {
 public:
  static constexpr const char* SETTING = "Setting";
  static constexpr const char* RULE = "Rule";

  explicit SettingDrawers(std::shared_ptr<display::DisplayObject> content = nullptr, std::string firstScreen = SETTING);
  ~SettingDrawers() override;

 protected:
  void addScreens(uikit::ScreenNavigator& navigator) override;
};

}  // namespace poker
