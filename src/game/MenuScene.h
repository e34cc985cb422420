#pragma once

#include <memory>
#include <vector>

#include "framework/SceneBase.h"

namespace poker {

class AppSceneServices;
class MyAdIcon;

// The main menu: the title, start, score, settings, help, the privacy
// policy link and three promotion icons, all from the scene template. The
// back key is left to the system.
class MenuScene : public SceneBase {
 public:
  static constexpr const char* NAME = "MenuScene";

  explicit MenuScene(std::shared_ptr<AppSceneServices> app);
  ~MenuScene() override;

  // The template's fitting, with the promotion icons following their slots.
  void recalcLayout() override;

  [[nodiscard]] const std::vector<std::unique_ptr<MyAdIcon>>& promoIcons() const { return mPromoIcons; }

 protected:
  void initScene() override;
  [[nodiscard]] std::vector<SceneParam> newSceneMCParams() override;
  void onKeyDown(display::KeyboardEvent& e) override;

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
};

}  // namespace poker
