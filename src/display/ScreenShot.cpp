/*
 * Renders the stage afresh into a surface that ends at one object's bottom edge, over the stage's
 * own colour.
 */
#include "display/ScreenShot.h"

#include <cmath>

#include "display/ContentScale.h"
#include "display/DisplayEngine.h"

namespace display {

SurfacePtr shotFromTop(DisplayEngine& engine, const DisplayObject& object, double width) {
  Stage& stage = engine.stage();
  const Rectangle b = object.getBounds(&stage);
  const double scale = contentScaleFactor();
  const int w = static_cast<int>(std::lround(width * scale));
  // y 100 plus height 50 at scale 2 gives 300 pixels.
  const int h = static_cast<int>(std::lround((b.height + b.y) * scale));
  const std::uint32_t bg = stage.color();
  return engine.painter().renderToSurface(stage, Matrix::scaling(scale, scale), w, h, &bg);
}

}  // namespace display
