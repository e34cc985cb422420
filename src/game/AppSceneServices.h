#pragma once

#include <memory>
#include <string>

#include "framework/SceneServices.h"

namespace poker {

class AdMediation;
class DebugConsole;
class MyAdConfig;

// The app's context: what the app's set-up made (the language, the picture
// stores, the display surface, the developer console, the ad objects), made
// by Main and handed to every scene. The scenes' requests are answered with it.
class AppSceneServices : public SceneServices {
 public:
  explicit AppSceneServices(std::string lang);
  ~AppSceneServices() override;

  [[nodiscard]] const std::string& lang() const override { return mLang; }
  [[nodiscard]] std::shared_ptr<display::Texture> findTexture(const std::string& name) const override;
  [[nodiscard]] std::shared_ptr<display::AssetManager> mainAssets() const override { return mMainAssets; }
  [[nodiscard]] std::shared_ptr<display::AssetManager> skinAssets() const override { return mSkinAssets; }
  [[nodiscard]] display::DisplayEngine* displayEngine() const override { return mEngine; }
  void playSound(const std::string& name, double volume) override;
  [[nodiscard]] double designWidth() const override;
  [[nodiscard]] double designHeight() const override;
  void openWebView(SceneBase& scene, const std::string& url, const std::string& title) override;
  void openHelp(SceneBase& scene, const std::string& url) override;

  void setMainAssets(std::shared_ptr<display::AssetManager> store) { mMainAssets = std::move(store); }
  void setSkinAssets(std::shared_ptr<display::AssetManager> store) { mSkinAssets = std::move(store); }
  void setDisplayEngine(display::DisplayEngine* engine) { mEngine = engine; }
  // The developer console, when one was asked for (poker --console); none
  // otherwise, so every print or hook checks for it.
  [[nodiscard]] const std::shared_ptr<DebugConsole>& console() const { return mConsole; }
  void setConsole(std::shared_ptr<DebugConsole> console);
  [[nodiscard]] const std::shared_ptr<AdMediation>& adMediation() const { return mAdMediation; }
  [[nodiscard]] const std::shared_ptr<MyAdConfig>& myAdConfig() const { return mMyAdConfig; }
  void setAds(std::shared_ptr<AdMediation> mediation, std::shared_ptr<MyAdConfig> promotions);
  // Lets go of everything it was given: the app ends while the renderer still exists.
  void release();

 private:
  std::string mLang;
  std::shared_ptr<display::AssetManager> mMainAssets;
  std::shared_ptr<display::AssetManager> mSkinAssets;
  display::DisplayEngine* mEngine = nullptr;
  std::shared_ptr<DebugConsole> mConsole;
  std::shared_ptr<AdMediation> mAdMediation;
  std::shared_ptr<MyAdConfig> mMyAdConfig;
};

}  // namespace poker
