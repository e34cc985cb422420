/*
 * Shows a name with a score below it and marks the name while it is that seat's turn. The setters
 * change text or colour and then go through layoutTexts(), which places both lines, the background
 * panel and the turn mark from the measured sizes. The view's origin is the centre of the name.
 */
#include "game/view/infoView/PlayerInfoView.h"

#include <algorithm>

#include "display/Anchor.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/Labels.h"
#include "display/Matrix.h"
#include "playingcards/util/Common.h"

namespace poker {

namespace {

constexpr double TURN_MARK_SIZE = 8;
// Between the mark's glyph and the name's.
constexpr double TURN_MARK_GAP = 2;

// Created on first use and then shared by the text fields of all these views, so changing it would
// affect every one of them.
const std::shared_ptr<display::Filter>& panelOutline() {
  static const std::shared_ptr<display::Filter> outline =
      std::make_shared<display::GlowFilter>(0x000000, 1.0, 2.0, 2.0, 4.0, 1.0);
  return outline;
}

}  // namespace

PlayerInfoView::PlayerInfoView()
    : mBackground(std::make_shared<display::Quad>(1, 1, BACKGROUND_COLOR)),
      mName(display::createTextField(FONT_SIZE, COLOR_NORMAL, display::FontRegistry::BOLD, true, panelOutline())),
      mScore(display::createTextField(FONT_SIZE, COLOR_NORMAL, display::FontRegistry::BOLD, true, panelOutline())),
      mTurnMark(
          display::createTextField(TURN_MARK_SIZE, COLOR_TURN, display::FontRegistry::BOLD, true, panelOutline())) {
  setName("playerInfo");
  mBackground->setVisible(false);
  mName->setName("playerName");
  mScore->setName("playerScore");
  addChild(mBackground);
  addChild(mName);
  addChild(mScore);
  mTurnMark->setName("turnMark");
  mTurnMark->setText(TURN_MARK);
  mTurnMark->setVisible(false);
  addChild(mTurnMark);
  setTouchable(false);
}

// Returns the view to its resting look as well: turn mark off, scale 1 and no rotation.
void PlayerInfoView::updateInfo(const std::string& name, std::int64_t score) {
  setTurn(false);
  setScale(1);
  setRotation(0);
  mName->setText(name);
  setScoreText(score);
  layoutTexts();
}

void PlayerInfoView::setNameText(const std::string& name) {
  mName->setText(name);
  layoutTexts();
}

void PlayerInfoView::setScoreText(std::int64_t score) {
  mScore->setText(Common::getCommaNumber(static_cast<double>(score)));
  mScore->setColor(score < 0 ? COLOR_NEGATIVE : COLOR_NORMAL);
  layoutTexts();
}

void PlayerInfoView::setTurn(bool val) {
  mTurnMark->setVisible(val);
  if (val) {
    mName->setColor(COLOR_TURN);
  } else {
    mName->setColor(COLOR_NORMAL);
    mName->setFontSize(FONT_SIZE_NAME);
  }
  layoutTexts();
}

display::Rectangle PlayerInfoView::textArea(const display::DisplayObject* space) const {
  const auto lines = [&](display::TextField& text) {
    // Each line's text bounds are mapped into the target space before they are united, so the
    // view's own scale and position are included.
    return text.getTransformationMatrix(space).transformRect(text.textBounds());
  };
  return lines(*mName).united(lines(*mScore));
}

void PlayerInfoView::layoutTexts() {
  display::setAnchor(mName.get(), 0.5, 0.5);
  display::setAnchor(mScore.get(), 0.5, 0.5);
  mName->setPosition(0, 0);
  // The lines overlap slightly: with both 20 high, the score is centred at y = 16 and the panel
  // runs from -10 to 26.
  mScore->setPosition(0, 0.8 * mName->height());
  const double w = std::max(mName->width(), mScore->width());
  const double top = -mName->height() * 0.5;
  const double bottom = mScore->y() + mScore->height() * 0.5;
  mBackground->setSize(w, bottom - top);
  mBackground->setPosition(-w * 0.5, top);
  // Before the name's glyphs, on its line.
  display::setAnchor(mTurnMark.get(), 0.5, 0.5);
  // Glyph bounds leave out the empty margins of the text boxes, so the gap is measured between the
  // visible shapes.
  const display::Rectangle name = mName->glyphBounds(), mark = mTurnMark->glyphBounds();
  const double nameLeft = -mName->pivotX() + name.x;
  // Solves for the position that ends the mark's glyph one gap before the name. With nameLeft -20,
  // and a mark glyph 6 wide at x = 2 with pivot 5, x is -25 and the glyph spans -28 to -22. The y
  // lines up the middles of both glyphs.
  mTurnMark->setPosition(
      nameLeft - TURN_MARK_GAP - mark.width + mTurnMark->pivotX() - mark.x,
      (name.y + name.height / 2 - mName->pivotY()) - (mark.y + mark.height / 2 - mTurnMark->pivotY()));
}

}  // namespace poker
