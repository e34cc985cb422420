#include "game/view/button/ChangeButtonManager.h"

#include "Translate.h"
#include "game/GameScene.h"

namespace poker {

ChangeButtonManager::ChangeButtonManager(GameScene& scene) : ButtonManager(scene, "交  換") {
  if (mPassButton) mPassButton->setText(_("交換しない"));
  mAllButton = createButton(_("全て交換"));
  if (mAllButton)
    mAllButton->addEventListener(display::SpriteButton::CLICK,
                                 [this](display::Event&) { mScene.inputAction(-1, "all"); });
  ChangeButtonManager::reset();
}

ChangeButtonManager::~ChangeButtonManager() = default;

void ChangeButtonManager::show() {
  if (mScene.getSelectedCardsNum() == 0) {
    if (mState == STATE_NO_SELECTED) return;
    hideButton(mCancelButton);
    hideButton(mExecuteButton);
    showButton(mPassButton, mPassPt);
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
  ButtonManager::hide();
  hideButton(mAllButton);
}

void ChangeButtonManager::reset() {
  ButtonManager::reset();
  hideButtonAtOnce(mAllButton);
}

bool ChangeButtonManager::isButtonArea(display::Point pt) const {
  return ButtonManager::isButtonArea(pt) || inButtonArea(mAllButton.get(), pt);
}

void ChangeButtonManager::onExecuteButtonClick() {
  mScene.inputAction(-1, mScene.getSelectedCardsStr().value_or(""));
}

void ChangeButtonManager::onPassButtonClick() {
  // Empty while this button is shown: exchange nothing.
  mScene.inputAction(-1, mScene.getSelectedCardsStr().value_or(""));
}

void ChangeButtonManager::onCancelButtonClick() {
  mScene.onButtonCancel();
}

}  // namespace poker
