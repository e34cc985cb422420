#include "common/CommonDisplay.h"

#include <cmath>

#include "common/MultipleScreenSizeHelper.h"
#include "display/Anchor.h"
#include "display/ContentScale.h"
#include "display/DisplayEngine.h"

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

const std::shared_ptr<display::GlowFilter>& CommonDisplay::sharedOutline() {
  static const auto outline = std::make_shared<display::GlowFilter>(0x000000, 1.0, 2.0, 2.0, 128.0, 1.0);
  return outline;
}

void CommonDisplay::setPivot(display::DisplayObject* object, double anchorX, double anchorY) {
  display::setAnchor(object, anchorX, anchorY);
}

std::shared_ptr<display::TextField> CommonDisplay::createTextField(double size, std::uint32_t color,
                                                                   const std::string& font, bool isOutline,
                                                                   std::shared_ptr<display::Filter> filter) {
  auto t = std::make_shared<display::TextField>(0, 0, "", font, size, color);
  t->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  t->setBold(true);
  if (isOutline) t->setFilter(filter ? std::move(filter) : sharedOutline());
  return t;
}

display::SurfacePtr CommonDisplay::createScreenShot(display::DisplayObject& object) {
  display::DisplayEngine* engine = displayEngine();
  if (!engine) return nullptr;
  display::Stage& stage = engine->stage();
  display::Rectangle b = object.getBounds(&stage);
  b.x = 0;
  b.width = MultipleScreenSizeHelper::DESIGN_WIDTH;
  const double scale = display::contentScaleFactor();
  const int w = static_cast<int>(std::lround(b.width * scale));
  const int h = static_cast<int>(std::lround((b.height + b.y) * scale));
  const std::uint32_t bg = stage.color();
  return engine->painter().renderToSurface(stage, display::Matrix::scaling(scale, scale), w, h, &bg);
}

}  // namespace poker
