#pragma once

#include <string>

#include "display/Point.h"

namespace poker {

class GameScene;

// The common base of the action-button sets: up to three buttons (execute,
// pass, cancel) that slide in on the UI timeline and fade out.
class ButtonManager {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_NO_SELECTED = 1;
  static constexpr int STATE_SELECTED = 2;
  static constexpr int STATE_ENABLE_EXECUTE = 3;
  static constexpr double OFFSET_X = 65;
  static constexpr double DELTA_Y = 30;
  static constexpr double ANIMATION_TIME = 0.22;

  explicit ButtonManager(GameScene& scene, const std::string& executeLabel = "実  行", bool usePassButton = true,
                         bool useCancelButton = true);
  virtual ~ButtonManager();
  ButtonManager(const ButtonManager&) = delete;
  ButtonManager& operator=(const ButtonManager&) = delete;

  virtual void recalcLayout();
  virtual void reset();
  virtual void show();
  virtual void hide();
  // A visible button's bounds, enlarged by 30 % each way, contain the scene point.
  [[nodiscard]] virtual bool isButtonArea(display::Point pt) const;
  [[nodiscard]] int state() const { return mState; }

 protected:
  GameScene& mScene;
  int mState = STATE_NONE;
};

}  // namespace poker
