#pragma once

#include "game/view/infoView/BettingActionView.h"

namespace poker {

// A seat's hand name at the showdown: a white label like the action label, larger.
class PokerHandView : public BettingActionView {
 public:
  static constexpr double FONT_SIZE = 14;

  PokerHandView();
};

}  // namespace poker
