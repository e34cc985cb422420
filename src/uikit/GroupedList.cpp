/*
 * Builds a scrolling column of grouped rows from a stored description and moves it as one sprite.
 * setGroups() keeps the description, build() turns it into display objects, and layout() gives
 * them sizes and positions and measures the content height, from which the scroll range follows.
 * Touch, wheel and tween code all change mScroll and then call applyScroll(), which shifts
 * mContent and sends the scroll event. Methods that need the range validate first, so a pending
 * layout is done before a position is clamped against it.
 */
#include "uikit/GroupedList.h"

#include <algorithm>
#include <cmath>

#include "display/Image.h"
#include "display/Press.h"
#include "platform/core/Clock.h"
#include "tween/Juggler.h"
#include "tween/Tween.h"
#include "uikit/Measure.h"
#include "uikit/Shapes.h"

namespace uikit {

namespace {
constexpr double ACCESSORY_GAP = 8;
constexpr double ICON_GAP = 4;
constexpr double ROW_VERTICAL_PADDING = 6;
// A pull past an end moves the rows this much of the finger's way.
constexpr double ELASTICITY = 0.5;

}  // namespace

GroupedList::GroupedList(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {
  addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    if (auto* t = e.as<display::TouchEvent>()) onTouch(*t);
  });
  addEventListener(display::WheelEvent::WHEEL, [this](display::Event& e) {
    if (auto* w = e.as<display::WheelEvent>()) onWheel(w->dy());
  });
}

GroupedList::~GroupedList() {
  // The tween's callbacks capture this, so it leaves the juggler before the list goes away.
  stopBounce();
}

void GroupedList::setGroups(std::vector<ListGroup> groups) {
  mSpec = std::move(groups);
  mBuilt = false;
  invalidate();
  // Once initialised, the rows are built at once, so numRows() and rowAt() answer for the new
  // groups without waiting for a layout. Earlier than that the description is only stored, and
  // initialize() builds from it.
  if (isInitialized()) build();
}

std::size_t GroupedList::numRows(std::size_t group) const {
  return group < mGroups.size() ? mGroups[group].rows.size() : 0;
}

std::shared_ptr<display::Sprite> GroupedList::rowAt(std::size_t group, std::size_t row) const {
  return group < mGroups.size() && row < mGroups[group].rows.size() ? mGroups[group].rows[row].view : nullptr;
}

std::shared_ptr<display::TextField> GroupedList::rowLabel(std::size_t group, std::size_t row) const {
  return group < mGroups.size() && row < mGroups[group].rows.size() ? mGroups[group].rows[row].label : nullptr;
}

void GroupedList::initialize() {
  mGround = std::make_shared<display::Quad>(1, 1, theme().groundColor);
  mGround->setAlpha(0);
  addChild(mGround);
  mContent = std::make_shared<display::Sprite>();
  addChild(mContent);
  mFills = std::make_shared<display::Sprite>();
  // Row backgrounds and separators let touches through, leaving them to the rows or to mGround.
  mFills->setTouchable(false);
  mFrames = std::make_shared<display::Sprite>();
  mFrames->setTouchable(false);
  mRows = std::make_shared<display::Sprite>();
  mContent->addChild(mFills);
  mContent->addChild(mFrames);
  mContent->addChild(mRows);
  build();
}

// Discards the old rows and makes new ones from mSpec, without sizes: quads start at 1 x 1 and
// text fields at 0 x 0 until layout() measures them. Does nothing before initialize() has made the
// layers.
void GroupedList::build() {
  if (!mContent) return;
  const Theme& t = theme();
  for (auto& g : mGroups) {
    for (auto& r : g.rows) {
      // Accessories belong to the caller; only the views made here go.
      if (r.accessory) r.accessory->removeFromParent();
      if (r.icon) r.icon->removeFromParent();
    }
  }
  mFills->removeChildren();
  mFrames->removeChildren();
  mRows->removeChildren();
  mGroups.clear();
  for (const auto& spec : mSpec) {
    Group g;
    if (!spec.header.empty()) {
      g.header =
          std::make_shared<display::TextField>(0, 0, spec.header, t.fontName, t.smallFontSize, t.groupHeaderColor);
      g.header->setHAlign(display::HAlign::LEFT);
      g.header->setVAlign(display::VAlign::BOTTOM);
      g.header->setAutoScale(true);
      g.header->setTouchable(false);
      mFrames->addChild(g.header);
    }
    for (const auto& rs : spec.rows) {
      Row r;
      r.view = std::make_shared<display::Sprite>();
      r.view->setName(rs.name);
      r.background = std::make_shared<display::Quad>(1, 1, t.rowColor);
      mFills->addChild(r.background);
      // Not drawn (no opacity), but it gives the row its full bounds.
      r.area = std::make_shared<display::Quad>(1, 1);
      r.area->setAlpha(0);
      r.view->addChild(r.area);
      r.label = std::make_shared<display::TextField>(0, 0, rs.label, t.fontName, t.fontSize, t.labelColor);
      r.label->setHAlign(display::HAlign::LEFT);
      // One text size for every row: a long label wraps and its row grows.
      r.label->setAutoSize(display::AutoSize::VERTICAL);
      r.label->setTouchable(false);
      r.view->addChild(r.label);
      r.icon = rs.icon;
      if (r.icon) r.view->addChild(r.icon);
      r.accessory = rs.accessory;
      if (r.accessory) r.view->addChild(r.accessory);
      mRows->addChild(r.view);
      g.rows.push_back(std::move(r));
    }
    g.frame = std::make_shared<display::Sprite>();
    mFrames->addChild(g.frame);
    mGroups.push_back(std::move(g));
  }
  mBuilt = true;
  invalidate();
}

// Sizes one row and places its parts, leaving the row's own position to layout(). With a width of
// 300, a padding of 10 and an accessory 50 wide, the label gets 300 - 20 - 58 = 222.
void GroupedList::layoutRow(Row& row, double width) {
  const Theme& t = theme();
  const Size acc = row.accessory ? sizeIn(*row.accessory, row.view.get()) : Size{};
  const Size icon = row.icon ? sizeIn(*row.icon, row.view.get()) : Size{};
  const double accW = acc.width, accH = acc.height, iconW = icon.width, iconH = icon.height;
  // The label has the width the accessory and icon leave.
  const double avail = std::max(
      0.0, width - 2 * t.rowPadding - (row.accessory ? accW + ACCESSORY_GAP : 0) - (row.icon ? iconW + ICON_GAP : 0));
  // The width goes in before the height is read, since wrapping at this width decides how tall the
  // label is.
  row.label->setWidth(avail);
  const double labelH = row.label->height();
  // The tallest part wins: with a theme row height of 44, an accessory 40 high needs 40 + 12 and
  // makes the row 52.
  const double h = std::max({t.rowHeight, accH + 2 * ROW_VERTICAL_PADDING, iconH + 2 * ROW_VERTICAL_PADDING,
                             labelH + 2 * ROW_VERTICAL_PADDING});
  row.background->setSize(width, h);
  row.background->setColor(t.rowColor);
  row.area->setSize(width, h);
  row.label->setPosition(t.rowPadding, (h - labelH) / 2);
  if (row.icon) {
    // The label field spans all the free width, so the icon follows the bounds of the text itself.
    const display::Rectangle tb = row.label->textBounds();
    placeAt(*row.icon, row.view.get(), t.rowPadding + tb.right() + ICON_GAP, (h - iconH) / 2);
  }
  if (row.accessory) placeAt(*row.accessory, row.view.get(), width - t.rowPadding - accW, (h - accH) / 2);
}

void GroupedList::layout() {
  if (!mBuilt) build();
  const Theme& t = theme();
  const double w = explicitWidth() >= 0 ? explicitWidth() : 320;
  const double h = explicitHeight() >= 0 ? explicitHeight() : 480;
  mGround->setSize(w, h);
  const double rowW = std::max(0.0, w - 2 * t.groupInset);
  const double r = t.cornerRadius;
  for (auto& piece : mGroundPieces)
    piece->removeFromParent();
  mGroundPieces.clear();
  const auto ground = [&](double x, double y, double width, double height) {
    // Strips without area are dropped, such as the side strips when the group inset is zero.
    if (width <= 0 || height <= 0) return;
    auto piece = std::make_shared<display::Quad>(width, height, t.groundColor);
    piece->setPosition(x, y);
    // Index 0 puts the ground beneath the row backgrounds and separators already in this layer.
    mFills->addChildAt(piece, 0);
    mGroundPieces.push_back(piece);
  };
  // Beyond the ends by more than a list can be pulled past them.
  const double reach = 2 * h + 1000;
  double y = 0, groundFrom = -reach;
  for (auto& g : mGroups) {
    if (g.header) {
      g.header->setSize(std::max(0.0, rowW - 2 * t.rowPadding), t.groupHeaderHeight - 6);
      g.header->setPosition(t.groupInset + t.rowPadding, y);
      y += t.groupHeaderHeight;
    } else {
      y += t.groupGap;
    }
    const double top = y;
    // A group without rows leaves groundFrom alone, so the next strip runs on behind its header
    // and gap.
    if (!g.rows.empty()) {
      ground(0, groundFrom, w, top - groundFrom);
      groundFrom = top;
    }
    g.frame->removeChildren();
    for (auto& rule : g.rules)
      rule->removeFromParent();
    g.rules.clear();
    for (std::size_t i = 0; i < g.rows.size(); ++i) {
      Row& row = g.rows[i];
      layoutRow(row, rowW);
      row.view->setPosition(t.groupInset, y);
      row.background->setPosition(t.groupInset, y);
      const double rh = row.background->quadHeight();
      // Separators lie between rows only, inside the bottom half unit of the upper row, so they
      // add nothing to the height.
      if (i + 1 < g.rows.size()) {
        auto rule = std::make_shared<display::Quad>(rowW - t.rowPadding, 0.5, t.separatorColor);
        rule->setPosition(t.groupInset + t.rowPadding, y + rh - 0.5);
        mFills->addChild(rule);
        g.rules.push_back(rule);
      }
      y += rh;
    }
    if (!g.rows.empty()) {
      ground(0, top, t.groupInset, y - top);
      ground(t.groupInset + rowW, top, w - t.groupInset - rowW, y - top);
      groundFrom = y;
    }
    if (!g.rows.empty() && r > 0) {
      // Ground-coloured masks round the group's four corners.
      auto tex = Shapes::corner(r, t.groundColor);
      const double l = t.groupInset, rt = t.groupInset + rowW, b = y;
      const double xs[4] = {l, rt, l, rt}, ys[4] = {top, top, b, b};
      const double sx[4] = {1, -1, 1, -1}, sy[4] = {1, 1, -1, -1};
      for (int k = 0; k < 4; ++k) {
        auto img = std::make_shared<display::Image>(tex);
        // One corner picture serves all four: a scale of -1 mirrors it about its origin, which
        // stays on the group's outer corner while the picture extends inwards.
        img->setScaleX(sx[k]);
        img->setScaleY(sy[k]);
        img->setPosition(xs[k], ys[k]);
        g.frame->addChild(img);
      }
    }
  }
  y += t.groupGap;
  // The last strip starts under the last row, or at the very top when there are no rows. Taking
  // the larger of y and h covers a short list: with content of 300 in a view of 480, reach is 1960
  // and the strip ends at 2440.
  ground(0, groundFrom, w, std::max(y, h) + reach - groundFrom);
  mContentHeight = y;
  setClipRect(display::Rectangle{0, 0, w, h});
  setActualSize(w, h);
  // Shorter content may leave the old position out of range. A drag or a running tween is left
  // alone, because both may rightly hold a position past an end.
  if (!mDragging && !isBouncing()) mScroll = std::clamp(mScroll, 0.0, std::max(0.0, mContentHeight - h));
  applyScroll();
}

// Uses the same fallback height as layout(); if the two differed, the scroll range would not match
// the clipped area.
double GroupedList::viewHeight() {
  return explicitHeight() >= 0 ? explicitHeight() : 480;
}

double GroupedList::contentHeight() {
  validate();
  return mContentHeight;
}

double GroupedList::maxScrollPosition() {
  validate();
  return std::max(0.0, mContentHeight - viewHeight());
}

void GroupedList::setScrollPosition(double y) {
  // A running tween would overwrite the new position on its next step.
  stopBounce();
  mScroll = std::clamp(y, 0.0, maxScrollPosition());
  applyScroll();
}

void GroupedList::applyScroll() {
  if (!mContent) return;
  const double y = -mScroll;
  // An unchanged position sends no event, so listeners hear of real movement only.
  if (mContent->y() == y) return;
  mContent->setY(y);
  dispatchEventWith(SCROLL);
}

void GroupedList::stopBounce() {
  if (!mBounce) return;
  tween::Juggler::main().remove(mBounce);
  mBounce = 0;
}

// Returns the list to the nearest valid position, by a tween with elastic edges and at once
// without them. Inside the range nothing happens.
void GroupedList::startBounce() {
  stopBounce();
  const double target = std::clamp(mScroll, 0.0, maxScrollPosition());
  if (target == mScroll) return;
  if (!mElastic) {
    mScroll = target;
    applyScroll();
    return;
  }
  glideTo(target, BOUNCE_DURATION, tween::Ease::quartOut);
}

// Serves both the spring back and the glide after a flick, so isBouncing() is true during either.
// Starting one replaces the other.
void GroupedList::glideTo(double target, double duration, tween::EaseFn ease) {
  stopBounce();
  auto tw = tween::Tween::create(weakSelf(), duration, ease);
  tw->to([this] { return mScroll; },
         [this](double v) {
           mScroll = v;
           applyScroll();
         },
         target);
  // Clearing the id at the end lets layout() clamp the position again.
  tw->onComplete([this] { mBounce = 0; });
  mBounce = tween::Juggler::main().add(tw);
}

void GroupedList::onTouch(display::TouchEvent& e) {
  const display::Touch& touch = e.touch();
  switch (touch.phase) {
    case display::TouchPhase::BEGAN:
      mTouchId = touch.id;
      mDragging = false;
      // A finger put down on a gliding list catches it where it is.
      stopBounce();
      mStartY = mLastY = mPrevY = touch.globalY;
      mLastTime = mPrevTime = platform::Clock::current().millis();
      mStartScroll = mScroll;
      break;
    case display::TouchPhase::MOVED: {
      if (touch.id != mTouchId) break;
      // Moves within the same millisecond keep the older sample, so the time between the two
      // samples does not shrink to zero. The shift has to come before mLastY takes the new
      // position.
      if (const auto now = platform::Clock::current().millis(); now != mLastTime) {
        mPrevY = mLastY;
        mPrevTime = mLastTime;
        mLastTime = now;
      }
      mLastY = touch.globalY;
      if (!mDragging) {
        if (std::abs(touch.globalY - mStartY) < DRAG_THRESHOLD) break;
        mDragging = true;
        // The press of a control under the finger ends: this is a scroll.
        if (touch.target && touch.target != this) {
          // Holds the target for the length of the dispatch, in case a listener drops the last
          // other reference to it.
          auto keep = touch.target->weakSelf().lock();
          touch.target->dispatchEventWith(display::Press::CANCEL, true);
        }
        // The drag is measured from here, so the rows don't jump by the threshold distance when it
        // begins.
        mStartY = touch.globalY;
        mStartScroll = mScroll;
      }
      const double max = maxScrollPosition();
      double s = mStartScroll - (touch.globalY - mStartY);
      // An elastic pull to -40 shows as -20; with a maximum of 500, a pull to 560 shows as 530.
      if (s < 0) s = mElastic ? s * ELASTICITY : 0;
      if (s > max) s = mElastic ? max + (s - max) * ELASTICITY : max;
      mScroll = s;
      applyScroll();
      break;
    }
    case display::TouchPhase::ENDED:
      if (touch.id != mTouchId) break;
      mTouchId = -1;
      if (mDragging) {
        mDragging = false;
        const double max = maxScrollPosition();
        const auto dt = mLastTime - mPrevTime;
        // A finger that rested for 100 ms or more before lifting counts as still, whatever its
        // earlier speed.
        const bool recent = platform::Clock::current().millis() - mLastTime < 100;
        const double speed = dt > 0 && recent ? (mLastY - mPrevY) * 1000.0 / static_cast<double>(dt) : 0;
        // A list released past an end springs back even after a fast flick.
        if (std::abs(speed) >= FLING_MIN_SPEED && mScroll >= 0 && mScroll <= max) {
          // Glides about a third of a second's travel at the flick's speed.
          const double target = std::clamp(mScroll - speed * FLING_DURATION / 3, 0.0, max);
          if (target != mScroll) glideTo(target, FLING_DURATION, tween::Ease::quartOut);
        } else {
          startBounce();
        }
      }
      break;
    case display::TouchPhase::HOVER:
      break;
  }
}

// A positive dy moves towards the top, 40 units per step. The result is clamped, so the wheel
// cannot pull past an end even with elastic edges.
void GroupedList::onWheel(double dy) {
  stopBounce();
  mScroll = std::clamp(mScroll - dy * WHEEL_STEP, 0.0, maxScrollPosition());
  applyScroll();
}

}  // namespace uikit
