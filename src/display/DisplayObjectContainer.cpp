/*
 * Keeps an ordered list of shared children and extends bounds, hit tests, drawing and disposal to
 * them. List order is depth: index 0 is drawn first and the last child is in front, so hit tests
 * walk backwards. Adding links the child before its events go out, while removing sends the events
 * first and unlinks afterwards, so in both cases they can bubble through this container. Listeners
 * run in the middle of these changes, so the list must be looked at again after each dispatch.
 */
#include "display/DisplayObjectContainer.h"

#include <algorithm>

#include "display/Painter.h"
#include "display/Stage.h"

namespace display {

namespace {
void broadcast(DisplayObject* object, const char* type) {
  Event e(type);
  object->dispatchEvent(e);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(object)) {
    const auto children = c->children();  // listeners may change the list
    for (const auto& child : children)
      broadcast(child.get(), type);
  }
}
}  // namespace

// Children may outlive the container through other shared pointers, so their raw back-pointers are
// cleared. No events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : mChildren)
    c->setParent(nullptr);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChild(Ptr child) {
  return addChildAt(std::move(child), mChildren.size());
}

DisplayObjectContainer::Ptr DisplayObjectContainer::addChildAt(Ptr child, std::size_t index) {
  // A refused child is returned as well, so the return value does not tell whether it was added.
  if (!child || child.get() == this) return child;
  // Never let an object become its own ancestor.
  if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
      asContainer && asContainer->contains(this))
    return child;
  // A child already here is only reordered, without added or removed events. The list holds at
  // least this child, so size() - 1 cannot wrap around.
  if (child->parent() == this) {
    setChildIndex(child.get(), std::min(index, mChildren.size() - 1));
    return child;
  }
  if (child->parent()) child->parent()->removeChild(child.get());
  // Clamped after leaving the old parent, because listeners of that removal may have changed this
  // list.
  index = std::min(index, mChildren.size());
  mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->setParent(this);
  markContentChanged();
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  if (stage()) broadcast(child.get(), Event::ADDED_TO_STAGE);
  return child;
}

// Only announces the removal; removeChildAt() unlinks the child afterwards. The parent link must
// still stand here for the event to reach the ancestors.
void DisplayObjectContainer::detach(DisplayObject* child) {
  Event removed(Event::REMOVED, true);
  child->dispatchEvent(removed);
  if (stage()) broadcast(child, Event::REMOVED_FROM_STAGE);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(DisplayObject* child) {
  const int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(static_cast<std::size_t>(i));
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(std::size_t index) {
  if (index >= mChildren.size()) return nullptr;
  // This reference keeps the child alive through its listeners and the erase below.
  Ptr child = mChildren[index];
  detach(child.get());
  // The listeners may have moved it already.
  auto it = std::find(mChildren.begin(), mChildren.end(), child);
  if (it != mChildren.end()) {
    mChildren.erase(it);
    child->setParent(nullptr);
    markContentChanged();
  }
  return child;
}

void DisplayObjectContainer::removeChildren() {
  while (!mChildren.empty())
    removeChildAt(mChildren.size() - 1);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(std::size_t index) const {
  return index < mChildren.size() ? mChildren[index] : nullptr;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : mChildren) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < mChildren.size(); ++i) {
    if (mChildren[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
  const int old = getChildIndex(child);
  if (old < 0) return;
  Ptr keep = mChildren[static_cast<std::size_t>(old)];
  mChildren.erase(mChildren.begin() + old);
  // The index counts positions after the erase: moving A to 2 in A, B, C leaves B, C, then inserts
  // A at the end.
  index = std::min(index, mChildren.size());
  mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(index), keep);
  markContentChanged();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  const int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) return;
  std::swap(mChildren[static_cast<std::size_t>(ia)], mChildren[static_cast<std::size_t>(ib)]);
  markContentChanged();
}

// Climbs from the object instead of searching the subtree, so the cost is its depth. A container
// contains itself, which addChildAt() relies on to refuse cycles.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

void DisplayObjectContainer::setClipRect(std::optional<Rectangle> rect) {
  mClipRect = rect;
  markContentChanged();
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
  // The clip is given in this container's space, so the children are joined and cut there before
  // the result is transformed. Children spanning x 0 to 60 under a clip from 20 to 70 give l = 20,
  // rr = 60 and a width of 40. Without an overlap, the result is an empty box at the clip's
  // corner.
  if (mClipRect) {
    Rectangle r;
    bool any = false;
    for (const auto& c : mChildren) {
      const Rectangle b = c->getBounds(this);
      r = any ? r.united(b) : b;
      any = true;
    }
    const Rectangle& k = *mClipRect;
    const double l = std::max(r.x, k.x), t = std::max(r.y, k.y);
    const double rr = std::min(r.right(), k.right()), bb = std::min(r.bottom(), k.bottom());
    const Rectangle cut = any && rr > l && bb > t ? Rectangle{l, t, rr - l, bb - t} : Rectangle{k.x, k.y, 0, 0};
    return getTransformationMatrix(targetSpace).transformRect(cut);
  }
  if (mChildren.empty()) {
    const Point p = getTransformationMatrix(targetSpace).transform(0, 0);
    return {p.x, p.y, 0, 0};
  }
  // Each child is measured directly in the target space, because boxing them here first and then
  // rotating that box could give a larger one. Hidden children are not skipped.
  Rectangle r = mChildren.front()->getBounds(targetSpace);
  for (std::size_t i = 1; i < mChildren.size(); ++i)
    r = r.united(mChildren[i]->getBounds(targetSpace));
  return r;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  if (mClipRect && !mClipRect->contains(local)) return nullptr;
  for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it) {
    DisplayObject* child = it->get();
    // Takes the point from this container's space into the child's, as the child's hitTest()
    // expects.
    const Point p = child->transformationMatrix().inverted().transform(local);
    if (DisplayObject* hit = child->hitTest(p)) return mTouchGroup ? this : hit;
  }
  return nullptr;
}

// Children keep their place in the list and get no removed events.
void DisplayObjectContainer::dispose() {
  for (auto& c : mChildren)
    c->dispose();
  DisplayObject::dispose();
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
  // The clip is passed on in pixels and must be popped after the last child, or it would also cut
  // whatever is drawn next.
  if (mClipRect) painter.pushClip(state.matrix.transformRect(*mClipRect));
  for (const auto& c : mChildren)
    painter.renderObject(*c, state);
  if (mClipRect) painter.popClip();
}

}  // namespace display
