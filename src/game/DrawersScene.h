#pragma once

#include <memory>
#include <string>

#include "framework/SceneBase.h"

namespace uikit {
class Drawers;
}

namespace poker {

// A scene whose content is a kit container, made CONTENT_DELAY_MS after the
// scene (so the push slide starts at once) with the scene parameter as the
// name of the first screen.
class DrawersScene : public SceneBase {
 public:
  static constexpr int CONTENT_DELAY_MS = 150;

  DrawersScene(std::shared_ptr<SceneServices> app, std::string firstScreen);
  ~DrawersScene() override;

  // The container, or nullptr until it is made.
  [[nodiscard]] const std::shared_ptr<uikit::Drawers>& drawers() const { return mDrawers; }
  [[nodiscard]] const std::string& firstScreen() const { return mFirstScreen; }
  // The ground, then the container's screens, which fill it.
  [[nodiscard]] std::optional<display::Rectangle> opaqueArea() const override;

 protected:
  void initScene() override;
  [[nodiscard]] virtual std::shared_ptr<uikit::Drawers> makeDrawers(const std::string& firstScreen) = 0;

 private:
  std::string mFirstScreen;
  std::shared_ptr<uikit::Drawers> mDrawers;
  std::shared_ptr<display::DisplayObject> mGround;
};

}  // namespace poker
