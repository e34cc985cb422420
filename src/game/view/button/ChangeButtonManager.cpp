/*
 * Offers the choices of a card exchange and turns clicks into table events. show() reads the
 * number of selected cards and swaps between two pairs of buttons, pass and all or cancel and
 * execute, noting the current pair in mState so that a repeated call does not animate it again.
 * The sort button is shown independently of the pairs.
 */
#include "game/view/button/ChangeButtonManager.h"

#include "Translate.h"
#include "game/view/ExchangeSelection.h"
#include "game/view/TableStage.h"

namespace poker {

ChangeButtonManager::ChangeButtonManager(const TableStage& stage, const TableEvents& events,
                                         const ExchangeSelection& selection)
    : ButtonManager(stage, events, "交  換"), mSelection(selection) {
  if (mPassButton) mPassButton->setText(_("交換しない"));
  mAllButton = createButton(_("全て交換"));
  if (mAllButton)
    mAllButton->addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { mEvents.onExchange("all"); });
  mSortButton = createButton(_("並べ替え"));
  if (mSortButton) {
    mSortButton->setName("sortButton");
    mSortButton->setScaleX(mSortButton->scaleX() * SORT_SCALE);
    mSortButton->setScaleY(mSortButton->scaleY() * SORT_SCALE);
    mSortButton->addEventListener(display::SpriteButton::CLICK, [this](display::Event&) { mEvents.onSortCards(); });
  }
  // The base constructor ran its layout and reset before the all and sort buttons existed, so both
  // are repeated here for the full set.
  ChangeButtonManager::recalcLayout();
  ChangeButtonManager::reset();
}

ChangeButtonManager::~ChangeButtonManager() = default;

void ChangeButtonManager::recalcLayout() {
  ButtonManager::recalcLayout();
  mSortPt = {0.5 * mStage.gameArea().width, mExecutePt.y};
  // A hidden sort button keeps its y, since showButton sets it from the row anyway; only x has to
  // follow at once.
  if (mSortButton) mSortButton->setPosition(mSortPt.x, mSortButton->visible() ? mSortPt.y : mSortButton->y());
}

void ChangeButtonManager::show() {
  // Stands before the state checks, so the sort button can appear even when the pair stays the
  // same.
  if (mSortShown) showButton(mSortButton, mSortPt);
  if (mSelection.getSelectedCardsNum() == 0) {
    if (mState == STATE_NO_SELECTED) return;
    // The outgoing pair goes first, as the incoming one takes over the same two places.
    hideButton(mCancelButton);
    hideButton(mExecuteButton);
    showButton(mPassButton, mPassPt);
    // The all button borrows the execute button's place. recalcLayout does not move it and
    // showButton sets only y, so x is set here.
    if (mAllButton) mAllButton->setX(mExecutePt.x);
    showButton(mAllButton, mExecutePt);
    mState = STATE_NO_SELECTED;
  } else {
    if (mState == STATE_ENABLE_EXECUTE) return;
    hideButton(mAllButton);
    hideButton(mPassButton);
    showButton(mCancelButton, mCancelPt);
    showButton(mExecuteButton, mExecutePt);
    mState = STATE_ENABLE_EXECUTE;
  }
}

void ChangeButtonManager::hide() {
  // Also clears mState; without that, the next show() with the same kind of selection would return
  // early and leave the pair hidden.
  ButtonManager::hide();
  hideButton(mAllButton);
  hideButton(mSortButton);
}

void ChangeButtonManager::reset() {
  ButtonManager::reset();
  hideButtonAtOnce(mAllButton);
  hideButtonAtOnce(mSortButton);
}

bool ChangeButtonManager::isButtonArea(display::Point pt) const {
  return ButtonManager::isButtonArea(pt) || inButtonArea(mAllButton.get(), pt) || inButtonArea(mSortButton.get(), pt);
}

void ChangeButtonManager::onExecuteButtonClick() {
  mEvents.onExchange(mSelection.getSelectedCardsStr().value_or(""));
}

void ChangeButtonManager::onPassButtonClick() {
  // Empty while this button is shown: exchange nothing.
  mEvents.onExchange(mSelection.getSelectedCardsStr().value_or(""));
}

void ChangeButtonManager::onCancelButtonClick() {
  mEvents.onCancelSelection();
}

}  // namespace poker
