#pragma once

#include <memory>

#include "display/TextField.h"
#include "game/view/infoView/BettingActionView.h"

namespace poker {

// A seat's hand name at the showdown: a white label like the action label,
// larger; a winner's is yellow and starred, so that it takes no colour to see.
class PokerHandView : public BettingActionView {
 public:
  static constexpr double FONT_SIZE = 14;
  static constexpr std::uint32_t WINNER_COLOR = 16776960;
  static constexpr std::uint32_t COLOR = 0xFFFFFF;
  static constexpr const char* WINNER_MARK = "★";

  PokerHandView();
  // After setText: the colour and the mark before the name, the two centred together.
  void setWinner(bool winner);
  [[nodiscard]] const std::shared_ptr<display::TextField>& winnerMark() const { return mMark; }

 private:
  std::shared_ptr<display::TextField> mMark;
};

}  // namespace poker
