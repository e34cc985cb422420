#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/Sounds.h"
#include "display/ButtonCustom.h"
#include "display/Sprite.h"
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
  static constexpr const char* WIN_SOUND = sounds::button25;
  static constexpr const char* LOSE_SOUND = sounds::button62;
  // The showdown banner: its centre as a share of the game area's height, its
  // text size, the share of the width it may take, the room around its text.
  static constexpr double BANNER_Y = 0.43;
  static constexpr double BANNER_FONT_SIZE = 12;
  static constexpr double BANNER_WIDTH = 0.94;
  static constexpr double BANNER_PADDING = 4;
  static constexpr double BANNER_ALPHA = 0.65;
  // How far from the middle (a share of the area's height) and in what steps a clear place is looked for.
  static constexpr double BANNER_SEARCH = 0.3;
  static constexpr double BANNER_STEP = 2;
  static constexpr double BANNER_MIN_SCALE = 0.75;
  // Room kept between the banner and what is beside it.
  static constexpr double BANNER_GAP = 2;

  explicit RoundEndAnimation(AnimationManager& manager);
  ~RoundEndAnimation() override;

  void execute() override;
  // Takes the next-round button off the table.
  void reset() override;
  void recalcLayout() override;
  void end() override;

  // Created on first use.
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& nextRoundButton();
  // The showdown in words while it is on the table; nullptr otherwise.
  [[nodiscard]] std::shared_ptr<display::Sprite> banner() const;

 private:
  void showHands();
  void putNextRoundButton();
  void showBanner(const std::string& words);
  // The banner's place: the table's middle, as wide as it reads.
  void placeBanner();

  std::shared_ptr<display::ButtonCustom> mNextRoundButton;
  std::shared_ptr<display::Sprite> mBanner;
  // Bumped by every root and every end, so a root forced to complete after
  // its animation ended does not end it again.
  std::uint64_t mRootRun = 0;
};

}  // namespace poker
