#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/AssetManager.h"
#include "display/DisplayObject.h"
#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/Painter.h"
#include "display/TextField.h"

namespace display {
class DisplayEngine;
}

namespace poker {

// The display side of Common: the display globals and the helpers that need
// the display tree (Common itself stays free of SDL for the engine).
class CommonDisplay {
 public:
  // The display surface and its stage; set once by the start-up.
  static void setDisplayEngine(display::DisplayEngine* engine);
  [[nodiscard]] static display::DisplayEngine* displayEngine();
  // The two asset stores of the start-up (embedded atlases; skin folder).
  static std::shared_ptr<display::AssetManager> mainAssets;
  static std::shared_ptr<display::AssetManager> skinAssets;

  // The outline drawn around labels by default: a black glow, alpha 1,
  // blur 2 x 2, strength 128.
  [[nodiscard]] static const std::shared_ptr<display::GlowFilter>& sharedOutline();

  // display::setAnchor.
  static void setPivot(display::DisplayObject* object, double anchorX = 0.5, double anchorY = 0.5);

  // A bold label that sizes itself to its text. With isOutline the given
  // filter, or the shared outline when none is given, is drawn around it.
  [[nodiscard]] static std::shared_ptr<display::TextField> createTextField(
      double size = 25, std::uint32_t color = 0xFFFFFF, const std::string& font = display::FontRegistry::BOLD,
      bool isOutline = true, std::shared_ptr<display::Filter> filter = nullptr);

  // A picture of the display from the top of the design area down to the
  // bottom of the object's bounds, 320 design units wide, at content scale
  // (the whole display is drawn afresh). nullptr without a display engine.
  [[nodiscard]] static display::SurfacePtr createScreenShot(display::DisplayObject& object);
};

}  // namespace poker
