/*
 * Drives a display engine without a window for tests. The constructor creates the engine and sizes
 * its stage; the touch, key and wait methods then each build one text command and pass it to line,
 * which runs it through a script driver on that engine. A failed command becomes an exception, so
 * a test stops at the step that broke.
 */
#include "support/HeadlessHarness.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "display/ContentScale.h"

namespace testsupport {

HeadlessHarness::HeadlessHarness(int pixelWidth, int pixelHeight, double designWidth) {
  platform::WindowOptions o;
  o.headless = true;
  o.width = pixelWidth;
  o.height = pixelHeight;
  std::string error;
  mEngine = display::DisplayEngine::create(o, &error);
  if (!mEngine) throw std::runtime_error("headless engine: " + error);
  // Pixels per design unit. With the default 640 x 960 surface and width 320 the scale is 2, and
  // the stage becomes 320 x 480 units.
  const double scale = pixelWidth / designWidth;
  display::setContentScaleFactor(scale);
  mEngine->stage().setStageSize(designWidth, pixelHeight / scale);
}

HeadlessHarness::~HeadlessHarness() = default;

void HeadlessHarness::line(const std::string& text) {
  bool quit = false;
  // A new driver serves each command, so what lasts between commands lives in the engine. The quit
  // flag is required by execute but not used here.
  if (auto error = display::ScriptDriver(*mEngine).execute(text, quit)) throw std::runtime_error(*error);
}

void HeadlessHarness::tap(double x, double y) {
  line("tap " + std::to_string(x) + " " + std::to_string(y));
}
void HeadlessHarness::press(double x, double y) {
  line("press " + std::to_string(x) + " " + std::to_string(y));
}
void HeadlessHarness::move(double x, double y) {
  line("move " + std::to_string(x) + " " + std::to_string(y));
}
void HeadlessHarness::release(double x, double y) {
  line("release " + std::to_string(x) + " " + std::to_string(y));
}
void HeadlessHarness::hover(double x, double y) {
  line("hover " + std::to_string(x) + " " + std::to_string(y));
}
void HeadlessHarness::tapOn(const display::DisplayObject& object) {
  // Bounds are taken in the stage's coordinates, the ones tap expects, however deeply the object
  // is nested.
  const display::Rectangle b = object.getBounds(&stage());
  tap(b.x + b.width / 2, b.y + b.height / 2);
}

display::DisplayObject* HeadlessHarness::find(const std::string& name, display::DisplayObject* root) {
  if (!root) root = &stage();
  // The root itself is tested before its children, so a parent wins over a descendant of the same
  // name.
  if (root->name() == name) return root;
  if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(root)) {
    for (const auto& child : c->children()) {
      if (auto* hit = find(name, child.get())) return hit;
    }
  }
  return nullptr;
}

void HeadlessHarness::key(const std::string& name) {
  line("key " + name);
}
void HeadlessHarness::wait(double seconds) {
  line("wait " + std::to_string(seconds));
}

display::ScriptDriver::Result HeadlessHarness::runScript(const std::string& text) {
  std::istringstream in(text);
  return display::ScriptDriver(*mEngine).run(in, "script");
}

SDL_Color HeadlessHarness::pixel(SDL_Surface* s, int x, int y) {
  // A null surface or a point outside it gives transparent black instead of a read out of bounds.
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
  Uint32 v = 0;
  SDL_LockSurface(s);
  // Rows are stepped by pitch, not width, because they may be padded.
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  // Copies just the bytes one pixel has; v starts at 0, so narrower formats leave the rest clear.
  std::memcpy(&v, p, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  SDL_Color c;
  SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace testsupport
