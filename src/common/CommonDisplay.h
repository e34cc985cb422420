#pragma once

#include <memory>

#include "display/AssetManager.h"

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
};

}  // namespace poker
