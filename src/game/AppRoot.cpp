/*
 * Brings the app from an empty screen to the main menu. start() puts up the cover and the bar and
 * begins loading two stores, whose progress handlers each set a flag and call tryComplete(). Only
 * when both flags are set does that open the menu, choose the card set, start decoding the
 * remaining atlases and run the caller's callback. registerScenes() is separate: it fills the
 * registry from which scenes are made by name.
 */
#include "game/AppRoot.h"

#include "EmbeddedAssets.h"
#include "display/Anchor.h"

#include <filesystem>
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "framework/SceneManager.h"
#include "game/AppSceneServices.h"
#include "game/CardSets.h"
#include "game/EngineClient.h"
#include "game/GameScene.h"
#include "game/MenuScene.h"
#include "game/SceneMotion.h"
#include "game/ScoreScene.h"
#include "game/SettingScene.h"
#include "game/WebViewPanelScene.h"
#include "game/WebViewScene.h"
#include "platform/ShareDir.h"
#include "platform/core/Timers.h"
#include "playingcards/setting/Extra.h"

namespace poker {

AppRoot::AppRoot(std::shared_ptr<AppSceneServices> context) : mContext(std::move(context)) {
  setName("AppRoot");
}

AppRoot::~AppRoot() = default;

void AppRoot::registerScenes(const std::shared_ptr<AppSceneServices>& context) {
  // Held weakly: a scene asked for after the app has gone is not made.
  std::weak_ptr<AppSceneServices> weak = context;
  // Each maker is a lambda of its own type, hence the auto parameter. A missing scene parameter
  // reaches the maker as an empty string.
  auto add = [weak](const char* name, auto make) {
    SceneBase::registerScene(name, [weak, make](const std::optional<std::string>& param) -> std::shared_ptr<SceneBase> {
      auto app = weak.lock();
      return app ? make(app, param.value_or("")) : nullptr;
    });
  };
  add(MenuScene::NAME, [](const auto& app, const std::string&) { return SceneBase::create<MenuScene>(app); });
  add(GameScene::NAME, [](const auto& app, const std::string&) { return SceneBase::create<GameScene>(app); });
  add(SettingScene::NAME,
      [](const auto& app, const std::string& param) { return SceneBase::create<SettingScene>(app, param); });
  add(ScoreScene::NAME,
      [](const auto& app, const std::string& param) { return SceneBase::create<ScoreScene>(app, param); });
  add(WebViewPanelScene::NAME,
      [](const auto& app, const std::string& url) { return SceneBase::create<WebViewPanelScene>(app, url); });
  add(WebViewScene::NAME,
      [](const auto& app, const std::string& url) { return SceneBase::create<WebViewScene>(app, url); });
}

// Must be called before start(), which otherwise makes its own stores. Since nothing is queued,
// the caller has to report a ratio of 1 to both progress handlers before the menu can open.
void AppRoot::setStores(std::shared_ptr<display::AssetManager> main, std::shared_ptr<display::AssetManager> skin) {
  mMainStore = std::move(main);
  mSkinStore = std::move(skin);
  mPresetStores = true;
}

void AppRoot::start(Callback completeCallback) {
  mCompleteCallback = std::move(completeCallback);
  // The screen is divided by the scale to get design units: 1080 by 1920 at 3.375 gives 320 by
  // about 569. If the scale isn't known yet, a 2:3 screen of the design width is assumed, which
  // avoids dividing by zero.
  const double scale = MultipleScreenSizeHelper::contentScaleFactor();
  const display::Rectangle& screen = MultipleScreenSizeHelper::appScreenRect();
  const double w = scale > 0 ? screen.width / scale : MultipleScreenSizeHelper::DESIGN_WIDTH;
  const double h = scale > 0 ? screen.height / scale : MultipleScreenSizeHelper::DESIGN_WIDTH * 1.5;

  // The cover is added before the bar, so the bar is drawn on top of it.
  mSquare = std::make_shared<display::Quad>(w, h, 0x000000);
  mSquare->setName("loadingCover");
  addChild(mSquare);
  mLoadingProgress = std::make_shared<ProgressBar>(BAR_WIDTH, BAR_HEIGHT);
  mLoadingProgress->setName("loadingProgress");
  display::setAnchor(mLoadingProgress.get(), 0.5, 0.5);
  mLoadingProgress->setPosition(w * 0.5, h * 0.65);
  addChild(mLoadingProgress);

  if (!mPresetStores) {
    mMainStore = makeMainStore(scale, platform::shareDir() + "/atlas/3x");
    mMainStore->loadQueue([this](double r) { onMainProgress(r); });
  }
  // Done before the skin store starts loading: the menu can't open until that one has finished
  // too, so it finds the main store in the context.
  if (mContext) mContext->setMainAssets(mMainStore);
  SoundManager::play(sounds::silent, 0);
  loadSkinAssets();
}

namespace {
// The menu and the loading screen use only the menu atlas: the card atlases
// are decoded in the background once the menu shows.
display::AssetManager::Load loadWhen(std::string_view atlas) {
  return atlas == "menu2x" ? display::AssetManager::Load::WITH_QUEUE : display::AssetManager::Load::ON_FIRST_USE;
}
}  // namespace

// Both branches enqueue the atlases under the same names, so the rest of the app needn't know
// which set it got. The comparison is strict: a scale of exactly 2.5 still uses the 2x set.
std::shared_ptr<display::AssetManager> AppRoot::makeMainStore(double contentScale, const std::string& denseFolder) {
  const auto atlases = EmbeddedAssets::atlases();
  if (contentScale > DENSE_CONTENT_SCALE) {
    // Every atlas must be there, or a missing one would leave its pictures out.
    std::error_code ec;
    // Once one file is missing the && skips the remaining disk checks. With the error code, a file
    // that can't be examined counts as missing instead of throwing.
    bool complete = true;
    for (const auto& atlas : atlases) {
      const std::string base = denseFolder + "/" + std::string(atlas.name);
      complete = complete && std::filesystem::is_regular_file(base + ".png", ec) &&
                 std::filesystem::is_regular_file(base + ".xml", ec);
    }
    if (complete) {
      // The store's scale must match its pictures for sizes in units to stay equal: 180 pixels at
      // 3 and 120 pixels at 2 are both 60 units.
      auto store = std::make_shared<display::AssetManager>(3);
      for (const auto& atlas : atlases) {
        const std::string base = denseFolder + "/" + std::string(atlas.name);
        store->enqueueAtlasFiles(std::string(atlas.name), base + ".png", base + ".xml", loadWhen(atlas.name));
      }
      return store;
    }
  }
  auto store = std::make_shared<display::AssetManager>(2);
  for (const auto& atlas : atlases)
    store->enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml, loadWhen(atlas.name));
  return store;
}

void AppRoot::loadSkinAssets() {
  if (!mPresetStores) {
    mSkinStore = std::make_shared<display::AssetManager>(1);
    mSkinStore->enqueueFolder(platform::shareDir() + "/images/skin");
    mSkinStore->loadQueue([this](double r) { onSkinProgress(r); });
  }
  if (mContext) mContext->setSkinAssets(mSkinStore);
}

void AppRoot::onMainProgress(double ratio) {
  // Only the main store moves the bar; the skin store just sets its flag. The bar is null before
  // start() and again after the cover has been removed.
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

// Called by both handlers, so the store that finishes last gets past the first test. mIsComplete
// is set before any other work, so a repeated ratio of 1 can't open the menu twice. The object
// must be owned by a shared_ptr, as shared_from_this() requires.
void AppRoot::tryComplete() {
  if (!mIsCompleteAssets || !mIsCompleteAssetsSkin || mIsComplete) return;
  mIsComplete = true;
  auto self = std::static_pointer_cast<AppRoot>(shared_from_this());
  SceneManager::instance().setRootSprite(self);
  followReducedMotion();
  SceneManager::instance().replaceScene(SceneBase::create<MenuScene>(mContext));
  // The cards' chosen set is the one prepared, so no other set is decoded.
  EngineClient client;
  // If the chosen set's files are missing, this leaves the plain deck in the store, and that is
  // then what gets prepared.
  card_sets::use(mMainStore, {client.extra(Extra::DECK4) != 0, client.extra(Extra::BIG_INDEX) != 0},
                 platform::shareDir());
  mMainStore->prepareAtlases();
  std::weak_ptr<display::DisplayObject> weak = weakSelf();
  // The menu is already in place under the cover. The timer holds the root weakly, so it neither
  // keeps it alive nor touches it after its end.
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
  // A moved-from function is left in an unspecified state, so it is emptied explicitly.
  mCompleteCallback = nullptr;
  if (done) done();
}

}  // namespace poker
