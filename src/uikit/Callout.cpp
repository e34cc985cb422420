/*
 * Pops up a box with an arrow beside an origin object and takes it away again on a touch or when
 * the origin leaves the stage. show() attaches a new callout to a parent; reaching a stage
 * registers a touch listener there and requests a layout, which measures the content, picks a side
 * and places box, arrow and content. Leaving the stage drops that listener. The origin and the
 * stage are held weakly, so the callout keeps neither alive.
 */
#include "uikit/Callout.h"

#include <algorithm>

#include "display/Stage.h"
#include "display/TouchEvent.h"
#include "uikit/Measure.h"
#include "uikit/Overlay.h"
#include "uikit/Shapes.h"

namespace uikit {

std::shared_ptr<Callout> Callout::show(std::shared_ptr<display::DisplayObject> content,
                                       std::shared_ptr<display::DisplayObject> origin,
                                       std::shared_ptr<const Theme> theme,
                                       std::shared_ptr<display::DisplayObjectContainer> parent) {
  // This has to run before origin is moved into the constructor. With neither a parent nor an
  // origin, the callout comes back unattached and isOpen() is false.
  if (!parent && origin) parent = overlayParent(*origin);
  auto callout = std::make_shared<Callout>(std::move(content), std::move(origin), std::move(theme));
  if (parent) parent->addChild(callout);
  return callout;
}

Callout::Callout(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<display::DisplayObject> origin,
                 std::shared_ptr<const Theme> theme)
    : Control(std::move(theme)), mContent(std::move(content)), mOrigin(origin) {
  setFollowsStageResize(true);
  if (origin) {
    mOriginListener =
        origin->addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { close(); });
  }
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) {
    display::Stage* st = stage();
    if (!st) return;
    if (auto old = mStage.lock()) old->removeEventListener(mStageListener);
    mStage = st->weakSelf();
    mStageListener = st->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) { onStageTouch(e); });
    // The parent's area and the origin's place may differ from those at the last showing, so each
    // arrival asks for a fresh layout.
    invalidate();
  });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) {
    if (auto st = mStage.lock()) st->removeEventListener(mStageListener);
    mStage.reset();
    mStageListener = 0;
  });
}

Callout::~Callout() {
  // Both listeners capture this, and the stage and origin may outlive the callout.
  if (auto st = mStage.lock()) st->removeEventListener(mStageListener);
  if (auto o = mOrigin.lock()) o->removeEventListener(mOriginListener);
}

void Callout::onStageTouch(display::Event& e) {
  auto* te = e.as<display::TouchEvent>();
  if (!te || te->phase() != display::TouchPhase::BEGAN) return;
  // A touch without a target counts as outside.
  const bool inside = te->touch().target && contains(te->touch().target);
  if (inside ? mCloseInside : mCloseOutside) close();
}

void Callout::close() {
  // A second call, say from the origin leaving after a touch has closed the callout, ends here and
  // sends no second CLOSE.
  if (!parent()) return;
  // Leaving the parent can release the last other reference; self keeps the callout alive until
  // CLOSE is dispatched.
  auto self = weakSelf().lock();
  removeFromParent();
  dispatchEventWith(CLOSE);
}

void Callout::initialize() {
  setFilter(popupShadow());
  mBox = std::make_shared<display::Image>();
  addChild(mBox);
  if (mContent) addChild(mContent);
  mArrow = std::make_shared<display::Image>();
  addChild(mArrow);
}

void Callout::layout() {
  const Theme& t = theme();
  const Size content = mContent ? sizeIn(*mContent, this) : Size{};
  const double cw = content.width, ch = content.height;
  const double w = cw + 2 * PADDING, h = ch + 2 * PADDING;
  const double radius = std::min(t.cornerRadius, std::min(w, h) / 2);
  mBox->setTexture(Shapes::roundedRect(w, h, radius, t.popupColor, 1, t.popupBorderColor));
  // One unit taller than ARROW_HEIGHT, so the arrow, added last, overlaps the box's edge where
  // they meet.
  mArrow->setTexture(Shapes::arrow(ARROW_WIDTH, ARROW_HEIGHT + 1, t.popupColor, 1, t.popupBorderColor));

  display::Rectangle area{0, 0, 320, 480};
  display::Rectangle o{0, 0, 0, 0};
  auto* p = parent();
  auto origin = mOrigin.lock();
  if (p) area = overlayArea(*p);
  if (p && origin) o = origin->getBounds(p);
  const double below = o.bottom() + ARROW_HEIGHT + h;
  // Below also wins when neither side fits. With an area from 0 to 480 and h = 100, an origin from
  // 400 to 440 would need 549 below, over 474, while above starts at 291, so it goes above.
  mBelow = below <= area.bottom() - MARGIN || o.y - ARROW_HEIGHT - h < area.y + MARGIN;
  const double cx = o.x + o.width / 2;
  // The inner max keeps the upper bound from falling under the lower one, which std::clamp
  // requires; a callout too wide for the area starts at the left margin.
  const double x = std::clamp(cx - w / 2, area.x + MARGIN, std::max(area.x + MARGIN, area.right() - MARGIN - w));
  // The arrow follows the origin's centre but stays off the rounded corners. With w = 100, radius
  // 8, x = 214 and cx = 300, the wanted 77 becomes 74.
  const double ax = std::clamp(cx - x - ARROW_WIDTH / 2, radius, std::max(radius, w - radius - ARROW_WIDTH));
  if (mBelow) {
    setPosition(x, o.bottom());
    mArrow->setScaleY(1);
    mArrow->setPosition(ax, 0);
    mBox->setPosition(0, ARROW_HEIGHT);
  } else {
    setPosition(x, o.y - ARROW_HEIGHT - h);
    mArrow->setScaleY(-1);
    mArrow->setPosition(ax, h + ARROW_HEIGHT);
    mBox->setPosition(0, 0);
  }
  // Reads the box's y, so it must come after the branch above has set it.
  if (mContent) placeAt(*mContent, this, PADDING, mBox->y() + PADDING);
  setActualSize(w, h + ARROW_HEIGHT);
}

}  // namespace uikit
