/*
 * Sets up a screen navigator as the content of a kit container and then prepares its screens in
 * the background. initialize() has the subclass register its screens through addScreens(), shows
 * the first one, and starts a chain of one-shot timers that calls prepareScreen() on the
 * registered ids. The screens go up the display tree with hostScene() to reach the scene that
 * holds them.
 */
#include "widgets/ScreenDrawers.h"

#include "framework/SceneBase.h"
#include "framework/SceneServices.h"
#include "platform/core/Timers.h"
#include "uikit/Theme.h"

namespace poker {

// mFirstScreen is declared before mDefaultScreen, so it copies defaultScreen before that string is
// moved from; swapping the two members would break this.
ScreenDrawers::ScreenDrawers(const SceneServices& app, std::shared_ptr<display::DisplayObject> content,
                             std::string firstScreen, std::string defaultScreen)
    : uikit::Drawers(std::move(content), appTheme(app.skinAssets())),
      mFirstScreen(firstScreen.empty() ? defaultScreen : std::move(firstScreen)),
      mDefaultScreen(std::move(defaultScreen)),
      mSkin(app.skinAssets()),
      mPictures(app.mainAssets()) {}

ScreenDrawers::~ScreenDrawers() = default;

std::shared_ptr<const uikit::Theme> ScreenDrawers::appTheme(const std::shared_ptr<display::AssetManager>& skin) {
  // One theme is cached, for the latest store: asking for stores A, B, A in turn builds three
  // themes.
  static std::weak_ptr<display::AssetManager> madeFor;
  static std::shared_ptr<const uikit::Theme> theme;
  if (!theme || madeFor.lock() != skin) {
    theme = uikit::Theme::light(skin);
    madeFor = skin;
  }
  return theme;
}

SceneBase* ScreenDrawers::hostScene(display::DisplayObject& screen) {
  for (display::DisplayObject* o = screen.parent(); o; o = o->parent()) {
    if (auto* scene = dynamic_cast<SceneBase*>(o)) return scene;
  }
  return nullptr;
}

void ScreenDrawers::initialize() {
  uikit::Drawers::initialize();
  setTheme(appTheme(mSkin));
  mNavigator = std::make_shared<uikit::ScreenNavigator>(themePtr());
  mNavigator->setName("navigator");
  addScreens(*mNavigator);
  mNavigator->setTransitionDuration(TRANSITION_SECONDS);
  mNavigator->setSkipTransitionForFirstScreen(true);
  setContent(mNavigator);
  // A parameter naming no screen would leave an empty scene without a close button.
  if (!mNavigator->hasScreen(mFirstScreen)) mFirstScreen = mDefaultScreen;
  mNavigator->showScreen(mFirstScreen);
  prepareLater(PREPARE_DELAY_MS);
}

void ScreenDrawers::prepareLater(int delayMs) {
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  // The timer holds only a weak reference, so a container destroyed meanwhile ends the chain.
  platform::Timers::current().after(delayMs, [weak] {
    auto self = std::dynamic_pointer_cast<ScreenDrawers>(weak.lock());
    if (!self || !self->mNavigator) return;
    auto& nav = *self->mNavigator;
    if (nav.isTransitionActive() || nav.isPreparing()) {
      self->prepareLater(PREPARE_DELAY_MS);
      return;
    }
    // Each round starts again from the first id and passes over those that leave nothing
    // preparing; when none does, no new timer is set.
    for (const auto& id : nav.screenIDs()) {
      nav.prepareScreen(id);
      if (nav.isPreparing()) {
        // The next one after this one is drawn.
        self->prepareLater(100);
        return;
      }
    }
  });
}

}  // namespace poker
