#pragma once

#include <memory>
#include <vector>

#include "framework/SceneBase.h"

namespace poker {

class AppSceneServices;
class MyAdIcon;
class ProgressBar;

// The main menu: the title, start, score, settings, help, the privacy
// policy link and three promotion icons, all from the scene template. The
// back key is left to the system. Start before the card pictures are in
// shows a loading bar and opens the table once they are.
class MenuScene : public SceneBase {
 public:
  static constexpr const char* NAME = "MenuScene";

  explicit MenuScene(std::shared_ptr<AppSceneServices> app);
  ~MenuScene() override;

  // The template's fitting, with the promotion icons following their slots.
  void recalcLayout() override;

  [[nodiscard]] const std::vector<std::unique_ptr<MyAdIcon>>& promoIcons() const { return mPromoIcons; }
  // The bar shown while Start waits for the pictures; nullptr otherwise.
  [[nodiscard]] const std::shared_ptr<ProgressBar>& loadingProgress() const { return mLoading; }

 protected:
  void initScene() override;
  [[nodiscard]] std::vector<SceneParam> newSceneMCParams() override;
  void onKeyDown(display::KeyboardEvent& e) override;
  bool onChildClickCustom(display::DisplayObject& element, const SceneParam& param) override;

 private:
  std::shared_ptr<AppSceneServices> mApp;
  std::vector<std::unique_ptr<MyAdIcon>> mPromoIcons;
  // Each icon's slot: its centre, moved by the template like the other
  // elements, and half the picture's height (the "AD" badge reaches above
  // the picture, so the icon's bounds do not give its centre).
  struct Slot {
    double centreY = 0;
    double halfHeight = 0;
  };
  std::vector<Slot> mIconSlots;
  std::shared_ptr<ProgressBar> mLoading;
};

}  // namespace poker
