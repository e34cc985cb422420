#pragma once

#include <memory>
#include <string>

#include "uikit/Drawers.h"
#include "uikit/ScreenNavigator.h"

namespace poker {

class SceneBase;

// A kit container whose whole content is a screen navigator: when it
// initialises it applies the app's theme, lets the subclass add its screens,
// slides between them over TRANSITION_SECONDS (not for the first screen) and
// shows the first one (the default screen when the first one names none).
class ScreenDrawers : public uikit::Drawers {
 public:
  static constexpr double TRANSITION_SECONDS = 0.4;
  // After the first screen shows, the others are built and drawn out of view
  // one a frame, once the scene has come in, so a first slide does not stall.
  static constexpr int PREPARE_DELAY_MS = 600;

  ScreenDrawers(std::shared_ptr<display::DisplayObject> content, std::string firstScreen, std::string defaultScreen);
  ~ScreenDrawers() override;

  [[nodiscard]] const std::shared_ptr<uikit::ScreenNavigator>& navigator() const { return mNavigator; }
  [[nodiscard]] const std::string& firstScreen() const { return mFirstScreen; }

  // The app's light theme with the skin store of the start-up.
  [[nodiscard]] static std::shared_ptr<const uikit::Theme> appTheme();
  // The scene a screen is shown in (the first scene among its ancestors), or nullptr.
  [[nodiscard]] static SceneBase* hostScene(display::DisplayObject& screen);

 protected:
  void initialize() override;
  virtual void addScreens(uikit::ScreenNavigator& navigator) = 0;

 private:
  void prepareLater(int delayMs);
  std::shared_ptr<uikit::ScreenNavigator> mNavigator;
  std::string mFirstScreen;
  std::string mDefaultScreen;
};

}  // namespace poker
