/*
 * Shows message boxes from one stack shared by the popups, with only the top one on display. show
 * lays the popup out, remembers its parent container and pushes it; hide takes it off the stack,
 * and the one below comes back. Both do so by clearing the screen, changing the stack and calling
 * showTop, in that order. A modal popup gets a shared dark background beneath it, whose taps go to
 * whichever popup is on top. An observer, if set, hears of showing, hiding and toggling and can
 * ask for room below a popup.
 */
#include "widgets/Popup.h"

#include <algorithm>
#include <cmath>

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "display/Anchor.h"
#include "display/ContentScale.h"
#include "display/FontRegistry.h"
#include "display/Stage.h"

namespace poker {

namespace {

// Holds strong references: a popup on the stack stays alive even when its creator lets go of it.
std::vector<std::shared_ptr<Popup>>& stack() {
  static std::vector<std::shared_ptr<Popup>> popups;
  return popups;
}

std::shared_ptr<display::SpriteButton>& modalBg() {
  static std::shared_ptr<display::SpriteButton> bg;
  return bg;
}

std::shared_ptr<PopupObserver>& observer() {
  static std::shared_ptr<PopupObserver> o;
  return o;
}

// The app area in design units. Until the screen was fitted: the stage `on`
// stands on, else the design width at 2:3.
display::Rectangle appArea(display::DisplayObject* on = nullptr) {
  display::Rectangle r = MultipleScreenSizeHelper::appRect();
  if (r.width > 0 && r.height > 0) return r;
  if (display::Stage* stage = on ? on->stage() : nullptr) return {0, 0, stage->stageWidth(), stage->stageHeight()};
  return {0, 0, MultipleScreenSizeHelper::DESIGN_WIDTH, MultipleScreenSizeHelper::DESIGN_WIDTH * 1.5};
}

std::shared_ptr<display::TextField> makeLabel(const std::string& text, double size) {
  auto t = std::make_shared<display::TextField>(0, 0, text, display::FontRegistry::REGULAR, size, 0xFFFFFF);
  t->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  t->setTouchable(false);
  return t;
}

void resizeModalBackground(display::DisplayObject* on) {
  auto& bg = modalBg();
  if (!bg || bg->numChildren() == 0) return;
  const display::Rectangle area = appArea(on);
  // The quad is made once, with the first popup, and the app area may have changed since, so it is
  // fitted again before a modal popup is shown.
  if (auto quad = std::dynamic_pointer_cast<display::Quad>(bg->getChildAt(0))) quad->setSize(area.width, area.height);
}

}  // namespace

Popup::Popup(const std::string& title, const std::string& message, const std::string& mode,
             std::optional<std::string> okLabel, std::optional<std::string> cancelLabel, Callback okCallback,
             Callback cancelCallback)
    : mMode(mode) {
  // The first popup ever built makes the background; later ones reuse it. Its listener captures no
  // popup but looks up the top of the stack at the time of the tap.
  if (!modalBg()) {
    auto bg = std::make_shared<display::SpriteButton>();
    const display::Rectangle area = appArea();
    auto quad = std::make_shared<display::Quad>(area.width, area.height, 0x000000);
    bg->addChild(quad);
    bg->setAlpha(0.3);
    bg->setName("popupModalBackground");
    bg->addEventListener(MOUSE_DOWN, [](display::Event& e) {
      if (stack().empty()) return;
      const auto* touch = e.data().has_value() ? std::any_cast<const display::TouchEvent*>(e.data()) : nullptr;
      // Kept alive: the tap may hide it.
      auto top = stack().back();
      top->onTap(touch);
    });
    modalBg() = bg;
  }
  // Taken once, at construction: an area 320 wide gives 249.6. recalcLayout adds the side margins
  // on top of it.
  mMinWidth_ = 0.78 * appArea().width;
  mTitleTextField_ = makeLabel(title, 18);
  mMessageTextField_ = makeLabel(message, 13);
  addChild(mTitleTextField_);
  addChild(mMessageTextField_);
  // A mode other than MODE_POPUP gives a modal popup with at least an OK button; MODE_POPUP gives
  // a plain notice that takes no touches.
  if (mMode != MODE_POPUP) {
    mOKButton_ = createButton(okLabel ? *okLabel : _("OK"), 0x000000, 0xFFFFFF, std::move(okCallback));
    addChild(mOKButton_);
    if (mMode == MODE_OK_CANCEL) {
      mCancelButton_ =
          createButton(cancelLabel ? *cancelLabel : _("キャンセル"), 0x000000, 0xFFFFFF, std::move(cancelCallback));
      addChild(mCancelButton_);
    }
    mIsModal = true;
  } else {
    setTouchable(false);
    mIsModal = false;
  }
  mBackground_ = std::make_shared<display::Quad>(1, 1, 0x000000);
  mBackground_->setAlpha(0.7);
  // Goes in at index 0, beneath the labels and buttons added above. Its size of 1 x 1 lasts until
  // recalcLayout.
  addChildAt(mBackground_, 0);
  addEventListener(MOUSE_DOWN, [this](display::Event& e) {
    const auto* touch = e.data().has_value() ? std::any_cast<const display::TouchEvent*>(e.data()) : nullptr;
    onTap(touch);
  });
}

Popup::~Popup() = default;

std::shared_ptr<display::ButtonCustom> Popup::createButton(const std::string& text, std::uint32_t textColor,
                                                           std::uint32_t backColor, Callback callback, double width,
                                                           double height) {
  const double scale = display::contentScaleFactor() > 0 ? display::contentScaleFactor() : 2;
  auto button = display::ButtonCustom::create(display::Texture::solid(width, height, backColor, 1, scale), "");
  button->setFontName(display::FontRegistry::REGULAR);
  button->setFontSize(14);
  button->setFontColor(textColor);
  button->setText(text);
  button->setScaleWhenDown(1);
  button->setIsDownDark(true);
  button->setIsStopPropagation(true);
  button->setTouchable(true);
  // The click only runs the callback; hiding the popup is left to it, since onTap ignores taps on
  // buttons.
  if (callback) {
    button->addEventListener(CLICK, [callback = std::move(callback)](display::Event&) {
      // Copied: the callback may release the popup and this button with it.
      Callback run = callback;
      run();
    });
  }
  return button;
}

// Null when the container is gone or was never set. The pointer returned keeps nothing alive, so
// use it at once and don't store it.
display::DisplayObjectContainer* Popup::getPopupParent() const {
  auto p = mPopupParent.lock();
  return dynamic_cast<display::DisplayObjectContainer*>(p.get());
}

// Changes the text only; the box keeps its size until recalcLayout or show runs.
void Popup::setTitleText(const std::string& text) {
  if (mTitleTextField_->text() != text) mTitleTextField_->setText(text);
}

void Popup::setMessageText(const std::string& text) {
  if (mMessageTextField_->text() != text) mMessageTextField_->setText(text);
}

void Popup::setTitleTextField(std::shared_ptr<display::TextField> field) {
  if (!field) return;
  // Read before the removal, so the new field takes the old one's depth among the children.
  const int index = getChildIndex(mTitleTextField_.get());
  removeChild(mTitleTextField_.get());
  mTitleTextField_ = std::move(field);
  if (index >= 0) {
    addChildAt(mTitleTextField_, static_cast<std::size_t>(index));
  } else {
    addChild(mTitleTextField_);
  }
}

void Popup::setBackgroundColor(std::uint32_t rgb) {
  mBackground_->setColor(rgb);
}

void Popup::recalcLayout() {
  const std::initializer_list<display::DisplayObject*> parts = {mTitleTextField_.get(), mMessageTextField_.get(),
                                                                mOKButton_.get(), mCancelButton_.get()};
  for (display::DisplayObject* o : parts) {
    // Positions below are centres, so the anchors have to be in the middle.
    if (o) display::setAnchor(o, 0.5, 0.5);
  }
  const double titleW = mTitleTextField_->width(), titleH = mTitleTextField_->height();
  const double msgW = mMessageTextField_->width(), msgH = mMessageTextField_->height();
  double w = std::max({titleW, msgW, mMinWidth_});
  double h = MARGIN_TOP + titleH + GAP_TITLE_MESSAGE + msgH;
  const double okW = mOKButton_ ? mOKButton_->width() : 0, okH = mOKButton_ ? mOKButton_->height() : 0;
  const double cancelW = mCancelButton_ ? mCancelButton_->width() : 0;
  if (mOKButton_) {
    h += GAP_ABOVE_BUTTONS + okH;
    w = mCancelButton_ ? std::max(w, okW + GAP_BUTTONS + cancelW) : std::max(w, okW);
  }
  w += 2 * MARGIN_LEFT_RIGHT;
  h += MARGIN_BOTTOM;
  mBackground_->setSize(w, h);
  mTitleTextField_->setPosition(w / 2, MARGIN_TOP + titleH / 2);
  mMessageTextField_->setPosition(w / 2, MARGIN_TOP + titleH + GAP_TITLE_MESSAGE + msgH / 2);
  const double buttonsY = MARGIN_TOP + titleH + GAP_TITLE_MESSAGE + msgH + GAP_ABOVE_BUTTONS + okH / 2;
  if (mOKButton_ && mCancelButton_) {
    // The gap between the buttons is centred on the box, so with buttons of unequal width the pair
    // as a whole sits off centre.
    mOKButton_->setPosition(w / 2 - GAP_BUTTONS / 2 - okW / 2, buttonsY);
    mCancelButton_->setPosition(w / 2 + GAP_BUTTONS / 2 + cancelW / 2, buttonsY);
  } else if (mOKButton_) {
    mOKButton_->setPosition(w / 2, buttonsY);
  }
}

bool Popup::isShownOnTop() const {
  return !stack().empty() && stack().back().get() == this;
}

// Centres the popup across the app area and puts its middle at offsetY of the height. If it is on
// display already, or no container is given, it is only laid out and moved; otherwise it goes on
// top of the stack. The popup must be owned by a shared_ptr.
void Popup::show(double offsetY, display::DisplayObjectContainer* parentContainer) {
  recalcLayout();
  const double w = mBackground_->quadWidth(), h = mBackground_->quadHeight();
  setPivotX(w / 2);
  setPivotY(h / 2);
  display::DisplayObjectContainer* target = parentContainer;
  const display::Rectangle area = appArea(parent() ? static_cast<display::DisplayObject*>(this) : target);
  setX(area.width * 0.5);
  setY(area.height * offsetY);
  if (parent() || !target) return;
  // Must be set before addPopup, because showTop asks the popup for its parent.
  mPopupParent = target->weakSelf();
  addPopup(std::static_pointer_cast<Popup>(shared_from_this()));
  // Kept: the observer may be replaced meanwhile.
  auto heard = observer();
  if (!heard) return;
  const double room = heard->roomBelow(*this);
  if (room > 0) {
    // In an area 480 high, a popup 100 high centred at 240 that needs 250 below it has an excess
    // of 240 + 50 + 250 - 480 = 60, so it moves up by 60 and the spare.
    const double excess = y() + h / 2 + room - area.height;
    if (excess > 0) setY(y() - excess - MOVE_UP_SPARE);
  }
  heard->popupShown(*this);
}

void Popup::hide() {
  // The stack may hold the last reference, and the observer still gets the popup after it has left
  // the stack.
  auto keep = shared_from_this();
  deletePopup(this);
  mPopupParent.reset();
  if (auto heard = observer()) heard->popupHidden(*this);
}

void Popup::toggleVisible() {
  // Only the visible flag changes: a popup hidden this way keeps its place on the stack.
  setVisible(!visible());
  if (auto heard = observer()) heard->popupToggled(*this);
}

void Popup::onTap(const display::TouchEvent* e) {
  if (e) {
    // Walks up from the touched object and gives way to a button found on the way. It stops at the
    // popup, so a button the popup itself stands in doesn't count. Without a touch event the tap
    // counts as one beside the buttons.
    for (display::DisplayObject* o = e->touch().target; o; o = o->parent()) {
      if (dynamic_cast<display::ButtonCustom*>(o)) return;
      if (o == this) break;
    }
  }
  if (mIsAutoHide) hide();
}

// This is the live stack, which show and hide change; copy it before hiding popups in a loop over
// it.
const std::vector<std::shared_ptr<Popup>>& Popup::popups() {
  return stack();
}
// Null until the first popup is built.
const std::shared_ptr<display::SpriteButton>& Popup::modalBackground() {
  return modalBg();
}

void Popup::setObserver(std::shared_ptr<PopupObserver> o) {
  observer() = std::move(o);
}

void Popup::hideAll() {
  // Each hide brings the next popup up and tells the observer, so the stack is read afresh in
  // every round.
  while (!stack().empty()) {
    auto top = stack().back();
    top->hide();
  }
}

// Takes the popups and the background off the display but leaves the stack as it is, so showTop
// can put the top one back.
void Popup::clearScreen() {
  for (auto& p : stack())
    p->removeFromParent();
  if (modalBg()) modalBg()->removeFromParent();
}

void Popup::addPopup(const std::shared_ptr<Popup>& popup) {
  clearScreen();
  auto& s = stack();
  auto it = std::find(s.rbegin(), s.rend(), popup);
  // Turns the reverse iterator into a forward one on the same element: for B in A, B, C, it.base()
  // points at C and next(it).base() at B. Erasing the old entry lets a buried popup move to the
  // top without being listed twice.
  if (it != s.rend()) s.erase(std::next(it).base());
  s.push_back(popup);
  showTop();
}

void Popup::deletePopup(const Popup* popup) {
  clearScreen();
  auto& s = stack();
  // A popup below the top can be removed too; the top one is then taken off and put back.
  auto it = std::find_if(s.rbegin(), s.rend(), [&](const auto& p) { return p.get() == popup; });
  if (it != s.rend()) s.erase(std::next(it).base());
  showTop();
}

// Expects clearScreen to have run: with an empty stack, or when the top popup's container is gone,
// nothing is put on the display.
void Popup::showTop() {
  auto& s = stack();
  if (s.empty()) return;
  auto top = s.back();
  auto* parent = top->getPopupParent();
  if (!parent) return;
  if (top->mIsModal) {
    resizeModalBackground(parent);
    // Added before the popup so it lies beneath it. While a popup that isn't modal is on top, the
    // background stays off, even with a modal one below.
    parent->addChild(modalBg());
  }
  parent->addChild(top);
}

}  // namespace poker
