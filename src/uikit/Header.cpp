/*
 * Builds a bar from four children of its own (background, skin picture, rule, title) and lays them
 * out together with up to two caller-supplied items. The setters only store a value and
 * invalidate; sizes, texts and positions are worked out in layout(), which reads the theme afresh
 * on each pass.
 */
#include "uikit/Header.h"

#include <algorithm>

#include "display/AssetManager.h"
#include "display/ContentScale.h"
#include "uikit/Measure.h"

namespace uikit {

namespace {
constexpr double ITEM_MARGIN = 4;
}

Header::Header(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {}

void Header::setTitle(std::string title) {
  if (title == mTitle) return;
  mTitle = std::move(title);
  invalidate();
}

// One path for both sides: `slot` is a reference to mLeft or mRight. The old item is removed only
// while this bar is still its parent, so an item that has since moved to another container stays
// there.
void Header::setItem(std::shared_ptr<display::DisplayObject>& slot, std::shared_ptr<display::DisplayObject> item) {
  if (slot == item) return;
  if (slot && slot->parent() == this) removeChild(slot.get());
  slot = std::move(item);
  if (slot) addChild(slot);
  invalidate();
}

void Header::setLeftItem(std::shared_ptr<display::DisplayObject> item) {
  setItem(mLeft, std::move(item));
}

void Header::setRightItem(std::shared_ptr<display::DisplayObject> item) {
  setItem(mRight, std::move(item));
}

void Header::initialize() {
  const Theme& t = theme();
  mBar = std::make_shared<display::Quad>(1, 1);
  // The fixed indices 0 to 3 keep the bar's own parts below the items, even items that were added
  // before initialize() ran.
  addChildAt(mBar, 0);
  mSkin = std::make_shared<display::Image>();
  addChildAt(mSkin, 1);
  mRule = std::make_shared<display::Quad>(1, 1, t.separatorColor);
  addChildAt(mRule, 2);
  mTitleField = std::make_shared<display::TextField>(0, 0, "", t.boldFontName, t.titleFontSize, t.headerTitleColor);
  mTitleField->setTouchable(false);
  mTitleField->setAutoScale(true);
  addChildAt(mTitleField, 3);
}

void Header::layout() {
  const Theme& t = theme();
  // A negative explicit size means that none was set.
  const double w = explicitWidth() >= 0 ? explicitWidth() : 320;
  const double h = explicitHeight() >= 0 ? explicitHeight() : t.headerHeight;
  mBar->setSize(w, h);
  mBar->setVerticalGradient(t.headerBarTopColor, t.headerBarBottomColor);
  auto skin = t.skin && !t.headerSkinName.empty() ? t.skin->findTexture(t.headerSkinName) : nullptr;
  // A skin picture coarser than the screen would blur the bar: it is drawn instead.
  if (skin && skin->scale() < display::contentScaleFactor() - 1e-6) skin = nullptr;
  mSkin->setTexture(skin);
  mSkin->setVisible(skin != nullptr);
  if (skin) {
    // Each axis is stretched on its own: a picture 64 wide gets a scale of 5 on a bar of 320.
    mSkin->setScaleX(w / skin->width());
    mSkin->setScaleY(h / skin->height());
  }
  const double hair = 0.5;
  mRule->setSize(w, hair);
  mRule->setPosition(0, h - hair);
  mRule->setColor(t.separatorColor);

  double leftW = 0, rightW = 0;
  auto place = [&](const std::shared_ptr<display::DisplayObject>& item, bool left) {
    if (!item) return 0.0;
    const Size s = sizeIn(*item, this);
    placeAt(*item, this, left ? ITEM_MARGIN : w - ITEM_MARGIN - s.width, (h - s.height) / 2);
    return s.width;
  };
  leftW = place(mLeft, true);
  rightW = place(mRight, false);
  // The title stays centred, between the items.
  const double side = std::max(leftW, rightW) + ITEM_MARGIN * 2;
  mTitleField->setFontName(t.boldFontName);
  mTitleField->setFontSize(t.titleFontSize);
  mTitleField->setColor(t.headerTitleColor);
  mTitleField->setText(mTitle);
  // The wider item is reserved on both sides. With items of 60 and 40 on a bar of 320, side is 68
  // and the title gets 184; items too wide for the bar leave it 0, not a negative width.
  mTitleField->setSize(std::max(0.0, w - 2 * side), h);
  mTitleField->setPosition(side, 0);
  setActualSize(w, h);
}

}  // namespace uikit
