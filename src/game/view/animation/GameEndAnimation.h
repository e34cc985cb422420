#pragma once

#include <memory>

#include "display/EventDispatcher.h"
#include "game/view/animation/AnimationBase.h"

namespace poker {

class GameCompletePopup;
struct RecvDataSubGameInfo;

// The end of a game: the best score goes to the leaderboard and, a second
// after the showdown, the result popup fades in. Touches on the table then
// hide and show it, so the table behind it can be seen.
class GameEndAnimation : public AnimationBase {
 public:
  static constexpr double POPUP_Y = 0.45;
  static constexpr double POPUP_DELAY = 1;
  static constexpr double FADE_TIME = 0.01;
  // Room kept between the popup and the screen's edges.
  static constexpr double SCREEN_MARGIN = 4;

  explicit GameEndAnimation(AnimationManager& manager);
  ~GameEndAnimation() override;

  void execute() override;
  // Hides the popup, if there is one.
  void reset() override;
  // The popup shown again at its place, fitted to the new screen.
  void recalcLayout() override;
  // Stops following touches on the table, then ends.
  void end() override;

  void onScoreButtonClick();
  void onNextGameButtonClick();

  [[nodiscard]] const std::shared_ptr<GameCompletePopup>& popup() const { return mPopup; }
  // The result popup for a game-end game-info, with the table's seat names.
  [[nodiscard]] std::shared_ptr<GameCompletePopup> getShowPopup(const RecvDataSubGameInfo& info);

 private:
  // Shows the popup centred, scaled down and moved to lie inside the screen.
  void showPopup();
  void listenForToggle();
  void stopListening();

  std::shared_ptr<GameCompletePopup> mPopup;
  display::ListenerId mToggleListener = 0;
};

}  // namespace poker
