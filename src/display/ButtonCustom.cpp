/*
 * Builds the button as a small tree: one contents sprite holds the picture and, once needed, the
 * label, so scaling or fading the contents acts on both. The label setters go through label(),
 * which makes the text field on first use from the stored text bounds. showPressed() and
 * resetPress() are a pair: the second puts back the picture, placement, scale and filter that the
 * first changed.
 */
#include "display/ButtonCustom.h"

#include <stdexcept>

namespace display {

ButtonCustom::ButtonCustom(std::shared_ptr<Texture> upState, const std::string& text,
                           std::shared_ptr<Texture> downState)
    : mUpState(std::move(upState)), mDownState(std::move(downState)) {
  // The parameter has been moved from, so the member is tested, and before its width and height
  // are read below.
  if (!mUpState) throw std::invalid_argument(NULL_TEXTURE_ERROR);
  if (!mDownState) mDownState = mUpState;
  // The text box starts as the whole up picture: a 120 by 40 picture gives {0, 0, 120, 40}.
  mTextBounds = {0, 0, mUpState->width(), mUpState->height()};
  mContents = std::make_shared<Sprite>();
  mBackground = std::make_shared<Image>(mUpState);
  mContents->addChild(mBackground);
  addChild(mContents);
  setTouchGroup(true);
  if (!text.empty()) setText(text);
}

std::shared_ptr<ButtonCustom> ButtonCustom::create(std::shared_ptr<Texture> upState, const std::string& text,
                                                   std::shared_ptr<Texture> downState, std::string* error) {
  if (!upState) {
    if (error) *error = NULL_TEXTURE_ERROR;
    return nullptr;
  }
  return std::make_shared<ButtonCustom>(std::move(upState), text, std::move(downState));
}

TextField& ButtonCustom::label() {
  if (!mTextField) {
    mTextField = std::make_shared<TextField>(mTextBounds.width, mTextBounds.height, "");
    mTextField->setPosition(mTextBounds.x, mTextBounds.y);
    mTextField->setHAlign(HAlign::CENTER);
    mTextField->setVAlign(VAlign::CENTER);
    mTextField->setAutoScale(true);
    mTextField->setTouchable(false);
  }
  // setText("") takes the label out of the contents but keeps the object, so it may need to be put
  // back here.
  if (!mTextField->parent()) mContents->addChild(mTextField);
  return *mTextField;
}

// Empty text keeps an existing label's font, size and colour for the next text, and makes no label
// if there was none.
void ButtonCustom::setText(const std::string& text) {
  if (text.empty()) {
    if (mTextField) {
      mTextField->setText("");
      mTextField->removeFromParent();
    }
    return;
  }
  label().setText(text);
}

void ButtonCustom::setFontName(const std::string& name) {
  label().setFontName(name);
}
void ButtonCustom::setFontSize(double size) {
  label().setFontSize(size);
}
void ButtonCustom::setFontColor(std::uint32_t rgb) {
  label().setColor(rgb);
}
void ButtonCustom::setFontBold(bool v) {
  label().setBold(v);
}
void ButtonCustom::setTextVAlign(VAlign a) {
  label().setVAlign(a);
}
void ButtonCustom::setTextHAlign(HAlign a) {
  label().setHAlign(a);
}

// Without a label the bounds are only stored; label() applies them when it makes the field.
void ButtonCustom::setTextBounds(const Rectangle& bounds) {
  mTextBounds = bounds;
  if (mTextField) {
    mTextField->setSize(bounds.width, bounds.height);
    mTextField->setPosition(bounds.x, bounds.y);
  }
}

// A null texture is ignored, so mUpState stays set. While the button is held down the new picture
// waits for resetPress().
void ButtonCustom::setUpState(std::shared_ptr<Texture> texture) {
  if (!texture) return;
  mUpState = std::move(texture);
  if (!isDown()) mBackground->setTexture(mUpState);
}

void ButtonCustom::setDownState(std::shared_ptr<Texture> texture) {
  mDownState = texture ? std::move(texture) : mUpState;
  if (isDown()) mBackground->setTexture(mDownState);
}

void ButtonCustom::setEnabled(bool v) {
  mEnabled = v;
  mContents->setAlpha(v ? 1 : mAlphaWhenDisabled);
  mPress.reset();
}

void ButtonCustom::setAlphaWhenDisabled(double v) {
  mAlphaWhenDisabled = v;
  // An enabled button stays at alpha 1 and takes the new value at the next setEnabled(false).
  if (!mEnabled) mContents->setAlpha(v);
}

void ButtonCustom::setIsToggleOn(bool v) {
  mIsToggleON = v;
  setFilter(v ? darkFilter() : nullptr);
}

void ButtonCustom::showPressed() {
  if (mIsDownDark) setFilter(darkFilter());
  mBackground->setTexture(mDownState);
  const double s = mScaleWhenDown;
  mContents->setScale(s);
  // Scaling works from the top left corner, so half of the lost size is added on each side: at
  // scale 0.9 a picture 100 wide moves right by 0.1 / 2 * 100 = 5.
  mContents->setPosition((1 - s) / 2 * mBackground->width(), (1 - s) / 2 * mBackground->height());
}

void ButtonCustom::resetPress() {
  mBackground->setTexture(mUpState);
  mContents->setPosition(0, 0);
  mContents->setScale(1);
  setFilter(nullptr);
}

void ButtonCustom::sendReleaseEvents(const TouchEvent& e) {
  dispatchEventWith(Event::TRIGGERED, true);
  dispatchEventWith(MOUSE_UP, false, &e);
  dispatchEventWith(CLICK, false, &e);
}

}  // namespace display
