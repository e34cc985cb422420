/*
 * Reuses the action label with its own size, name and colour.
 */
#include "game/view/infoView/PokerHandView.h"

namespace poker {

PokerHandView::PokerHandView() : BettingActionView(FONT_SIZE) {
  setName("handView");
  setColor(0xFFFFFF);
}

}  // namespace poker
