#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "display/EventDispatcher.h"
#include "display/Matrix.h"
#include "display/Point.h"
#include "display/Rectangle.h"

namespace display {

class DisplayObjectContainer;
class Filter;
class Painter;
class Stage;

// What a parent passes down while drawing: the transform from the object's
// space to pixels, the accumulated opacity and the colour multiplier.
struct RenderState {
  Matrix matrix;
  double alpha = 1;
  double tintR = 1, tintG = 1, tintB = 1;
};

// The base of everything in the display tree. Owned by its parent through a
// shared_ptr; the parent pointer is a raw back-pointer. Every change bumps a
// revision up the parent chain, so a stage knows when it must redraw.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  [[nodiscard]] double x() const { return mX; }
  [[nodiscard]] double y() const { return mY; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  [[nodiscard]] double pivotX() const { return mPivotX; }
  [[nodiscard]] double pivotY() const { return mPivotY; }
  void setPivotX(double v);
  void setPivotY(double v);
  [[nodiscard]] double scaleX() const { return mScaleX; }
  [[nodiscard]] double scaleY() const { return mScaleY; }
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double v);
  // Radians, clockwise on screen (y grows downwards).
  [[nodiscard]] double rotation() const { return mRotation; }
  void setRotation(double radians);
  [[nodiscard]] double alpha() const { return mAlpha; }
  void setAlpha(double v);
  [[nodiscard]] bool visible() const { return mVisible; }
  void setVisible(bool v);
  [[nodiscard]] bool touchable() const { return mTouchable; }
  void setTouchable(bool v);
  [[nodiscard]] const std::string& name() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }
  [[nodiscard]] const std::shared_ptr<Filter>& filter() const { return mFilter; }
  void setFilter(std::shared_ptr<Filter> filter);

  // Size of the bounds in the parent's space; setting it changes the scale.
  [[nodiscard]] double width() const;
  [[nodiscard]] double height() const;
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  [[nodiscard]] DisplayObjectContainer* parent() const { return mParent; }
  // The topmost ancestor (this object when it has no parent).
  [[nodiscard]] DisplayObject* root();
  [[nodiscard]] const DisplayObject* root() const;
  // The stage this object is on, or nullptr.
  [[nodiscard]] Stage* stage();
  void removeFromParent();

  // The transform from this object's space to its parent's.
  [[nodiscard]] Matrix transformationMatrix() const;
  // From this object's space to targetSpace's (to the root's when nullptr).
  [[nodiscard]] Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
  // The bounding box of this object (and its children) in targetSpace.
  [[nodiscard]] virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
  [[nodiscard]] Point localToGlobal(Point local) const;
  [[nodiscard]] Point globalToLocal(Point global) const;

  // The frontmost touchable object under a point given in this object's
  // space, or nullptr. Invisible or untouchable objects and their children
  // are never hit.
  [[nodiscard]] virtual DisplayObject* hitTest(Point local);
  // Over this object (or a child of it) the mouse pointer is a hand: it can
  // be pressed.
  [[nodiscard]] virtual bool showsHandCursor() const { return false; }

  // Delivers the event to this object and, when it bubbles, to every ancestor
  // until one stops it. Every object on the path is kept alive meanwhile.
  void dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEventWith;

  // A weak reference for tweens and timers that must not keep or outlive it.
  [[nodiscard]] std::weak_ptr<DisplayObject> weakSelf() { return weak_from_this(); }

  // Drops listeners (and in containers the children's too).
  virtual void dispose();

  // For dumps of the tree: "Sprite", "Image", "Quad", "TextField"...
  [[nodiscard]] virtual std::string typeName() const { return "DisplayObject"; }
  // The revision of what this object and its children look like, excluding
  // its own transform and opacity.
  [[nodiscard]] std::uint64_t revision() const { return mRevision; }
  // Draws this object (not its filter: the painter applies that).
  virtual void render(Painter& painter, const RenderState& state);
  // The area this object draws in its own space, for leaves.
  [[nodiscard]] virtual Rectangle localBounds() const { return {}; }

 protected:
  // Call when what this object draws changed.
  void markContentChanged();
  // Call when where or how opaquely it is drawn changed.
  void markTransformChanged();
  // For setters: stores value in field and says whether that changed it.
  template <typename T, typename V>
  static bool assignChanged(T& field, V&& value) {
    if (field == value) return false;
    field = std::forward<V>(value);
    return true;
  }

 private:
  friend class DisplayObjectContainer;
  void setParent(DisplayObjectContainer* parent) { mParent = parent; }

  double mX = 0, mY = 0, mPivotX = 0, mPivotY = 0, mScaleX = 1, mScaleY = 1, mRotation = 0, mAlpha = 1;
  bool mVisible = true;
  bool mTouchable = true;
  std::string mName;
  std::shared_ptr<Filter> mFilter;
  DisplayObjectContainer* mParent = nullptr;
  std::uint64_t mRevision = 0;
};

}  // namespace display
