#pragma once

#include <cstdint>
#include <memory>

#include "display/ButtonCustom.h"
#include "game/view/animation/AnimationBase.h"

namespace poker {

// The showdown: the opponents' cards turned, hand names (yellow for the
// winners), scores, winnings and highlighted cards, a win or lose sound, and
// after a round the next-round button with its native ad.
class RoundEndAnimation : public AnimationBase {
 public:
  static constexpr double PAUSE = 0.5;
  static constexpr double FACE_UP_STEP = 0.001;
  static constexpr double HAND_TIME = 0.01;
  static constexpr double SOUND_TIME = 0.1;
  static constexpr double BUTTON_X = 0.8;
  static constexpr double BUTTON_Y = 0.9;
  static constexpr double BUTTON_SCALE = 0.6;
  static constexpr double AD_X = (320 - 185) * 0.5;
  static constexpr double AD_Y = 165;
  static constexpr int AD_WIDTH = 185;
  static constexpr int AD_HEIGHT = 120;
  static constexpr double AD_ALPHA = 0.7;
  static constexpr const char* WIN_SOUND = "button25.mp3";
  static constexpr const char* LOSE_SOUND = "button62.mp3";

  explicit RoundEndAnimation(AnimationManager& manager);
  ~RoundEndAnimation() override;

  void execute() override;
  // Takes the next-round button off the table.
  void reset() override;
  void recalcLayout() override;
  void end() override;

  // Created on first use.
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& nextRoundButton();

 private:
  void showHands();
  void putNextRoundButton();

  std::shared_ptr<display::ButtonCustom> mNextRoundButton;
  // Bumped by every root and every end, so a root forced to complete after
  // its animation ended does not end it again.
  std::uint64_t mRootRun = 0;
};

}  // namespace poker
