#include "game/ui/SettingDrawers.h"

#include "game/ui/screens/HandRankingsScreen.h"
#include "game/ui/screens/RuleScreen.h"
#include "game/ui/screens/SettingScreen.h"

namespace poker {

SettingDrawers::SettingDrawers(std::shared_ptr<display::DisplayObject> content, std::string firstScreen)
    : ScreenDrawers(std::move(content), std::move(firstScreen), SETTING) {
  setName("SettingDrawers");
}

SettingDrawers::~SettingDrawers() = default;

void SettingDrawers::addScreens(uikit::ScreenNavigator& navigator) {
  navigator.addScreen(SETTING, {std::make_shared<SettingScreen>(themePtr()), {{SettingScreen::SHOW_RULE, RULE}}});
  navigator.addScreen(RULE, {std::make_shared<RuleScreen>(themePtr()),
                             {{RuleScreen::SHOW_SETTING, SETTING}, {RuleScreen::SHOW_HAND_RANKINGS, HAND_RANKINGS}}});
  navigator.addScreen(HAND_RANKINGS,
                      {std::make_shared<HandRankingsScreen>(themePtr()), {{HandRankingsScreen::SHOW_RULE, RULE}}});
}

}  // namespace poker
