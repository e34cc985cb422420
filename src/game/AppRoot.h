#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/AssetManager.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "utils/ProgressBar.h"

namespace poker {

class AppSceneServices;

// The root of the display tree: loads the embedded atlases and the skin
// folder side by side with a loading bar over a black cover, then becomes the
// scene manager's root and opens the main menu. The stores it makes go into
// the app's context, which it hands to the menu.
class AppRoot : public display::Sprite {
 public:
  using Callback = std::function<void()>;

  static constexpr double BAR_WIDTH = 175;
  static constexpr double BAR_HEIGHT = 20;
  // The bar and the cover stay this long over the first scene.
  static constexpr int COVER_REMOVE_DELAY_MS = 150;

  explicit AppRoot(std::shared_ptr<AppSceneServices> context);
  ~AppRoot() override;

  // Begins loading and showing progress; completeCallback runs once when
  // the menu is in place.
  void start(Callback completeCallback);

  // Above this content scale the 3x atlases are read from disk instead of the
  // compiled-in 2x set, so cards stay crisp on dense screens and tablets.
  static constexpr double DENSE_CONTENT_SCALE = 2.5;
  // The store of the table and menu atlases for a content scale; the 2x set
  // when denseFolder lacks any of the 3x atlases.
  static std::shared_ptr<display::AssetManager> makeMainStore(double contentScale, const std::string& denseFolder);

  // The registry of scenes made by name, each given `context`: each scene class adds its line here.
  static void registerScenes(const std::shared_ptr<AppSceneServices>& context);

  [[nodiscard]] const std::shared_ptr<ProgressBar>& loadingProgress() const { return mLoadingProgress; }
  [[nodiscard]] const std::shared_ptr<display::Quad>& cover() const { return mSquare; }
  [[nodiscard]] bool isCompleteAssets() const { return mIsCompleteAssets; }
  [[nodiscard]] bool isCompleteAssetsSkin() const { return mIsCompleteAssetsSkin; }
  [[nodiscard]] bool isComplete() const { return mIsComplete; }
  [[nodiscard]] const std::shared_ptr<display::AssetManager>& mainStore() const { return mMainStore; }
  [[nodiscard]] const std::shared_ptr<display::AssetManager>& skinStore() const { return mSkinStore; }

  // Tests feed the stores by hand: nothing is queued when these are set.
  void setStores(std::shared_ptr<display::AssetManager> main, std::shared_ptr<display::AssetManager> skin);
  // The progress handlers of the two stores.
  void onMainProgress(double ratio);
  void onSkinProgress(double ratio);

  [[nodiscard]] std::string typeName() const override { return "AppRoot"; }

 private:
  void loadSkinAssets();
  void tryComplete();

  std::shared_ptr<ProgressBar> mLoadingProgress;
  std::shared_ptr<display::Quad> mSquare;
  bool mIsCompleteAssets = false;
  bool mIsCompleteAssetsSkin = false;
  bool mIsComplete = false;
  bool mPresetStores = false;
  Callback mCompleteCallback;
  std::shared_ptr<AppSceneServices> mContext;
  std::shared_ptr<display::AssetManager> mMainStore;
  std::shared_ptr<display::AssetManager> mSkinStore;
};

}  // namespace poker
