#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Rectangle.h"
#include "framework/SceneBase.h"
#include "playingcards/json/JsonCmd.h"

namespace display {
class Quad;
class TouchEvent;
}  // namespace display

namespace poker {

class AnimationManager;
class BettingButtonManager;
class ButtonManager;
class CardView;
class CardViewManager;
class EngineClient;
class ChangeButtonManager;
class ExchangeSelection;
class GameLayer;
class GameSkipButtonManager;
class MyAdText;
class PlayerViewManager;
class PokerGameEngine;
class Popup;
class TimeLineCustom;

// The table: owns its engine, turns every reply into an animation sequence,
// plays the computer seats, opens the human's buttons, pauses, saves when it
// is left and resumes the saved game when it is entered.
class GameScene : public SceneBase {
 public:
  static constexpr const char* NAME = "GameScene";
  static constexpr const char* HUMAN_INPUT_TYPE_DISABLE = "disable";
  static constexpr const char* HUMAN_INPUT_TYPE_BETTING = "betting";
  static constexpr const char* HUMAN_INPUT_TYPE_CHANGE = "change";
  static constexpr double SKIP_TIME_SCALE = 10000;
  static constexpr int SKIP_DELAY_MS = 50;
  static constexpr double POPUP_Y = 0.4;

  GameScene();
  ~GameScene() override;

  // Accessors for the table's views, animations and buttons.
  [[nodiscard]] const std::shared_ptr<GameLayer>& getGameLayer() const { return mGameLayer; }
  [[nodiscard]] const display::Rectangle& getGameArea() const { return mGameArea; }
  [[nodiscard]] CardViewManager& getCardViewManager() const { return *mCardViewManager; }
  [[nodiscard]] PlayerViewManager& getPlayerViewManager() const { return *mPlayerViewManager; }
  [[nodiscard]] AnimationManager& getAnimationManager() const { return *mAnimationManager; }
  [[nodiscard]] BettingButtonManager& getBettingButtonManager() const { return *mBettingButtonManager; }
  [[nodiscard]] ChangeButtonManager& getChangeButtonManager() const { return *mChangeButtonManager; }
  [[nodiscard]] GameSkipButtonManager& getGameSkipButtonManager() const { return *mGameSkipButtonManager; }
  [[nodiscard]] ButtonManager* getCurrentButtonManager() const { return mCurrentButtonManager; }
  [[nodiscard]] ExchangeSelection& getExchangeSelection() const { return *mExchangeSelection; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getUITimeline() const { return mUITimeline; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getMainTimeline() const { return mMainTimeline; }
  [[nodiscard]] const std::shared_ptr<TimeLineCustom>& getAnimationTimeline() const;
  [[nodiscard]] PokerGameEngine& getGameEngine() const;
  [[nodiscard]] EngineClient& client() const { return *mClient; }
  [[nodiscard]] const std::shared_ptr<Popup>& getPausePopup() const { return mPausePopup; }

  [[nodiscard]] const std::string& mHumanInputType() const { return mHumanInputType_; }
  [[nodiscard]] bool getHumanPlayerComplete() const { return mHumanPlayerComplete; }
  void setHumanPlayerComplete(bool val) { mHumanPlayerComplete = val; }
  [[nodiscard]] const std::string& getEngineState() const;
  [[nodiscard]] bool isSkipping() const { return mSkipping; }
  [[nodiscard]] bool getAutoPass() const { return mAutoPass; }
  [[nodiscard]] bool getGameSkip() const { return mGameSkip; }
  [[nodiscard]] int getCardSelectdMode() const { return mCardSelectdMode; }
  [[nodiscard]] double getCPUProcTime() const { return mCPUProcTime; }
  // The first load has run: from then on the scene may save.
  [[nodiscard]] bool isLoaded() const { return mLoaded; }

  // The waiting seat's move (id −1: the seat marked to move).
  void inputAction(int id = -1, const std::string& move = "");
  // The end of a move's animation.
  void endLoop(const JsonCmd& reply);
  void onNextRound();
  void onNextGame();

  // The exchange selection, kept by its own class.
  [[nodiscard]] bool canSelect(const CardView& card, const std::optional<std::string>& selectedCardsStr = std::nullopt);
  void onButtonCancel();
  [[nodiscard]] const std::optional<std::string>& getSelectedCardsStr() const;
  [[nodiscard]] int getSelectedCardsNum() const;

  void showoGameSkipButton();
  void doGameSkip();
  void doGameSkipExecute();
  void endSkip();

  void save();
  bool load();
  void reportTotalScore();
  void onPauseToggle();
  void pause();
  void resume();
  void onNew(bool showPopup = true);
  void reset(bool isStateEnd = true);
  void updateSetting();
  bool doAutoPass();
  void enableHumanInputType();
  void disableHumanInputType();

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
  void init2();
  void calcGameArea();
  void onTableTouch(display::Event& event);
  void cmdRecvNewRound(const JsonCmd& reply);
  void beginLoopBefore(const JsonCmd& reply);
  void beginLoop(const JsonCmd& reply);
  void beginLoopAction(const JsonCmd& reply);
  void cmdRecvAnteAction(const JsonCmd& reply);
  void cmdRecvBettingAction(const JsonCmd& reply);
  void cmdRecvChangeAction(const JsonCmd& reply);
  void rebuildTable(const JsonCmd& reply);
  void startNewGame();
  void showMyAdText();
  void fitMyAdText();
  void setTimeScales(double value);
  [[nodiscard]] bool isTopModalPopup() const;
  void attachConsole();
  void detachConsole();

  std::unique_ptr<EngineClient> mClient;
  std::shared_ptr<GameLayer> mGameLayer;
  std::shared_ptr<display::Quad> mHeaderCover;
  display::Rectangle mGameArea;
  std::unique_ptr<PlayerViewManager> mPlayerViewManager;
  std::unique_ptr<CardViewManager> mCardViewManager;
  std::unique_ptr<BettingButtonManager> mBettingButtonManager;
  std::unique_ptr<ChangeButtonManager> mChangeButtonManager;
  std::unique_ptr<GameSkipButtonManager> mGameSkipButtonManager;
  std::unique_ptr<AnimationManager> mAnimationManager;
  std::unique_ptr<ExchangeSelection> mExchangeSelection;
  ButtonManager* mCurrentButtonManager = nullptr;
  double mCPUProcTime = 0.5;
  std::string mHumanInputType_ = HUMAN_INPUT_TYPE_DISABLE;
  bool mAutoPass = false;
  bool mGameSkip = false;
  int mCardSelectdMode = 0;
  bool mHumanPlayerComplete = false;
  bool mSkipping = false;
  bool mLoaded = false;
  bool mDisposed = false;
  std::unique_ptr<MyAdText> mMyAdText;
  std::shared_ptr<TimeLineCustom> mMainTimeline;
  std::shared_ptr<TimeLineCustom> mUITimeline;
  std::shared_ptr<Popup> mPausePopup;
  std::shared_ptr<Popup> mNewGamePopup;
  std::vector<display::ListenerId> mTouchListeners;
  std::uint64_t mSkipTimer = 0;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace poker
