#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display/EventDispatcher.h"
#include "display/Sprite.h"

namespace display {
class DisplayEngine;
}

namespace poker {

class AppRoot;
class AppSceneServices;
class DebugConsole;
class SaveFailurePopup;

// The entry object on the display surface. It brings the app up in a fixed
// order (promotion configuration and ad mediation, then on attachment the
// frame rate, screen fitting and the display root), opens a gate of three
// flags that requests the leaderboard sign-in, refits the screen on every
// resize, and stops and restarts the frame loop's work when the app goes to
// the background and comes back. It makes the app's context (the language,
// picture stores, display surface, console and ad objects) and hands it to
// every scene. The catalogue and the language are set before it is constructed.
class Main {
 public:
  // appEvents: where the app's activation and deactivation are heard (the
  // display stage), for the ad mediation. console: the developer console, if any.
  explicit Main(const std::shared_ptr<display::EventDispatcher>& appEvents = nullptr,
                std::shared_ptr<DebugConsole> console = nullptr);
  ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  // Attachment to the display surface: handled once.
  void attach(display::DisplayEngine& engine);
  // The app ends (window closed, "quit", SIGINT or SIGTERM): the current
  // scene is hidden as when a phone app goes to the background, so a game in
  // progress is saved.
  void end();
  // Called by AppRoot once start-up is complete.
  void onCompleteRootStart();

  [[nodiscard]] bool isLoadModuleCompleted() const { return isLoadModuleCompleted_; }
  [[nodiscard]] bool isInitScreenCompleted() const { return isInitScreenCompleted_; }
  [[nodiscard]] bool isRendererInitialized() const { return isRendererInitialized_; }
  // How often the open gate asked for the sign-in.
  [[nodiscard]] int signInRequests() const { return mSignInRequests; }
  [[nodiscard]] bool isStartCompleted() const { return mStartCompleted; }
  // Called once the menu's first frame is on screen: what start-up can do
  // without (the window icon, opening the sound device) waits for it.
  void setOnFirstScreen(std::function<void()> callback) { mOnFirstScreen = std::move(callback); }
  [[nodiscard]] const std::shared_ptr<AppRoot>& appRoot() const { return mAppRoot; }
  // The context the scenes are given.
  [[nodiscard]] const std::shared_ptr<AppSceneServices>& context() const { return mContext; }
  // Nothing once the app has ended.
  [[nodiscard]] SaveFailurePopup* saveFailurePopup() const { return mSaveFailure.get(); }
  // Main's own object on the native surface: fitted to the app area.
  [[nodiscard]] const std::shared_ptr<display::Sprite>& surfaceObject() const { return mSurfaceObject; }

 private:
  void loadModuleCompleted();
  void onResize();
  void onRootCreated();
  void startUp();
  void onActivate();
  void onDeactivate();

  bool isLoadModuleCompleted_ = false;
  bool isInitScreenCompleted_ = false;
  bool isRendererInitialized_ = false;
  bool mAttached = false;
  bool mStartCompleted = false;
  std::function<void()> mOnFirstScreen;
  int mSignInRequests = 0;
  display::DisplayEngine* mEngine = nullptr;
  std::shared_ptr<display::Sprite> mSurfaceObject;
  std::shared_ptr<AppSceneServices> mContext;
  std::shared_ptr<AppRoot> mAppRoot;
  // Tells the player once when progress cannot be saved; gone once the app ends.
  std::unique_ptr<SaveFailurePopup> mSaveFailure;
  std::vector<display::ListenerId> mListeners;
  std::uint64_t mSoundHook = 0;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poker
