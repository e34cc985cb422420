#pragma once

#include <memory>
#include <vector>

#include "display/Rectangle.h"
#include "framework/SceneBase.h"

namespace display {
// A declaration is enough for these types because the header uses them only through pointers and
// references; code that calls into them must include their own headers.
class Quad;
class TouchEvent;
}  // namespace display

namespace poker {

class AppSceneServices;
class GameLayer;
class MyAdText;
class Popup;
class TableDirector;

// The table's scene: the header (menu, new game, rules, help), the pause and
// new-game popups, the promotion line and native ads, the console route and
// the scene's life; the table itself is its director's.
class GameScene : public SceneBase {
 public:
  static constexpr const char* NAME = "GameScene";
  static constexpr double POPUP_Y = 0.4;

  explicit GameScene(std::shared_ptr<AppSceneServices> app);
  ~GameScene() override;

  [[nodiscard]] TableDirector& director() const { return *mDirector; }
  [[nodiscard]] const std::shared_ptr<GameLayer>& getGameLayer() const { return mGameLayer; }
  [[nodiscard]] const display::Rectangle& getGameArea() const { return mGameArea; }
  [[nodiscard]] const std::shared_ptr<Popup>& getPausePopup() const { return mPausePopup; }
  // The first load has run: from then on the scene may save.
  [[nodiscard]] bool isLoaded() const;

  void onPauseToggle();
  void pause();
  void resume();
  // A new game, after a confirmation when `showPopup`.
  void onNew(bool showPopup = true);

  void onSceneChanging() override;
  void onShow() override;
  void onHide() override;
  void onAppQuit() override;
  void dispose() override;
  void recalcLayout() override;

 protected:
  void initScene() override;
  [[nodiscard]] std::vector<SceneParam> newSceneMCParams() override;
  bool onChildClickCustom(display::DisplayObject& element, const SceneParam& param) override;
  void onKeyDown(display::KeyboardEvent& e) override;

 private:
  void tableReady();
  void calcGameArea();
  void onTableTouch(display::Event& event);
  void showMyAdText();
  void fitMyAdText();
  [[nodiscard]] bool isTopModalPopup() const;
  void attachConsole();
  void detachConsole();

  std::shared_ptr<AppSceneServices> mApp;
  std::shared_ptr<GameLayer> mGameLayer;
  std::shared_ptr<display::Quad> mHeaderCover;
  display::Rectangle mGameArea;
  std::unique_ptr<TableDirector> mDirector;
  bool mDisposed = false;
  std::unique_ptr<MyAdText> mMyAdText;
  std::shared_ptr<Popup> mPausePopup;
  std::shared_ptr<Popup> mNewGamePopup;
  std::vector<display::ListenerId> mTouchListeners;
  // The flag lives on the heap and is shared, so a callback that holds its own copy of the pointer
  // can still read it after the scene is gone, which a plain bool member would not allow.
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poker
