/*
 * Shows the selected entry in a box and, on a tap, builds a popup in another container: an
 * invisible catcher over the whole area with the list above it. mList doubles as the open flag.
 * The popup is made anew on each opening and dropped on closing, so later changes to items or
 * theme do not reach an open list. Choosing an entry closes the list first and then changes the
 * selection, so listeners get "close" before "change".
 */
#include "uikit/PickerList.h"

#include <algorithm>

#include "display/Quad.h"
#include "uikit/Button.h"
#include "uikit/Overlay.h"
#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double PADDING = 10;
constexpr double CHEVRON = 9;
constexpr double ITEM_HEIGHT = 40;
constexpr double LIST_GAP = 4;
constexpr double LIST_MIN_WIDTH = 80;
}  // namespace

PickerList::PickerList(std::vector<std::string> items, std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)),
      mItems(std::move(items)),
      mPress(*this, {.accepts = [this] { return isEnabled(); },
                     .showDown = [this] { invalidate(); },
                     .showUp = [this] { invalidate(); },
                     .onDown = {},
                     .onCancel = {},
                     .onRelease = [this](const display::TouchEvent&) { openList(); },
                     .onAbort = {}}) {
  setTouchGroup(true);
  setFollowsStageResize(true);
  // The popup is not a child of this control, so it would stay on screen when the control leaves
  // the stage.
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { closeList(); });
}

PickerList::~PickerList() {
  // The popup's listeners hold a plain `this`, so it must be detached here. closeList() is not
  // used because it would also dispatch an event from an object being destroyed.
  if (mList) mList->removeFromParent();
  if (mCatcher) mCatcher->removeFromParent();
}

void PickerList::setItems(std::vector<std::string> items) {
  mItems = std::move(items);
  // Dropping the selection dispatches "change". If the index stays in range there is no event,
  // even though it may now stand for another text.
  if (mSelected >= static_cast<int>(mItems.size())) setSelectedIndex(NONE);
  invalidate();
}

void PickerList::setSelectedIndex(int index) {
  // With three items, 3 and -7 both become NONE, so the comparison below also stops repeated
  // out-of-range calls from dispatching.
  if (index < 0 || index >= static_cast<int>(mItems.size())) index = NONE;
  if (index == mSelected) return;
  mSelected = index;
  invalidate();
  dispatchEventWith(CHANGE, false, index);
}

std::string PickerList::selectedItem() const {
  return mSelected >= 0 && mSelected < static_cast<int>(mItems.size()) ? mItems[static_cast<std::size_t>(mSelected)]
                                                                       : std::string();
}

void PickerList::setPrompt(std::string prompt) {
  if (prompt == mPrompt) return;
  mPrompt = std::move(prompt);
  invalidate();
}

void PickerList::initialize() {
  mBox = std::make_shared<display::Image>();
  addChild(mBox);
  mText = std::make_shared<display::TextField>(0, 0, "", theme().fontName, theme().fontSize, theme().tintColor);
  mText->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  mText->setTouchable(false);
  addChild(mText);
  mChevron = std::make_shared<display::Image>();
  addChild(mChevron);
}

void PickerList::layout() {
  const Theme& t = theme();
  const std::uint32_t color = t.tintColor;
  mText->setAlpha(mPress.isDown() ? 0.35 : 1);
  mChevron->setAlpha(mPress.isDown() ? 0.35 : 1);
  // Wide enough for the widest entry, so choosing one does not move the row;
  // measured on a label that is never drawn.
  display::TextField measure(0, 0, "", t.fontName, t.fontSize, color);
  measure.setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  double widest = 0;
  for (const auto& item : mItems) {
    measure.setText(item);
    widest = std::max(widest, measure.width());
  }
  mText->setText(mSelected >= 0 ? selectedItem() : mPrompt);
  mText->setFontName(t.fontName);
  mText->setFontSize(t.fontSize);
  mText->setColor(color);
  // The text now shown counts too, so a prompt longer than the entries still fits.
  widest = std::max(widest, mText->width());
  // Padding stands at the left, between text and chevron, and at the right: a widest text of 100
  // gives 100 + 30 + 9 = 139.
  const double w = explicitWidth() >= 0 ? explicitWidth() : widest + 3 * PADDING + CHEVRON;
  const double h = explicitHeight() >= 0 ? explicitHeight() : t.buttonHeight;
  mBox->setTexture(Shapes::roundedRect(w, h, 6, mPress.isDown() ? 0xE8E8ED : 0xFFFFFF, 1, t.popupBorderColor));
  mText->setPosition(PADDING, (h - mText->height()) / 2);
  mChevron->setTexture(Shapes::chevron(CHEVRON, CHEVRON * 0.6, 2, 0xFFFFFF, Shapes::Direction::DOWN));
  mChevron->setColor(color);
  mChevron->setPosition(w - PADDING - CHEVRON, (h - CHEVRON * 0.6) / 2);
  setActualSize(w, h);
}

void PickerList::openList() {
  if (mList || mItems.empty()) return;
  auto parent = overlayParent(*this, mPopupParent);
  if (!parent) return;
  // A pending layout must run first, or the bounds taken below could be out of date.
  validate();
  const Theme& t = theme();
  const display::Rectangle area = overlayArea(*parent);
  const display::Rectangle me = getBounds(parent.get());

  auto catcher = std::make_shared<display::Quad>(area.width, area.height, 0x000000);
  catcher->setPosition(area.x, area.y);
  catcher->setAlpha(0.0);
  catcher->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    auto* te = e.as<display::TouchEvent>();
    if (te && te->phase() == display::TouchPhase::BEGAN) closeList();
  });
  mCatcher = catcher;
  // Added before the list, so touches on the entries reach the list, and touches beside it land
  // here and close it.
  parent->addChild(catcher);

  auto list = std::make_shared<display::Sprite>();
  list->setName("pickerList");
  list->setFilter(popupShadow());
  double width = std::max({me.width, LIST_MIN_WIDTH});
  std::vector<std::shared_ptr<Button>> buttons;
  for (std::size_t i = 0; i < mItems.size(); ++i) {
    auto b = std::make_shared<Button>(mItems[i], ButtonStyle::PLAIN, themePtr());
    b->setName("item" + std::to_string(i));
    // The buttons are measured in a first pass because the background, the rules and each button's
    // final size need the widest one.
    width = std::max(width, b->controlWidth() + 2 * PADDING);
    buttons.push_back(b);
  }
  const double height = ITEM_HEIGHT * static_cast<double>(mItems.size());
  list->addChild(std::make_shared<display::Image>(
      Shapes::roundedRect(width, height, t.cornerRadius, t.popupColor, 1, t.popupBorderColor)));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const double y = ITEM_HEIGHT * static_cast<double>(i);
    if (static_cast<int>(i) == mSelected) {
      // Added before its button, so the label is drawn over it. It is inset by 1 on each side to
      // leave the list's border visible.
      auto mark = std::make_shared<display::Quad>(width - 2, ITEM_HEIGHT - 2, 0xE5F0FF);
      mark->setPosition(1, y + 1);
      mark->setTouchable(false);
      list->addChild(mark);
    }
    if (i > 0) {
      auto rule = std::make_shared<display::Quad>(width - 2 * PADDING, 0.5, t.separatorColor);
      rule->setPosition(PADDING, y);
      list->addChild(rule);
    }
    auto& b = buttons[i];
    b->setSize(width, ITEM_HEIGHT);
    b->setPosition(0, y);
    const int index = static_cast<int>(i);
    b->addEventListener(Button::CLICK, [this, index](display::Event&) { choose(index); });
    list->addChild(b);
  }
  // Below the button, or above it when the list would leave the area.
  double x = std::clamp(me.right() - width, area.x + 4, std::max(area.x + 4, area.right() - width - 4));
  double y = me.bottom() + LIST_GAP;
  // For an area 480 high, a box from 400 to 430 and a list of 120: y is 434 and the list would end
  // at 554, past 476. Above the box it starts at 276, which is at least 4, so it goes there.
  if (y + height > area.bottom() - 4) {
    // Above the button when it fits there, else as low as the area allows.
    y = me.y - LIST_GAP - height >= area.y + 4 ? me.y - LIST_GAP - height
                                               : std::max(area.y + 4, area.bottom() - 4 - height);
  }
  list->setPosition(x, y);
  // Set before "open" is dispatched, so a listener already sees isOpen() as true and may call
  // closeList().
  mList = list;
  parent->addChild(list);
  dispatchEventWith(OPEN);
}

void PickerList::closeList() {
  if (!mList) return;
  // Holds this control while listeners run, in case one of them drops the last other reference.
  auto self = weakSelf().lock();
  // The members are emptied before anything is removed or dispatched, so a nested closeList()
  // returns at once and "close" is sent once.
  auto list = std::move(mList);
  auto catcher = std::move(mCatcher);
  mList.reset();
  mCatcher.reset();
  list->removeFromParent();
  if (catcher) catcher->removeFromParent();
  dispatchEventWith(CLOSE);
}

void PickerList::choose(int index) {
  // closeList() dispatches, and this object is used again afterwards, so it must be kept alive
  // across both calls. Choosing the entry that is already selected closes the list without a
  // "change".
  auto self = weakSelf().lock();
  closeList();
  setSelectedIndex(index);
}

}  // namespace uikit
