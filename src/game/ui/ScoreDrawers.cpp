/*
 * Fills the score container's navigator with two screens that lead to each other. An event raised
 * by one screen is mapped to the name of the other, and the navigator is handed both as it is set
 * up.
 */
#include "game/ui/ScoreDrawers.h"

#include "game/ui/screens/HistoryScreen.h"
#include "game/ui/screens/ScoreScreen.h"

namespace poker {

ScoreDrawers::ScoreDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content,
                           std::string firstScreen)
    : ScreenDrawers(app, std::move(content), std::move(firstScreen), SCORE) {
  setName("ScoreDrawers");
}

ScoreDrawers::~ScoreDrawers() = default;

void ScoreDrawers::addScreens(uikit::ScreenNavigator& navigator) {
  navigator.addScreen(SCORE,
                      {std::make_shared<ScoreScreen>(themePtr(), pictures()), {{ScoreScreen::SHOW_HISTORY, HISTORY}}});
  // HistoryScreen raises this event from its back button while the list is up, not during a
  // replay.
  navigator.addScreen(HISTORY,
                      {std::make_shared<HistoryScreen>(themePtr(), pictures()), {{HistoryScreen::SHOW_SCORE, SCORE}}});
}

}  // namespace poker
