// Which renderer a game window gets on an X display. Asked for OpenGL: ES 2
// through EGL first (GLX, which makes a context only to probe the driver,
// never loaded), OpenGL through GLX where EGL cannot make one. Automatically:
// SDL's software renderer where OpenGL would be a software rasterizer, with
// no OpenGL library loaded when there is no GPU device at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Window.h"
#include "support/InChild.h"
#include "support/VirtualDisplay.h"

namespace {

struct Opened {
  std::string renderer;
  bool glx = false;
  bool gl = false;  // any OpenGL or EGL library mapped
  std::string glRenderer;
};

// Opens a window in a child process (SDL's video starts afresh there) on
// `display`, with the environment variable `env` set when given.
Opened openWindow(const std::string& display, const char* env,
                  platform::RendererChoice choice = platform::RendererChoice::GL) {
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
    o.renderer = choice;
    std::string error;
    auto window = platform::Window::create(o, &error);
    if (window) SDL_RenderPresent(window->renderer());
    std::string line = window ? window->rendererName() : "none (" + error + ")";
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    const bool gl = all.find("libEGL") != std::string::npos || all.find("libGL") != std::string::npos;
    return line + "\n" + (all.find("libGLX") != std::string::npos ? "glx" : "-") + "\n" + (gl ? "gl" : "-") + "\n" +
           (window ? window->glRenderer() : "");
  });
  std::istringstream lines(got);
  Opened out;
  std::string glx, gl;
  std::getline(lines, out.renderer);
  std::getline(lines, glx);
  std::getline(lines, gl);
  std::getline(lines, out.glRenderer);
  out.glx = glx == "glx";
  out.gl = gl == "gl";
  return out;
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

TEST(WindowRenderer, AutomaticallyNoSoftwareRasterizer) {
  const std::string xvfb = testsupport::findOnPath("Xvfb");
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
  testsupport::VirtualDisplay x(xvfb);
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  const Opened gl = openWindow(x.display(), nullptr);
  const Opened chosen = openWindow(x.display(), nullptr, platform::RendererChoice::AUTO);
  if (gl.glRenderer.empty() || platform::isSoftwareRasterizer(gl.glRenderer)) {
    EXPECT_EQ(chosen.renderer, "software") << gl.glRenderer;
  } else {
    EXPECT_EQ(chosen.renderer, gl.renderer) << gl.glRenderer;
  }
  if (!std::filesystem::exists("/dev/dri") && !std::filesystem::exists("/dev/nvidiactl")) {
    EXPECT_FALSE(chosen.gl) << "an OpenGL library was loaded without a GPU device";
  }
  const Opened software = openWindow(x.display(), nullptr, platform::RendererChoice::SOFTWARE);
  EXPECT_EQ(software.renderer, "software");
  EXPECT_FALSE(software.gl) << "the software renderer presented through OpenGL";
}

TEST(WindowRenderer, SoftwareRasterizersAreKnownByTheirNames) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "Gallium 0.4 on swrast"})
    EXPECT_TRUE(platform::isSoftwareRasterizer(name)) << name;
  for (const char* name : {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi, navi23)",
                           "NVIDIA GeForce RTX 3060/PCIe/SSE2"})
    EXPECT_FALSE(platform::isSoftwareRasterizer(name)) << name;
}

}  // namespace
