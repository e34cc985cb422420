#include "game/view/infoView/PokerHandView.h"

#include "display/Anchor.h"
#include "display/Labels.h"

namespace poker {

namespace {
// Between the mark's glyph and the name's.
constexpr double MARK_GAP = 3;
}  // namespace

PokerHandView::PokerHandView()
    : BettingActionView(FONT_SIZE), mMark(display::createTextField(FONT_SIZE, WINNER_COLOR)) {
  setName("handView");
  setColor(COLOR);
  mMark->setName("winnerMark");
  mMark->setText(WINNER_MARK);
  mMark->setVisible(false);
  display::setAnchor(mMark.get(), 0.5, 0.5);
  addChild(mMark);
}

void PokerHandView::setWinner(bool winner) {
  setColor(winner ? WINNER_COLOR : COLOR);
  mMark->setVisible(winner);
  display::TextField& name = *text();
  if (!winner) {
    name.setX(0);
    return;
  }
  const display::Rectangle mark = mMark->glyphBounds(), glyphs = name.glyphBounds();
  const double left = -(mark.width + MARK_GAP + glyphs.width) / 2;
  // A field's glyphs begin at x - pivot + their own x.
  mMark->setX(left + mMark->pivotX() - mark.x);
  name.setX(left + mark.width + MARK_GAP + name.pivotX() - glyphs.x);
}

}  // namespace poker
