/*
 * Shows a short centred text that takes no touches, with its colour set separately from its words.
 */
#include "game/view/infoView/BettingActionView.h"

#include "display/Anchor.h"
#include "display/Labels.h"

namespace poker {

BettingActionView::BettingActionView(double fontSize) : mText(display::createTextField(fontSize, 0xFFFF00)) {
  setName("bettingActionView");
  mText->setName("bettingActionText");
  addChild(mText);
  setTouchable(false);
}

void BettingActionView::setText(const std::string& text) {
  mText->setText(text);
  // Anchored again after each change, since the pivot depends on the new text's size.
  display::setAnchor(mText.get(), 0.5, 0.5);
}

void BettingActionView::setColor(std::uint32_t color) {
  mText->setColor(color);
}

}  // namespace poker
