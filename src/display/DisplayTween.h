#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "display/DisplayObject.h"
#include "tween/Tween.h"

namespace display {

// Tweens of display objects: the tween holds the object's weak reference, so
// an object that goes away ends its tweens silently.
//   DisplayTween::create(card, 0.3, tween::Ease::quartOut)
//       ->to(DisplayTween::get(*card, Property::X), DisplayTween::set(*card, Property::X), 100);
class DisplayTween {
 public:
  enum class Property { X, Y, SCALE_X, SCALE_Y, SCALE, ROTATION, ALPHA, PIVOT_X, PIVOT_Y };

  static std::shared_ptr<tween::Tween> create(const std::shared_ptr<DisplayObject>& object, double duration,
                                              tween::EaseFn ease = tween::Ease::linear);
  // Adds `property` going to `target` to the tween.
  static std::shared_ptr<tween::Tween> to(const std::shared_ptr<tween::Tween>& tween, DisplayObject& object,
                                          Property property, double target);
  [[nodiscard]] static tween::Tween::Getter get(DisplayObject& object, Property property);
  [[nodiscard]] static tween::Tween::Setter set(DisplayObject& object, Property property);

  // The tweens made, as a script's dump lists them: off (nothing kept) unless
  // a script driver runs; at most MAX_MADE are kept between two takes.
  struct Made {
    std::string type, name;
    double seconds = 0;
  };
  static constexpr std::size_t MAX_MADE = 20000;
  static void keepMade(bool on);
  // What was made since the last take, oldest first.
  [[nodiscard]] static std::vector<Made> takeMade();
};

}  // namespace display
