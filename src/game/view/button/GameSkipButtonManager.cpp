/*
 * Shows a lone skip button at a place of its own, plus a waiting notice that is opened separately.
 * A click only raises the skip event; the notice opens through showPopup(), and both hide() and
 * reset() close it.
 */
#include "game/view/button/GameSkipButtonManager.h"

#include "Translate.h"
#include "common/TimeLineCustom.h"
#include "display/DisplayTween.h"
#include "game/view/TableStage.h"

namespace poker {

GameSkipButtonManager::GameSkipButtonManager(const TableStage& stage, const TableEvents& events)
    : ButtonManager(stage, events, "スキップ", false, false) {
  mPopup = std::make_shared<Popup>(_("スキップ中"), _("    少々お待ちください。    "));
  GameSkipButtonManager::recalcLayout();
  GameSkipButtonManager::reset();
}

GameSkipButtonManager::~GameSkipButtonManager() {
  // The popup is not among the base class's buttons, so the base destructor would not take it
  // down.
  if (mPopup) mPopup->hide();
}

void GameSkipButtonManager::recalcLayout() {
  const auto area = mStage.gameArea();
  // Shares of the game area rather than the button row: an area of 480 x 600 gives (144, 480).
  mExecutePt = {POINT_X * area.width, POINT_Y * area.height};
  if (mExecuteButton) mExecuteButton->setPosition(mExecutePt.x, mExecutePt.y);
  // An open notice is shown again after a layout change; a closed one stays closed.
  if (mPopup && mPopup->getPopupParent()) showPopup();
}

void GameSkipButtonManager::show() {
  if (!mExecuteButton || mExecuteButton->visible()) return;
  mExecuteButton->setTouchable(true);
  mExecuteButton->setVisible(true);
  mExecuteButton->setAlpha(1);
  mExecuteButton->setPosition(mExecutePt.x, mExecutePt.y + DELTA_Y);
  if (const auto& timeline = mStage.uiTimeline) {
    auto step = display::DisplayTween::create(mExecuteButton, SHOW_TIME);
    display::DisplayTween::to(step, *mExecuteButton, display::DisplayTween::Property::ALPHA, 1);
    timeline->add(step);
    timeline->startT();
  }
}

void GameSkipButtonManager::hide() {
  ButtonManager::hide();
  hidePopup();
}

void GameSkipButtonManager::reset() {
  ButtonManager::reset();
  hidePopup();
}

void GameSkipButtonManager::showPopup() {
  if (mPopup) mPopup->show(POPUP_Y, mStage.root);
}

void GameSkipButtonManager::hidePopup() {
  // Having a parent is the sign that the notice is open, so a repeated call does nothing.
  if (mPopup && mPopup->getPopupParent()) mPopup->hide();
}

void GameSkipButtonManager::onExecuteButtonClick() {
  mEvents.onSkip();
}

}  // namespace poker
