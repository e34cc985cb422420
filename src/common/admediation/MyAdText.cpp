/*
 * Shows one promotion line as a text field and opens its promotion when tapped. The constructor
 * takes the next record from the class-wide sIndex, show() creates the field and subscribes
 * onTouch(), and dispose() undoes both the subscription and the place in the parent. A tap counts
 * only while mArmed holds from BEGAN to ENDED.
 */
#include "common/admediation/MyAdText.h"

#include "display/Labels.h"
#include "display/TouchEvent.h"

namespace poker {

std::size_t MyAdText::sIndex = 0;

MyAdText::MyAdText(MyAdConfig& config, double fontSize, std::uint32_t fontColor, display::Point position,
                   const std::shared_ptr<display::DisplayObjectContainer>& parent)
    : mRecord(config.nextInTurn(sIndex)),
      mFontSize(fontSize),
      mFontColor(fontColor),
      mPosition(position),
      mParent(parent) {}

MyAdText::~MyAdText() {
  if (mText && mTouchListener) mText->removeEventListener(mTouchListener);
}

void MyAdText::show() {
  if (!mRecord || mText) return;
  const auto parent = mParent.lock();
  if (!parent) return;
  mText = display::createTextField(mFontSize, mFontColor);
  mText->setText(mRecord->text);
  mText->setPosition(mPosition.x, mPosition.y);
  parent->addChild(mText);
  mTouchListener = mText->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) { onTouch(e); });
}

void MyAdText::dispose() {
  if (!mText) return;
  if (mTouchListener) mText->removeEventListener(mTouchListener);
  // Zeroed so that the destructor does not remove the listener a second time.
  mTouchListener = 0;
  mText->removeFromParent();
  mArmed = false;
}

void MyAdText::onTouch(display::Event& event) {
  auto* touchEvent = event.as<display::TouchEvent>();
  if (!touchEvent || !mText) return;
  const display::Touch* touch = touchEvent->getTouch(mText.get());
  if (!touch) return;
  switch (touch->phase) {
    case display::TouchPhase::BEGAN:
      mArmed = true;
      break;
    case display::TouchPhase::MOVED: {
      const auto bounds = mText->getBounds(mText->root()).inflated(DRAG_SLACK, DRAG_SLACK);
      // With a slack of 50, a text spanning x 100 to 300 accepts 50 to 350; once outside, the
      // touch stays disarmed until the next BEGAN.
      if (!bounds.contains(touch->globalX, touch->globalY)) mArmed = false;
      break;
    }
    case display::TouchPhase::ENDED:
      if (mArmed) {
        // Disarmed first, since no member may be touched once the click has run.
        mArmed = false;
        // Copied: the click may dispose of this text's scene.
        const auto record = mRecord;
        MyAdConfig::promotionClick(*record);
      }
      break;
    case display::TouchPhase::HOVER:
      break;
  }
}

}  // namespace poker
