#pragma once

#include <memory>
#include <string>

#include "uikit/Drawers.h"
#include "uikit/ScreenNavigator.h"

namespace display {
class AssetManager;
}  // namespace display

namespace poker {

class SceneBase;
class SceneServices;

// A kit container whose whole content is a screen navigator: when it
// initialises it applies the app's theme, lets the subclass add its screens,
// slides between them over TRANSITION_SECONDS (not for the first screen) and
// shows the first one (the default screen when the first one names none).
// The theme's skin and the screens' pictures are the stores of the app's
// context it is made with.
class ScreenDrawers : public uikit::Drawers {
 public:
  static constexpr double TRANSITION_SECONDS = 0.4;
  // After the first screen shows, the others are built and drawn out of view
  // one a frame, once the scene has come in, so a first slide does not stall.
  static constexpr int PREPARE_DELAY_MS = 600;

  ScreenDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content, std::string firstScreen,
                std::string defaultScreen);
  ~ScreenDrawers() override;

  [[nodiscard]] const std::shared_ptr<uikit::ScreenNavigator>& navigator() const { return mNavigator; }
  [[nodiscard]] const std::string& firstScreen() const { return mFirstScreen; }

  // The app's light theme with the skin store `skin` (made once per store).
  [[nodiscard]] static std::shared_ptr<const uikit::Theme> appTheme(const std::shared_ptr<display::AssetManager>& skin);
  // The scene a screen is shown in (the first scene among its ancestors), or nullptr.
  [[nodiscard]] static SceneBase* hostScene(display::DisplayObject& screen);

 protected:
  void initialize() override;
  virtual void addScreens(uikit::ScreenNavigator& navigator) = 0;
  // The app's main picture store, for the screens; nullptr without one.
  [[nodiscard]] const std::shared_ptr<display::AssetManager>& pictures() const { return mPictures; }

 private:
  void prepareLater(int delayMs);
  std::shared_ptr<uikit::ScreenNavigator> mNavigator;
  std::string mFirstScreen;
  std::string mDefaultScreen;
  std::shared_ptr<display::AssetManager> mSkin;
  std::shared_ptr<display::AssetManager> mPictures;
};

}  // namespace poker
