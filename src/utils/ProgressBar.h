#pragma once

#include <memory>

#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"

namespace poker {

// The loading bar: a translucent rounded grey ground with a cyan bar inset
// in it that grows from its left edge as `ratio` goes from 0 to 1.
class ProgressBar : public display::Sprite {
 public:
  ProgressBar(double width, double height);

  [[nodiscard]] double ratio() const;
  // Clamped to [0, 1].
  void setRatio(double value);

  [[nodiscard]] const std::shared_ptr<display::Quad>& bar() const { return mBar; }
  [[nodiscard]] const std::shared_ptr<display::Image>& background() const { return mBackground; }

 private:
  std::shared_ptr<display::Image> mBackground;
  std::shared_ptr<display::Quad> mBar;
};

}  // namespace poker
