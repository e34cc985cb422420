// Which renderer a game window gets on an X display: OpenGL ES 2 through EGL
// first (GLX, which makes a context only to probe the driver, never loaded),
// OpenGL through GLX where EGL cannot make one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/Window.h"
#include "support/InChild.h"
#include "support/VirtualDisplay.h"

namespace {

struct Opened {
  std::string renderer;
  bool glx = false;
};

// Opens a window in a child process (SDL's video starts afresh there) on
// `display`, with the environment variable `env` set when given.
Opened openWindow(const std::string& display, const char* env) {
  const std::string got = testsupport::runInChild([&] {
    while (SDL_WasInit(SDL_INIT_VIDEO))
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_RENDER_DRIVER");
    if (env) putenv(const_cast<char*>(env));
    platform::WindowOptions o;
    o.width = 64;
    o.height = 96;
    std::string error;
    auto window = platform::Window::create(o, &error);
    std::string line = window ? window->rendererName() : "none (" + error + ")";
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return line + (all.find("libGLX") != std::string::npos ? " glx" : " -");
  });
  const auto space = got.rfind(' ');
  return {got.substr(0, space), space != std::string::npos && got.substr(space + 1) == "glx"};
}

TEST(WindowRenderer, OpenGlEsThroughEglFirstThenOpenGlThroughGlx) {
  const std::string xvfb = testsupport::findOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
  testsupport::VirtualDisplay x(xvfb);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  if (!testsupport::hasAcceleratedRenderer(x.display())) GTEST_SKIP() << "no OpenGL on the virtual display";
  const Opened first = openWindow(x.display(), nullptr);
  EXPECT_EQ(first.renderer, "opengles2");
  EXPECT_FALSE(first.glx);
  // No EGL vendor library: video starts again and GLX makes the context.
  const Opened fallback = openWindow(x.display(), "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl.json");
  EXPECT_EQ(fallback.renderer, "opengl");
  EXPECT_TRUE(fallback.glx);
}

}  // namespace
