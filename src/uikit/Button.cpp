/*
 * Shows a text label in one of four styles and turns presses into button events. The press handler
 * asks for a new layout when the pressed look changes and sends the events; the setters likewise
 * store a value and invalidate. layout() then works out font size, width, box and chevron from the
 * stored fields, using the children that initialize() made.
 */
#include "uikit/Button.h"

#include <algorithm>

#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double CHEVRON_W = 9, CHEVRON_H = 15, CHEVRON_GAP = 4, BORDERED_PADDING = 12, PLAIN_PADDING = 6;
constexpr double MIN_FONT_SIZE = 8;
}  // namespace

// The events sent from a touch carry the address of that TouchEvent, so listeners must not keep
// the pointer after they return. An abort has no touch, so its "mouseOut" is sent without one.
Button::Button(std::string label, ButtonStyle style, std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)),
      mLabel(std::move(label)),
      mStyle(style),
      mPress(*this, {.accepts = [this] { return isEnabled(); },
                     .showDown = [this] { invalidate(); },
                     .showUp = [this] { invalidate(); },
                     .onDown = [this](const display::TouchEvent& e) { dispatchEventWith(MOUSE_DOWN, false, &e); },
                     .onCancel = [this](const display::TouchEvent& e) { dispatchEventWith(MOUSE_OUT, false, &e); },
                     .onRelease =
                         [this](const display::TouchEvent& e) {
                           // A release sends "mouseOut" first, then "triggered", then "click", so
                           // listeners have undone their pressed state before the action runs.
                           dispatchEventWith(MOUSE_OUT, false, &e);
                           dispatchEventWith(display::Event::TRIGGERED, true);
                           dispatchEventWith(CLICK, false, &e);
                         },
                     .onAbort = [this] { dispatchEventWith(MOUSE_OUT); }}) {
  setTouchGroup(true);
}

Button::~Button() = default;

void Button::setLabel(std::string label) {
  // An unchanged value returns early and costs no layout; the other setters do the same.
  if (label == mLabel) return;
  mLabel = std::move(label);
  invalidate();
}

void Button::setStyle(ButtonStyle style) {
  if (style == mStyle) return;
  mStyle = style;
  invalidate();
}

void Button::setFontSize(double size) {
  if (size == mFontSize) return;
  mFontSize = size;
  invalidate();
}

// Children are added from back to front: touch area, box, chevron, text.
void Button::initialize() {
  // An invisible quad gives the whole button area to touches.
  mHit = std::make_shared<display::Quad>(1, 1, 0xFFFFFF);
  mHit->setAlpha(0);
  addChild(mHit);
  mBox = std::make_shared<display::Image>();
  addChild(mBox);
  mChevron = std::make_shared<display::Image>();
  addChild(mChevron);
  mText = std::make_shared<display::TextField>(0, 0, "", theme().fontName, theme().fontSize, theme().tintColor);
  mText->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  mText->setTouchable(false);
  addChild(mText);
}

void Button::layout() {
  const Theme& t = theme();
  // Pressed, the text fades instead of changing colour: no new label picture.
  const std::uint32_t color = t.tintColor;
  mText->setAlpha(isDown() ? 0.35 : 1);
  mChevron->setAlpha(isDown() ? 0.35 : 1);
  const double fontSize = mFontSize > 0 ? mFontSize : t.fontSize;
  mText->setFontName(t.fontName);
  mText->setFontSize(fontSize);
  mText->setColor(color);
  mText->setText(mLabel);
  const bool chevron = mStyle == ButtonStyle::BACK || mStyle == ButtonStyle::FORWARD;
  const double padding = mStyle == ButtonStyle::BORDERED ? BORDERED_PADDING : PLAIN_PADDING;
  // Width needed beside the text: 12 for PLAIN, 24 for BORDERED, and 12 + 9 + 4 = 25 with a
  // chevron.
  const double extra = 2 * padding + (chevron ? CHEVRON_W + CHEVRON_GAP : 0);
  if (explicitWidth() >= 0 && !mLabel.empty() && mText->width() > explicitWidth() - extra) {
    // A label longer than a given width is set smaller rather than spill out.
    const double room = std::max(1.0, explicitWidth() - extra);
    // A PLAIN button 100 wide has room for 88, so a label measuring 110 at size 16 is set at 16 *
    // 88 / 110 = 12.8. The size stops at 8, where a very long label can still be wider than its
    // room.
    mText->setFontSize(std::max(MIN_FONT_SIZE, fontSize * room / mText->width()));
  }
  // Measured only now, because the font size may just have been reduced.
  const double tw = mLabel.empty() ? 0 : mText->width(), th = mText->height();
  const double natural = tw + extra;
  // A negative explicit size means none was given, and the button takes its natural one.
  const double w = explicitWidth() >= 0 ? explicitWidth() : natural;
  const double h = explicitHeight() >= 0 ? explicitHeight() : std::max(t.buttonHeight, th);
  mHit->setSize(w, h);

  if (mStyle == ButtonStyle::BORDERED) {
    // The radius is held to half the height, so a very low button does not get corners larger than
    // itself.
    mBox->setTexture(Shapes::roundedRect(w, h, std::min(6.0, h / 2), isDown() ? 0xE8E8ED : 0xFFFFFF, 1, color));
    mBox->setVisible(true);
  } else {
    mBox->setVisible(false);
  }

  double textX = (w - tw) / 2;
  if (chevron) {
    // The chevron is drawn white and coloured by setColor(), so its picture does not depend on the
    // tint.
    mChevron->setTexture(
        Shapes::chevron(CHEVRON_W, CHEVRON_H, 2.2, 0xFFFFFF,
                        mStyle == ButtonStyle::BACK ? Shapes::Direction::LEFT : Shapes::Direction::RIGHT));
    mChevron->setColor(color);
    mChevron->setVisible(true);
    // Chevron and label are centred as one group. With w = 100 and tw = 40 the group is 53 wide
    // and starts at 23.5; BACK puts the text at 36.5, FORWARD the chevron at 67.5.
    const double group = CHEVRON_W + CHEVRON_GAP + tw;
    // In a tight button the group starts at the padding instead of running past the left edge.
    const double left = std::max(padding, (w - group) / 2);
    if (mStyle == ButtonStyle::BACK) {
      mChevron->setPosition(left, (h - CHEVRON_H) / 2);
      textX = left + CHEVRON_W + CHEVRON_GAP;
    } else {
      textX = left;
      mChevron->setPosition(left + tw + CHEVRON_GAP, (h - CHEVRON_H) / 2);
    }
  } else {
    mChevron->setVisible(false);
  }
  mText->setPosition(textX, (h - th) / 2);
  setActualSize(w, h);
}

}  // namespace uikit
