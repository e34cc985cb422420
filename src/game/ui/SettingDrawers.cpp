/*
 * Fills the option container's navigator with three screens in a chain: setting, rule, hand
 * rankings. Their events are mapped to screen names, so a new way between screens needs an entry
 * here as well as a screen that raises it.
 */
#include "game/ui/SettingDrawers.h"

#include "game/ui/screens/HandRankingsScreen.h"
#include "game/ui/screens/RuleScreen.h"
#include "game/ui/screens/SettingScreen.h"

namespace poker {

SettingDrawers::SettingDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content,
                               std::string firstScreen)
    : ScreenDrawers(app, std::move(content), std::move(firstScreen), SETTING) {
  setName("SettingDrawers");
}

SettingDrawers::~SettingDrawers() = default;

void SettingDrawers::addScreens(uikit::ScreenNavigator& navigator) {
  navigator.addScreen(SETTING,
                      {std::make_shared<SettingScreen>(themePtr(), pictures()), {{SettingScreen::SHOW_RULE, RULE}}});
  // The middle of the chain, and so the one screen with two ways out.
  navigator.addScreen(RULE, {std::make_shared<RuleScreen>(themePtr(), pictures()),
                             {{RuleScreen::SHOW_SETTING, SETTING}, {RuleScreen::SHOW_HAND_RANKINGS, HAND_RANKINGS}}});
  navigator.addScreen(HAND_RANKINGS, {std::make_shared<HandRankingsScreen>(themePtr(), pictures()),
                                      {{HandRankingsScreen::SHOW_RULE, RULE}}});
}

}  // namespace poker
