#pragma once

#include <memory>

#include "game/view/button/ButtonManager.h"
#include "widgets/Popup.h"

namespace poker {

// The skip button offered once the human has folded, and the notice shown
// while the rest of the round is fast-forwarded.
class GameSkipButtonManager : public ButtonManager {
 public:
  static constexpr double POINT_X = 0.3;
  static constexpr double POINT_Y = 0.8;
  static constexpr double SHOW_TIME = 0.1;
  static constexpr double POPUP_Y = 0.4;

  GameSkipButtonManager(const TableStage& stage, const TableEvents& events);
  ~GameSkipButtonManager() override;

  void show() override;
  void hide() override;
  void reset() override;
  // Keeps the button at its own place, not the execute point.
  void recalcLayout() override;
  void showPopup();
  void hidePopup();

  [[nodiscard]] const std::shared_ptr<Popup>& popup() const { return mPopup; }

 protected:
  void onExecuteButtonClick() override;

 private:
  std::shared_ptr<Popup> mPopup;
};

}  // namespace poker
