/*
 * Stacks a fixed title above an amount, both centred on the view's origin, and starts at zero.
 */
#include "game/view/infoView/BotView.h"

#include "Translate.h"
#include "display/Anchor.h"
#include "display/Labels.h"
#include "playingcards/util/Common.h"

namespace poker {

BotView::BotView()
    : mTitle(display::createTextField(TITLE_FONT_SIZE, 0xFFFFFF)),
      mText(display::createTextField(FONT_SIZE, 0xFFFFFF)) {
  setName("botView");
  mTitle->setName("botTitle");
  mText->setName("botText");
  mTitle->setText(_("合計"));
  display::setAnchor(mTitle.get(), 0.5, 0.5);
  addChild(mTitle);
  addChild(mText);
  setTouchable(false);
  reset();
}

void BotView::setScore(std::int64_t score) {
  mText->setText(Common::getCommaNumber(static_cast<double>(score)));
  display::setAnchor(mText.get(), 0.5, 0.5);
  // The amount sits just under the title.
  mTitle->setPosition(0, -mTitle->height() * 0.5);
  // The two boxes meet at y = 0: a title 20 high is centred at -10 and an amount 16 high at 8.
  mText->setPosition(0, mText->height() * 0.5);
}

void BotView::reset() {
  setScore(0);
}

}  // namespace poker
