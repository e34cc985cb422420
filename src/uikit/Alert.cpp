/*
 * Builds a message box over a dimmed ground and reports which button ended it. The constructor
 * makes the children, show() attaches the alert to a parent, and layout() stacks text and buttons
 * from the top down to find the panel's height. Button clicks and the departure of the nearby
 * object both lead to close(), which does its work only while the alert has a parent.
 */
#include "uikit/Alert.h"

#include <algorithm>

#include "display/TouchEvent.h"
#include "uikit/Overlay.h"
#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double PADDING = 16;
constexpr double TEXT_GAP = 6;
constexpr double BUTTON_HEIGHT = 44;
constexpr double RADIUS = 12;
}  // namespace

// The callback and the listener are in place before the alert joins its parent. If no parent is
// found, the alert is still returned, but isOpen() is false and close() does nothing.
std::shared_ptr<Alert> Alert::show(std::string title, std::string message, std::vector<std::string> buttons,
                                   display::DisplayObject& near, Callback onClose, std::shared_ptr<const Theme> theme,
                                   std::shared_ptr<display::DisplayObjectContainer> parent) {
  if (!parent) parent = overlayParent(near);
  auto alert = std::make_shared<Alert>(std::move(title), std::move(message), std::move(buttons), std::move(theme));
  alert->setCallback(std::move(onClose));
  alert->mNear = near.weakSelf();
  // The listener lives in the nearby object, so it holds the alert weakly and does not keep it
  // alive.
  std::weak_ptr<Alert> weak = alert;
  alert->mNearListener = near.addEventListener(display::Event::REMOVED_FROM_STAGE, [weak](display::Event&) {
    if (auto a = weak.lock()) a->close(-1);
  });
  if (parent) parent->addChild(alert);
  return alert;
}

Alert::Alert(std::string title, std::string message, std::vector<std::string> buttons,
             std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)),
      mTitleText(std::move(title)),
      mMessageText(std::move(message)),
      mLabels(std::move(buttons)) {
  // The parameter hides the theme() method and has been moved from, hence the explicit this->.
  const Theme& t = this->theme();
  mDim = std::make_shared<display::Quad>(1, 1, t.dimColor);
  mDim->setAlpha(t.dimAlpha);
  addChild(mDim);
  mPanel = std::make_shared<display::Sprite>();
  addChild(mPanel);
  mBox = std::make_shared<display::Image>();
  mPanel->addChild(mBox);
  // The width is fixed at 270 - 2 * 16 = 238; the height starts at 0 and grows with the wrapped
  // text.
  mTitle = std::make_shared<display::TextField>(WIDTH - 2 * PADDING, 0, mTitleText, t.boldFontName, t.titleFontSize,
                                                t.labelColor);
  mTitle->setAutoSize(display::AutoSize::VERTICAL);
  mTitle->setTouchable(false);
  mPanel->addChild(mTitle);
  mMessage = std::make_shared<display::TextField>(WIDTH - 2 * PADDING, 0, mMessageText, t.fontName, t.smallFontSize,
                                                  t.labelColor);
  mMessage->setAutoSize(display::AutoSize::VERTICAL);
  mMessage->setTouchable(false);
  mPanel->addChild(mMessage);
  for (std::size_t i = 0; i < mLabels.size(); ++i) {
    auto b = std::make_shared<Button>(mLabels[i], ButtonStyle::PLAIN, themePtr());
    b->setName("alertButton" + std::to_string(i));
    const int index = static_cast<int>(i);
    // A shared pointer to the alert here would make a cycle, since the alert owns the button that
    // holds this listener.
    b->addEventListener(Button::CLICK, [this, index](display::Event&) { close(index); });
    mPanel->addChild(b);
    mButtons.push_back(std::move(b));
  }
  setFollowsStageResize(true);
  // Modal: no touch gets past the alert to what lies beneath.
  addEventListener(display::TouchEvent::TOUCH, [](display::Event& e) { e.stopPropagation(); });
}

Alert::~Alert() {
  // Covers an alert destroyed without close(); after close() mNear is empty and nothing is left to
  // remove.
  if (auto near = mNear.lock()) near->removeEventListener(mNearListener);
}

void Alert::close(int index) {
  if (!parent()) return;
  // Leaving the parent may release the last other reference, so self keeps the alert alive through
  // the event and the callback.
  auto self = weakSelf().lock();
  if (auto near = mNear.lock()) near->removeEventListener(mNearListener);
  mNear.reset();
  removeFromParent();
  dispatchEventWith(CLOSE, false, index);
  // Moved to a local first, so a callback that calls setCallback() does not replace the function
  // being run. By now isOpen() is false, so it may show another alert.
  if (auto cb = std::move(mCallback)) cb(index);
}

// The constructor has already made the children, which lets buttons() and titleField() be used
// before the first layout.
void Alert::initialize() {}

void Alert::layout() {
  const Theme& t = theme();
  display::Rectangle area{0, 0, 320, 480};
  if (auto* p = parent()) area = overlayArea(*p);
  mDim->setSize(area.width, area.height);
  mDim->setPosition(area.x, area.y);
  mDim->setColor(t.dimColor);
  mDim->setAlpha(t.dimAlpha);

  // y is the running bottom edge. With a title 20 high and a message 32 high: title at 16, message
  // at 42, buttons at 90, and with two buttons a panel 134 high.
  double y = PADDING;
  mTitle->setPosition(PADDING, y);
  y += mTitleText.empty() ? 0 : mTitle->height() + TEXT_GAP;
  mMessage->setPosition(PADDING, y);
  y += mMessageText.empty() ? 0 : mMessage->height();
  y += PADDING;
  // The separators are made anew in each layout; without this removal the old ones would pile up
  // in the panel.
  for (auto& r : mRules)
    r->removeFromParent();
  mRules.clear();
  auto rule = [&](double x, double ry, double w, double h) {
    auto q = std::make_shared<display::Quad>(w, h, t.separatorColor);
    q->setPosition(x, ry);
    q->setTouchable(false);
    mPanel->addChild(q);
    mRules.push_back(q);
  };
  const std::size_t n = mButtons.size();
  // Two buttons share one row, 135 wide each. Any other number is stacked at full width, and with
  // none the panel ends below the text.
  if (n == 2) {
    rule(0, y, WIDTH, 0.5);
    rule(WIDTH / 2, y, 0.5, BUTTON_HEIGHT);
    for (std::size_t i = 0; i < 2; ++i) {
      mButtons[i]->setSize(WIDTH / 2, BUTTON_HEIGHT);
      mButtons[i]->setPosition(WIDTH / 2 * static_cast<double>(i), y);
    }
    y += BUTTON_HEIGHT;
  } else {
    for (auto& b : mButtons) {
      rule(0, y, WIDTH, 0.5);
      b->setSize(WIDTH, BUTTON_HEIGHT);
      b->setPosition(0, y);
      y += BUTTON_HEIGHT;
    }
  }
  const double h = y;
  mBox->setTexture(Shapes::roundedRect(WIDTH, h, RADIUS, t.popupColor));
  // Centred in the area: for 320 by 480 and a height of 134, the panel goes to (25, 173).
  mPanel->setPosition(area.x + (area.width - WIDTH) / 2, area.y + (area.height - h) / 2);
  setActualSize(area.width, area.height);
}

}  // namespace uikit
