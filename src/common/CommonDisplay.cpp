/*
 * Defines the storage behind the display globals: the engine pointer, null until set and not owned
 * here, and two shared asset stores that start empty.
 */
#include "common/CommonDisplay.h"

namespace poker {

namespace {
display::DisplayEngine*& engineSlot() {
  static display::DisplayEngine* engine = nullptr;
  return engine;
}
}  // namespace

std::shared_ptr<display::AssetManager> CommonDisplay::mainAssets;
std::shared_ptr<display::AssetManager> CommonDisplay::skinAssets;

void CommonDisplay::setDisplayEngine(display::DisplayEngine* engine) {
  engineSlot() = engine;
}
display::DisplayEngine* CommonDisplay::displayEngine() {
  return engineSlot();
}

}  // namespace poker
