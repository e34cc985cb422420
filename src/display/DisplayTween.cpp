/*
 * Builds tweens over display objects by pairing a getter with a setter for the chosen property,
 * and can log what was made until it is taken. The tween gets the object as a weak reference,
 * while getters and setters capture a raw pointer, so they may be called only while the object
 * lives.
 */
#include "display/DisplayTween.h"

#include <utility>

namespace display {

namespace {

struct MadeLog {
  bool on = false;
  std::vector<DisplayTween::Made> made;
};

MadeLog& madeLog() {
  static MadeLog log;
  return log;
}

}  // namespace

void DisplayTween::keepMade(bool on) {
  madeLog().on = on;
  // Turning it off drops records not yet taken; turning it on again while on keeps them.
  if (!on) madeLog().made.clear();
}

std::vector<DisplayTween::Made> DisplayTween::takeMade() {
  // Leaves an empty list but does not touch `on`, so logging continues and the MAX_MADE count
  // restarts.
  return std::exchange(madeLog().made, {});
}

std::shared_ptr<tween::Tween> DisplayTween::create(const std::shared_ptr<DisplayObject>& object, double duration,
                                                   tween::EaseFn ease) {
  // A null object or a full log skips only the record; the tween is still made.
  if (MadeLog& log = madeLog(); log.on && object && log.made.size() < MAX_MADE)
    log.made.push_back({object->typeName(), object->name(), duration});
  return tween::Tween::create(std::weak_ptr<void>(std::static_pointer_cast<void>(object)), duration, ease);
}

std::shared_ptr<tween::Tween> DisplayTween::to(const std::shared_ptr<tween::Tween>& t, DisplayObject& object,
                                               Property property, double target) {
  // Pass the object given to create(): the tween's weak reference covers no other.
  return t->to(get(object, property), set(object, property), target);
}

tween::Tween::Getter DisplayTween::get(DisplayObject& object, Property p) {
  DisplayObject* o = &object;
  switch (p) {
    case Property::X:
      return [o] { return o->x(); };
    case Property::Y:
      return [o] { return o->y(); };
    // SCALE reads one axis: scaleX 2 with scaleY 3 reads as 2.
    case Property::SCALE_X:
    case Property::SCALE:
      return [o] { return o->scaleX(); };
    case Property::SCALE_Y:
      return [o] { return o->scaleY(); };
    case Property::ROTATION:
      return [o] { return o->rotation(); };
    case Property::ALPHA:
      return [o] { return o->alpha(); };
    case Property::PIVOT_X:
      return [o] { return o->pivotX(); };
    case Property::PIVOT_Y:
      return [o] { return o->pivotY(); };
  }
  // Reached only by a value outside the enum, which reads as 0.
  return [] { return 0.0; };
}

tween::Tween::Setter DisplayTween::set(DisplayObject& object, Property p) {
  DisplayObject* o = &object;
  switch (p) {
    case Property::X:
      return [o](double v) { o->setX(v); };
    case Property::Y:
      return [o](double v) { o->setY(v); };
    case Property::SCALE_X:
      return [o](double v) { o->setScaleX(v); };
    case Property::SCALE_Y:
      return [o](double v) { o->setScaleY(v); };
    case Property::SCALE:
      return [o](double v) { o->setScale(v); };
    case Property::ROTATION:
      return [o](double v) { o->setRotation(v); };
    case Property::ALPHA:
      return [o](double v) { o->setAlpha(v); };
    case Property::PIVOT_X:
      return [o](double v) { o->setPivotX(v); };
    case Property::PIVOT_Y:
      return [o](double v) { o->setPivotY(v); };
  }
  return [](double) {};
}

}  // namespace display
