#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>

#include "display/DisplayEngine.h"
#include "display/Quad.h"
#include "platform/Window.h"
#include "support/InChild.h"
#include "support/VirtualDisplay.h"
#if POKER_TEST_X11
#include "support/FakeWindowManager.h"
#endif

using platform::WindowSize;

// The default 640 x 1136 window is scaled down to the usable area of the
// screen, keeping its shape; it is never made larger.
TEST(WindowFit, TheDefaultSizeFitsTheScreenKeepingItsShape) {
  struct Case {
    WindowSize usable;
    WindowSize expected;
  };
  const Case cases[] = {
      {{1366, 728}, {410, 728}},    // a 1366 x 768 screen less a 40-pixel panel
      {{1280, 984}, {554, 984}},    // 1280 x 1024
      {{1920, 1040}, {585, 1040}},  // 1920 x 1080
      {{2560, 1400}, {640, 1136}},  // room enough: as asked
      {{400, 1000}, {400, 710}},    // narrow: the width decides
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
    const WindowSize got = platform::fitWindowSize({640, 1136}, c.usable);
    EXPECT_EQ(got, c.expected) << got.width << "x" << got.height;
    EXPECT_NEAR(static_cast<double>(got.height) / got.width, 1136.0 / 640, 0.005);
  }
}

// SDL's dummy video driver has one 1024 x 768 display.
TEST(WindowFit, AWindowOpensWithinTheDisplay) {
  platform::WindowOptions o;
  o.renderer = platform::RendererChoice::SOFTWARE;
  o.fitToDisplay = true;
  std::string error;
  auto window = platform::Window::create(o, &error);
  if (!window) GTEST_SKIP() << error;
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(window->sdlWindow(), &w, &h);
  EXPECT_LE(h, usable.h);
  EXPECT_LE(w, usable.w);
  EXPECT_NEAR(static_cast<double>(h) / w, 1136.0 / 640, 0.01);
}

// Without focus the frames stop; a resize meanwhile is drawn at once.
TEST(WindowFit, AResizeWithoutFocusIsRedrawn) {
  platform::WindowOptions o;
  o.width = 160;
  o.height = 240;
  o.renderer = platform::RendererChoice::SOFTWARE;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error);
  if (!engine) GTEST_SKIP() << error;
  engine->stage().addChild(std::make_shared<display::Quad>(10, 10, 0xFF0000));
  engine->frame(0.03);
  engine->stop();
  const auto drawn = engine->framesDrawn();
  platform::InputEvent resize;
  resize.type = platform::InputEvent::Type::RESIZE;
  resize.width = 200;
  resize.height = 300;
  engine->handle(resize);
  EXPECT_EQ(engine->framesDrawn(), drawn + 1);
  engine->frame(0.03);  // still stopped: frames draw nothing
  EXPECT_EQ(engine->framesDrawn(), drawn + 1);
}

#if POKER_TEST_X11
// Under a window manager with a 20-pixel title bar and thin edges, the default
// window and its frame fit the screen: 1366 x 768, as on a common laptop.
TEST(WindowFit, TheDefaultWindowFitsTheScreenWithItsFrame) {
  const std::string xvfb = testsupport::findOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
  testsupport::VirtualDisplay x(xvfb, "1366x768x24");
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const std::string got = testsupport::runInChild([&]() -> std::string {
    testsupport::FakeWindowManager wm(x.display(), {1, 1, 20, 5});
    if (!wm.running()) return "no window manager";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", x.display().c_str(), 1);
    platform::WindowOptions o;
    o.renderer = platform::RendererChoice::SOFTWARE;
    o.fitToDisplay = true;
    std::string error;
    auto window = platform::Window::create(o, &error);
    if (!window) return "no window: " + error;
    int w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    SDL_GetWindowBordersSize(window->sdlWindow(), &top, &left, &bottom, &right);
    return std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(top) + " " + std::to_string(bottom);
  });
  int w = 0, h = 0, top = 0, bottom = 0;
  ASSERT_EQ(std::sscanf(got.c_str(), "%d %d %d %d", &w, &h, &top, &bottom), 4) << got;
  EXPECT_EQ(top, 20);
  EXPECT_EQ(bottom, 5);
  EXPECT_LE(h + top + bottom, 768) << w << "x" << h << " runs past the screen's bottom";
  EXPECT_GE(h + top + bottom, 760) << "no smaller than it needs to be";
  EXPECT_NEAR(static_cast<double>(h) / w, 1136.0 / 640, 0.01);
}
#endif
