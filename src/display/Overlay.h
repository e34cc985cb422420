#pragma once

#include <string>
#include <vector>

#include "platform/InputEvent.h"

namespace display {

class DisplayObject;

// Something drawn over the whole surface after the stage, outside the display
// tree (the developer console). It sees every input event before the stage
// and may take it, so the stage has one key receiver at a time.
class Overlay {
 public:
  virtual ~Overlay() = default;
  // The object drawn after the stage, in surface pixels (its own transform
  // places it); nullptr while nothing is shown.
  [[nodiscard]] virtual DisplayObject* overlayObject() = 0;
  // True when the event was taken (the stage does not see it).
  virtual bool takeInput(const platform::InputEvent& event) = 0;
  // The text lines it shows, for dumps.
  [[nodiscard]] virtual std::vector<std::string> overlayLines() const = 0;
};

}  // namespace display
