#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Sprite.h"
#include "display/SpriteButton.h"

namespace display {
class KeyboardEvent;
class TextField;
}  // namespace display

namespace poker {

class SceneServices;

// One fixed element of a scene, as a scene's template lists it.
struct SceneParam {
  std::string name;
  // With a text the element is a label, else a picture named after `name`.
  std::optional<std::string> text;
  double fontSize = 15;
  std::uint32_t fontColor = 0xFFFFFF;
  double x = 0;
  double y = 0;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  // The anchor, as a fraction of the element; a label's across its drawn glyphs.
  double pivotX = 0;
  double pivotY = 0;
  // A label kept this many units inside the design width's edges; 0 for none.
  double edgeMargin = 0;
  // "replaceScene", "pushScene", "help", or one the scene handles itself.
  std::string action;
  std::string nextScene;
  std::string sceneParam;
  std::string helpUrl;
  bool isStopPropagation = false;
  // Tap sound; empty for "kachi03.mp3", "none" for silence.
  std::string sound;
  // Tap volume; 0 for 0.8.
  double volume = 0;
};

// The base of every full screen. Its fixed elements come from the template a
// scene returns from newSceneMCParams(); taps on them become navigation,
// sound and web-page actions. Scenes are made with SceneBase::create<T>(...)
// (or by name with getScene), which builds the template once the scene's
// own constructor has run.
class SceneBase : public display::SpriteButton {
 public:
  using Factory = std::function<std::shared_ptr<SceneBase>(const std::optional<std::string>& param)>;

  static constexpr const char* DEFAULT_SOUND = "kachi03.mp3";
  static constexpr double DEFAULT_VOLUME = 0.8;
  static constexpr double REPLACE_FADE_SECONDS = 0.5;
  static constexpr double PUSH_SLIDE_SECONDS = 0.3;

  // `services`: the app's context; none for a scene that asks nothing of the app.
  explicit SceneBase(std::shared_ptr<SceneServices> services = nullptr);
  ~SceneBase() override;

  template <class T, class... A>
  static std::shared_ptr<T> create(A&&... args) {
    auto scene = std::make_shared<T>(std::forward<A>(args)...);
    static_cast<SceneBase&>(*scene).initScene();
    return scene;
  }

  // The registry of scenes that can be made by name.
  static void registerScene(const std::string& name, Factory factory);
  [[nodiscard]] static bool isRegistered(const std::string& name);
  // nullptr for a name not registered or a construction that failed. The
  // parameter is passed when it is a non-empty text.
  [[nodiscard]] static std::shared_ptr<SceneBase> getScene(const std::string& name,
                                                           const std::optional<std::string>& param = std::nullopt);

  [[nodiscard]] const std::shared_ptr<display::Sprite>& sceneMC() const { return sceneMC_; }
  [[nodiscard]] const std::map<std::string, std::shared_ptr<display::DisplayObject>>& sceneDic() const {
    return sceneDic_;
  }
  [[nodiscard]] const std::map<std::string, SceneParam>& paramDic() const { return paramDic_; }
  [[nodiscard]] const std::string& langPostfix() const { return langPostfix_; }
  // The element of the template by name, or nullptr when it was left out.
  [[nodiscard]] std::shared_ptr<display::DisplayObject> element(const std::string& name) const;

  // Navigation by name with the standard transitions; an unknown name does nothing.
  void replaceScene(const std::string& nextSceneName, const std::optional<std::string>& nextSceneParam = std::nullopt);
  void pushScene(const std::string& nextSceneName, const std::optional<std::string>& nextSceneParam = std::nullopt);
  // Slides this scene out; ignored unless it is the current scene and not leaving already.
  void popScene();

  virtual void onSceneChanging() {}
  virtual void onShow() {}
  virtual void onHide() {}
  // The app is about to end (window closed, quit, a terminating signal).
  virtual void onAppQuit() {}
  // Refits the template to the screen height; scenes extend it.
  virtual void recalcLayout();
  // The area of the scene's own space that it fills with opaque pixels, if
  // any. While that covers the whole stage, the scenes beneath are not drawn.
  [[nodiscard]] virtual std::optional<display::Rectangle> opaqueArea() const { return std::nullopt; }
  void openWebView(const std::string& url, const std::string& title);

  // The app's context handed to this scene, or one that does nothing when none was.
  [[nodiscard]] SceneServices& services() const;
  // Key presses reach every scene on the root; only the current one acts.
  void handleKeyDown(display::KeyboardEvent& e) { onKeyDown(e); }

  // Set when the scene was pushed; the back key pops only such scenes.
  bool canPopScene = false;

  // The texture name for a template element: first letter upper-cased,
  // cut after the last "MC" ("bgMC" gives "BgMC").
  [[nodiscard]] static std::string textureNameFor(const std::string& name);

  [[nodiscard]] std::string typeName() const override { return "Scene"; }

 protected:
  // Builds the template; overrides call it first.
  virtual void initScene();
  [[nodiscard]] virtual std::vector<SceneParam> newSceneMCParams() { return {}; }
  // A scene's own handling of a tapped element; true when handled.
  virtual bool onChildClickCustom(display::DisplayObject& /*element*/, const SceneParam& /*param*/) { return false; }
  virtual void onKeyDown(display::KeyboardEvent& e);
  [[nodiscard]] bool isCurrentScene() const;
  // The design height of the app area (the scene's height for transitions).
  [[nodiscard]] double designHeight() const;

  std::shared_ptr<display::Sprite> sceneMC_;
  std::map<std::string, std::shared_ptr<display::DisplayObject>> sceneDic_;
  std::map<std::string, SceneParam> paramDic_;
  std::string langPostfix_;

 private:
  std::shared_ptr<display::DisplayObject> buildElement(const SceneParam& p);
  // A template label, anchored again whenever it is measured anew.
  struct LabelPlace {
    std::shared_ptr<display::DisplayObject> holder;
    std::shared_ptr<display::TextField> label;
    SceneParam param;
  };
  void placeLabel(const LabelPlace& place) const;
  std::shared_ptr<SceneServices> mServices;
  std::vector<LabelPlace> mLabels;
  bool mLeaving = false;
  void onChildClick(display::DisplayObject& element);
};

}  // namespace poker
