#include "game/DrawersScene.h"

#include <algorithm>

#include "common/MultipleScreenSizeHelper.h"
#include "display/Quad.h"
#include "framework/SceneManager.h"
#include "framework/SceneServices.h"
#include "platform/core/Timers.h"
#include "uikit/Drawers.h"
#include "uikit/Theme.h"
#include "widgets/ScreenDrawers.h"

namespace poker {

DrawersScene::DrawersScene(std::shared_ptr<SceneServices> app, std::string firstScreen)
    : SceneBase(std::move(app)), mFirstScreen(std::move(firstScreen)) {}

DrawersScene::~DrawersScene() = default;

void DrawersScene::initScene() {
  SceneBase::initScene();
  // The ground of the screens, so the scene does not slide in see-through.
  mGround = std::make_shared<display::Quad>(MultipleScreenSizeHelper::DESIGN_WIDTH, designHeight(),
                                            ScreenDrawers::appTheme(services().skinAssets())->groundColor);
  mGround->setName("ground");
  addChild(mGround);
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  // A short cross-fade (reduced motion) shows the content as it ends, not later.
  const double shortFade = SceneManager::instance().shortTransitions();
  const int delayMs = shortFade > 0 ? std::min(CONTENT_DELAY_MS, static_cast<int>(shortFade * 1000)) : CONTENT_DELAY_MS;
  platform::Timers::current().after(delayMs, [weak] {
    auto scene = std::dynamic_pointer_cast<DrawersScene>(weak.lock());
    if (!scene || scene->mDrawers) return;
    scene->mDrawers = scene->makeDrawers(scene->mFirstScreen);
    if (!scene->mDrawers) return;
    scene->addChild(scene->mDrawers);
    // Covered from now on: not drawn for nothing in every frame of a slide.
    scene->mGround->setVisible(false);
  });
}

std::optional<display::Rectangle> DrawersScene::opaqueArea() const {
  if (mGround && mGround->visible()) return mGround->getBounds(this);
  // A drawer opened at the left would show what lies beside the screens.
  if (!mDrawers || mDrawers->leftDrawer()) return std::nullopt;
  return mDrawers->transformationMatrix().transformRect({0, 0, mDrawers->controlWidth(), mDrawers->controlHeight()});
}

}  // namespace poker
