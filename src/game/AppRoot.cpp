#include "game/AppRoot.h"

#include "EmbeddedAssets.h"
#include "common/CommonApp.h"
#include "common/CommonDisplay.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "framework/SceneManager.h"
#include "game/GameScene.h"
#include "game/MenuScene.h"
#include "platform/ShareDir.h"
#include "platform/core/Timers.h"

namespace poker {

AppRoot::AppRoot() {
  setName("AppRoot");
}

AppRoot::~AppRoot() = default;

void AppRoot::registerScenes() {
  SceneBase::registerScene(MenuScene::NAME,
                           [](const std::optional<std::string>&) { return SceneBase::create<MenuScene>(); });
  SceneBase::registerScene(GameScene::NAME,
                           [](const std::optional<std::string>&) { return SceneBase::create<GameScene>(); });
}

void AppRoot::setStores(std::shared_ptr<display::AssetManager> main, std::shared_ptr<display::AssetManager> skin) {
  mMainStore = std::move(main);
  mSkinStore = std::move(skin);
  mPresetStores = true;
}

void AppRoot::start(Callback completeCallback) {
  mCompleteCallback = std::move(completeCallback);
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  const display::Rectangle& screen = MultipleScreenSizeHelper::appScreenRect();
  const double w = scale > 0 ? screen.width / scale : MultipleScreenSizeHelper::DESIGN_WIDTH;
  const double h = scale > 0 ? screen.height / scale : MultipleScreenSizeHelper::DESIGN_WIDTH * 1.5;

  mSquare = std::make_shared<display::Quad>(w, h, 0x000000);
  mSquare->setName("loadingCover");
  addChild(mSquare);
  mLoadingProgress = std::make_shared<ProgressBar>(BAR_WIDTH, BAR_HEIGHT);
  mLoadingProgress->setName("loadingProgress");
  CommonDisplay::setPivot(mLoadingProgress.get(), 0.5, 0.5);
  mLoadingProgress->setPosition(w * 0.5, h * 0.65);
  addChild(mLoadingProgress);

  if (!mPresetStores) {
    mMainStore = std::make_shared<display::AssetManager>(2);
    for (const auto& atlas : EmbeddedAssets::atlases()) {
      mMainStore->enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
    }
    mMainStore->loadQueue([this](double r) { onMainProgress(r); });
  }
  CommonDisplay::mainAssets = mMainStore;
  SoundManager::play("silent.mp3", 0);
  loadSkinAssets();
}

void AppRoot::loadSkinAssets() {
  if (!mPresetStores) {
    mSkinStore = std::make_shared<display::AssetManager>(1);
    mSkinStore->enqueueFolder(platform::shareDir() + "/images/skin");
    mSkinStore->loadQueue([this](double r) { onSkinProgress(r); });
  }
  CommonDisplay::skinAssets = mSkinStore;
}

void AppRoot::onMainProgress(double ratio) {
  if (mLoadingProgress) mLoadingProgress->setRatio(ratio);
  if (ratio >= 1) {
    mIsCompleteAssets = true;
    tryComplete();
  }
}

void AppRoot::onSkinProgress(double ratio) {
  if (ratio >= 1) {
    mIsCompleteAssetsSkin = true;
    tryComplete();
  }
}

void AppRoot::tryComplete() {
  if (!mIsCompleteAssets || !mIsCompleteAssetsSkin || mIsComplete) return;
  mIsComplete = true;
  auto self = std::static_pointer_cast<AppRoot>(shared_from_this());
  SceneManager::instance().setRootSprite(self);
  SceneManager::instance().replaceScene(SceneBase::create<MenuScene>());
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  platform::Timers::current().after(COVER_REMOVE_DELAY_MS, [weak] {
    auto root = std::static_pointer_cast<AppRoot>(weak.lock());
    if (!root) return;
    if (root->mLoadingProgress) root->mLoadingProgress->removeFromParent();
    if (root->mSquare) root->mSquare->removeFromParent();
    root->mLoadingProgress.reset();
    root->mSquare.reset();
  });
  // Moved out first: the callback may replace it.
  Callback done = std::move(mCompleteCallback);
  mCompleteCallback = nullptr;
  if (done) done();
}

}  // namespace poker
