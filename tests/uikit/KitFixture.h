#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessHarness.h"
#include "tween/Juggler.h"
#include "uikit/Control.h"
#include "uikit/Theme.h"

// A headless stage of 320 units across 640 x 960 pixels (content scale 2)
// with the kit's light theme.
class KitFixture : public ::testing::Test {
 protected:
  void SetUp() override { make(640, 960); }
  void TearDown() override {
    tween::Juggler::main().clear();
    harness.reset();
  }
  void make(int w, int h) {
    harness.reset();
    harness = std::make_unique<testsupport::HeadlessHarness>(w, h, 320);
  }
  display::Stage& stage() { return harness->stage(); }
  // Adds to the stage and lays out.
  template <class T>
  std::shared_ptr<T> put(std::shared_ptr<T> object, double x = 0, double y = 0) {
    object->setPosition(x, y);
    stage().addChild(object);
    harness->step();
    return object;
  }
  // Centre of an object on the stage.
  display::Point centre(const display::DisplayObject& o) {
    const display::Rectangle b = o.getBounds(&stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  void tapOn(const display::DisplayObject& o) {
    const display::Point c = centre(o);
    harness->tap(c.x, c.y);
  }
  // Records the events of the given types a dispatcher sends, in order.
  static void record(display::EventDispatcher& d, std::vector<std::string>& log,
                     std::initializer_list<const char*> types) {
    for (const char* t : types)
      d.addEventListener(t, [&log, t](display::Event&) { log.emplace_back(t); });
  }

  std::shared_ptr<const uikit::Theme> theme = uikit::Theme::light();
  std::unique_ptr<testsupport::HeadlessHarness> harness;
};
