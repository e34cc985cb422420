#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "display/DisplayEngine.h"
#include "display/ScriptDriver.h"

namespace testsupport {

// A headless display engine for tests: software renderer on an off-screen
// surface, virtual clock, a stage of `designWidth` units across the surface.
// Touches and waits go through the same paths as the script driver's.
class HeadlessHarness {
 public:
  explicit HeadlessHarness(int pixelWidth = 640, int pixelHeight = 960, double designWidth = 320);
  ~HeadlessHarness();

  [[nodiscard]] display::DisplayEngine& engine() { return *mEngine; }
  [[nodiscard]] display::Stage& stage() { return mEngine->stage(); }

  // Points in design units.
  void tap(double x, double y);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void hover(double x, double y);
  void key(const std::string& name);
  // Taps the centre of the object's bounds on the stage.
  void tapOn(const display::DisplayObject& object);
  // The first object named `name` below `root` (the stage when nullptr),
  // depth first in drawing order; nullptr when there is none.
  [[nodiscard]] display::DisplayObject* find(const std::string& name, display::DisplayObject* root = nullptr);
  // Runs frames for `seconds` of virtual time.
  void wait(double seconds);
  void step(int frames = 1) { mEngine->stepFrames(frames); }

  // Runs script text against this harness.
  display::ScriptDriver::Result runScript(const std::string& text);

  // The stage drawn afresh; the pixel at (x, y) of the surface.
  [[nodiscard]] display::SurfacePtr capture() { return mEngine->capture(); }
  [[nodiscard]] static SDL_Color pixel(SDL_Surface* surface, int x, int y);
  [[nodiscard]] nlohmann::json dump() { return mEngine->dumpTree(); }

 private:
  void line(const std::string& text);
  std::unique_ptr<display::DisplayEngine> mEngine;
};

}  // namespace testsupport
