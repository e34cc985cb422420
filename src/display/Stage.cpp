#include "display/Stage.h"

#include "platform/Cursor.h"

namespace display {

void Stage::setStageSize(double width, double height) {
  if (width == mStageWidth && height == mStageHeight) return;
  mStageWidth = width;
  mStageHeight = height;
  markContentChanged();
}

void Stage::setColor(std::uint32_t rgb) {
  if (assignChanged(mColor, rgb)) markContentChanged();
}

DisplayObject* Stage::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
  return this;
}

void Stage::updatePointer(double x, double y) {
  bool hand = false;
  for (const DisplayObject* o = hitTest(Point{x, y}); o && !hand; o = o->parent())
    hand = o->showsHandCursor();
  platform::Cursor::setHand(hand);
}

void Stage::processTouch(int id, TouchPhase phase, double x, double y) {
  // The mouse pointer follows what it is over, so it turns back to an arrow
  // once it leaves a button; during a press it keeps its shape.
  if (id == 0 && phase != TouchPhase::MOVED) updatePointer(x, y);
  Touch t;
  t.id = id;
  t.phase = phase;
  t.globalX = x;
  t.globalY = y;
  std::shared_ptr<DisplayObject> target;
  if (phase == TouchPhase::BEGAN || phase == TouchPhase::HOVER) {
    DisplayObject* hit = hitTest(Point{x, y});
    if (!hit) return;
    target = hit->weakSelf().lock();
    if (phase == TouchPhase::BEGAN) mTouches[id] = Tracked{target, x, y};
    t.previousGlobalX = x;
    t.previousGlobalY = y;
    t.target = hit;
    if (!target) {
      // An object not owned by a shared_ptr still hears its touch.
      TouchEvent e(t);
      hit->dispatchEvent(e);
      return;
    }
  } else {
    auto it = mTouches.find(id);
    if (it == mTouches.end()) return;
    target = it->second.target.lock();
    t.previousGlobalX = it->second.x;
    t.previousGlobalY = it->second.y;
    it->second.x = x;
    it->second.y = y;
    if (phase == TouchPhase::ENDED) mTouches.erase(it);
    // A target removed from this stage meanwhile hears no more of it.
    if (!target || target->stage() != this) return;
    t.target = target.get();
  }
  TouchEvent e(t);
  target->dispatchEvent(e);
}

void Stage::cancelTouches() {
  mTouches.clear();
}

}  // namespace display
