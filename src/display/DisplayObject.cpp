/*
 * Holds a tree node's placement and look, maps points and boxes between nodes, and carries events
 * up the tree. Setters that affect drawing stamp a fresh revision up the raw parent pointers only
 * when the value really changed, so comparing one number tells whether a subtree must be redrawn.
 * The matrix is built from position, pivot, scale and rotation on demand, with nothing cached, and
 * bounds and sizes are derived from it.
 */
#include "display/DisplayObject.h"

#include <vector>

#include "display/DisplayObjectContainer.h"
#include "display/Filter.h"
#include "display/Stage.h"

namespace display {

namespace {
// One counter serves all objects, so two changes never share a number. The increment has no lock,
// which ties creating and changing objects to one thread.
std::uint64_t nextRevision() {
  static std::uint64_t revision = 0;
  return ++revision;
}
}  // namespace

DisplayObject::DisplayObject() : mRevision(nextRevision()) {}
DisplayObject::~DisplayObject() = default;

void DisplayObject::markContentChanged() {
  const std::uint64_t r = nextRevision();
  for (DisplayObject* o = this; o; o = o->mParent)
    o->mRevision = r;
}

// The object's own revision stays put, because its picture in its own space is the same and only
// its ancestors' pictures differ. A root has no parent to stamp, so it stamps itself.
void DisplayObject::markTransformChanged() {
  if (mParent) {
    mParent->markContentChanged();
  } else {
    markContentChanged();
  }
}

void DisplayObject::setX(double v) {
  if (assignChanged(mX, v)) markTransformChanged();
}
void DisplayObject::setY(double v) {
  if (assignChanged(mY, v)) markTransformChanged();
}
void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}
void DisplayObject::setPivotX(double v) {
  if (assignChanged(mPivotX, v)) markTransformChanged();
}
void DisplayObject::setPivotY(double v) {
  if (assignChanged(mPivotY, v)) markTransformChanged();
}
void DisplayObject::setScaleX(double v) {
  if (assignChanged(mScaleX, v)) markTransformChanged();
}
void DisplayObject::setScaleY(double v) {
  if (assignChanged(mScaleY, v)) markTransformChanged();
}
void DisplayObject::setScale(double v) {
  setScaleX(v);
  setScaleY(v);
}
void DisplayObject::setRotation(double v) {
  if (assignChanged(mRotation, v)) markTransformChanged();
}
void DisplayObject::setAlpha(double v) {
  // Clamped before the comparison: 1.5 set on an opaque object becomes 1, equals the stored value
  // and causes no redraw.
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (assignChanged(mAlpha, v)) markTransformChanged();
}
void DisplayObject::setVisible(bool v) {
  if (assignChanged(mVisible, v)) markTransformChanged();
}

// Affects hit tests, not pixels, so no revision is stamped.
void DisplayObject::setTouchable(bool v) {
  mTouchable = v;
}

void DisplayObject::setFilter(std::shared_ptr<Filter> filter) {
  if (assignChanged(mFilter, std::move(filter))) markTransformChanged();
}

double DisplayObject::width() const {
  return getBounds(mParent).width;
}
double DisplayObject::height() const {
  return getBounds(mParent).height;
}

void DisplayObject::setWidth(double w) {
  // Measured unscaled, so that a width set on an object scaled to 0 works.
  const double sx = mScaleX;
  // Written straight to the field so that the trial scale stamps no revision, and put back before
  // setScaleX() compares old with new. An unrotated object 50 units wide at scale 2, set to 200,
  // measures 50 here and ends at scale 4.
  mScaleX = 1;
  const double unscaled = width();
  mScaleX = sx;
  if (unscaled != 0) setScaleX(w / unscaled);
}

void DisplayObject::setHeight(double h) {
  const double sy = mScaleY;
  mScaleY = 1;
  const double unscaled = height();
  mScaleY = sy;
  if (unscaled != 0) setScaleY(h / unscaled);
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->mParent)
    o = o->mParent;
  return o;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->mParent)
    o = o->mParent;
  return o;
}

Stage* DisplayObject::stage() {
  return dynamic_cast<Stage*>(root());
}

void DisplayObject::removeFromParent() {
  if (mParent) mParent->removeChild(this);
}

Matrix DisplayObject::transformationMatrix() const {
  // Move the pivot to the origin, scale, rotate, then place at (x, y).
  Matrix m{mScaleX, 0, 0, mScaleY, -mPivotX * mScaleX, -mPivotY * mScaleY};
  if (mRotation != 0) m = m.then(Matrix::rotation(mRotation));
  // Added last, so the position is neither scaled nor rotated. With pivot 10, scale 2 and x 100,
  // tx is -20 + 100 = 80, and the pivot lands at 10 * 2 + 80 = 100.
  m.tx += mX;
  m.ty += mY;
  return m;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
  if (targetSpace == this) return {};
  if (targetSpace == mParent && mParent) return transformationMatrix();
  Matrix toRoot;
  for (const DisplayObject* o = this; o; o = o->mParent) {
    // Tested before the multiplication, so a target ancestor's own transform stays out of the
    // result.
    if (o == targetSpace) return toRoot;
    toRoot = toRoot.then(o->transformationMatrix());
  }
  // toRoot now maps into the root's parent space, i.e. the root's own
  // transform included; do the same for the target and undo it.
  if (!targetSpace) return toRoot;
  Matrix targetToRoot;
  for (const DisplayObject* o = targetSpace; o; o = o->mParent)
    targetToRoot = targetToRoot.then(o->transformationMatrix());
  return toRoot.then(targetToRoot.inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return getTransformationMatrix(targetSpace).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const {
  return getTransformationMatrix(nullptr).transform(local);
}
Point DisplayObject::globalToLocal(Point global) const {
  return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!mVisible || !mTouchable) return nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
  setTarget(event, this);
  if (!event.bubbles()) {
    auto keep = weak_from_this().lock();
    invokeListeners(event);
    return;
  }
  std::vector<std::shared_ptr<DisplayObject>> keep;
  // The route is fixed before the first listener runs, so a listener that moves or removes an
  // object does not change who hears the event.
  std::vector<DisplayObject*> path;
  for (DisplayObject* o = this; o; o = o->mParent) {
    path.push_back(o);
    if (auto s = o->weak_from_this().lock()) keep.push_back(std::move(s));
  }
  for (DisplayObject* o : path) {
    o->invokeListeners(event);
    if (event.isPropagationStopped()) break;
  }
}

void DisplayObject::dispose() {
  removeAllEventListeners();
}

void DisplayObject::render(Painter&, const RenderState&) {}

}  // namespace display
