#pragma once

#include <memory>
#include <string>

namespace display {
class AssetManager;
class DisplayEngine;
class Texture;
}  // namespace display

namespace poker {

class SceneBase;

// What the scenes ask of the app around them: the app's context. The app
// makes one and hands it to every scene it makes; a scene hands on to its
// views what they need of it. Without one a scene has no language, pictures
// or sounds and its requests do nothing.
class SceneServices {
 public:
  virtual ~SceneServices() = default;
  // The user-interface language code ("ja", "en"...).
  [[nodiscard]] virtual const std::string& lang() const = 0;
  // A picture of the app's main atlases by name; nullptr when there is none.
  [[nodiscard]] virtual std::shared_ptr<display::Texture> findTexture(const std::string& name) const = 0;
  // The store of the main atlases (menu, table, cards) and that of the skin
  // folder (the option screens' pictures); nullptr while there is none.
  [[nodiscard]] virtual std::shared_ptr<display::AssetManager> mainAssets() const = 0;
  [[nodiscard]] virtual std::shared_ptr<display::AssetManager> skinAssets() const = 0;
  // The display surface the app is drawn on; nullptr before it is attached.
  [[nodiscard]] virtual display::DisplayEngine* displayEngine() const = 0;
  // A sound of the app's interface.
  virtual void playSound(const std::string& name, double volume) = 0;
  // The design width of the app area, and its height (0 until the screen was fitted).
  [[nodiscard]] virtual double designWidth() const = 0;
  [[nodiscard]] virtual double designHeight() const = 0;
  // Opens a page in the app's web view on behalf of `scene`.
  virtual void openWebView(SceneBase& scene, const std::string& url, const std::string& title) = 0;
  // Opens the help page `url`, or the maker's site for none.
  virtual void openHelp(SceneBase& scene, const std::string& url) = 0;
};

}  // namespace poker
