#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef __linux__
#include <unistd.h>
#endif

namespace platform {

namespace {

// How long a new window waits for its window manager's frame: 30 steps of 10 ms.
constexpr int FRAME_WAIT_STEPS = 30;
constexpr int FRAME_WAIT_STEP_MS = 10;

// Set once OpenGL ES through EGL could not make a renderer here.
bool eglFailed = false;

// A device OpenGL could draw with: a DRM render node, or NVIDIA's own driver.
// Without one, Mesa draws on the CPU.
bool hasGpuDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0 && access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  return access("/dev/nvidiactl", R_OK | W_OK) == 0;
#else
  return true;
#endif
}

// The current context's GL_RENDERER string.
std::string currentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  return name ? reinterpret_cast<const char*>(name) : "";
}

int renderDriverIndex(const char* name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

}  // namespace

std::optional<RendererChoice> parseRendererChoice(std::string_view text) {
  if (text == "auto") return RendererChoice::AUTO;
  if (text == "software") return RendererChoice::SOFTWARE;
  if (text == "gl") return RendererChoice::GL;
  return std::nullopt;
}

bool isSoftwareRasterizer(std::string_view glRenderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "swrast"})
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

WindowSize fitWindowSize(WindowSize wanted, WindowSize usable) {
  if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0) return wanted;
  const double scale = std::min(
      {1.0, static_cast<double>(usable.width) / wanted.width, static_cast<double>(usable.height) / wanted.height});
  return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
          std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

std::unique_ptr<Window> Window::create(const WindowOptions& o, std::string* error) {
  std::unique_ptr<Window> w(new Window());
  if (o.width <= 0 || o.height <= 0) {
    if (error) *error = "bad window size";
    return nullptr;
  }
  if (o.headless) {
    if (!w->makeHeadless(o.width, o.height, error)) return nullptr;
    return w;
  }
  if (!startVideo(error)) return nullptr;
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Rect usable{0, 0, 0, 0};
  const bool fit = o.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  WindowSize size{o.width, o.height};
  if (fit) size = fitWindowSize(size, {usable.w, usable.h});
  const auto open = [&](Uint32 extra) {
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                          SDL_WINDOWPOS_CENTERED_DISPLAY(0), size.width, size.height, flags | extra);
    int top = 0, left = 0, bottom = 0, right = 0;
    // The frame is known only once the window exists, and only once the
    // window manager's word on it has been read from the event queue: it must
    // fit as well. Without a window manager no frame comes.
    const auto borders = [&] {
      return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top + bottom + left + right > 0;
    };
    bool framed = false;
    for (int attempt = 0; window && fit && !framed && attempt < FRAME_WAIT_STEPS; ++attempt) {
      if (attempt > 0) SDL_Delay(FRAME_WAIT_STEP_MS);
      SDL_PumpEvents();
      framed = borders();
    }
    if (framed) {
      const WindowSize inFrame = fitWindowSize(size, {usable.w - left - right, usable.h - top - bottom});
      if (!(inFrame == size)) {
        SDL_SetWindowSize(window, inFrame.width, inFrame.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0));
      }
    }
    return window;
  };
  // The window is made for the renderer's kind of context at once: otherwise
  // SDL destroys it and creates it again. OpenGL ES 2 comes first (unless
  // SDL_RENDER_DRIVER names another), through EGL where startVideo chose it.
  // Automatically, no OpenGL library is loaded where there is no GPU device.
  bool software = o.renderer == RendererChoice::SOFTWARE || (o.renderer == RendererChoice::AUTO && !hasGpuDevice());
  if (!software) {
    const int es = SDL_getenv("SDL_RENDER_DRIVER") ? -1 : renderDriverIndex("opengles2");
    if (es >= 0) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      w->mWindow = open(SDL_WINDOW_OPENGL);
      if (w->mWindow) w->mRenderer = SDL_CreateRenderer(w->mWindow, es, SDL_RENDERER_ACCELERATED);
      if (!w->mRenderer) {
        if (w->mWindow) SDL_DestroyWindow(w->mWindow);
        w->mWindow = nullptr;
        SDL_GL_ResetAttributes();
        // No EGL or OpenGL ES here: video starts again with SDL's own choice.
        if (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) && !SDL_getenv("SDL_VIDEO_X11_FORCE_EGL")) {
          eglFailed = true;
          SDL_QuitSubSystem(SDL_INIT_VIDEO);
          // An X server whose last client was this one (a bare server running
          // only the game) resets now and refuses connections for a moment.
          bool started = startVideo(error);
          for (int attempt = 0; !started && attempt < 40; ++attempt) {
            SDL_Delay(50);
            started = startVideo(error);
          }
          if (!started) return nullptr;
        }
      }
    }
    if (!w->mWindow) w->mWindow = open(SDL_WINDOW_OPENGL);
  }
  if (!w->mWindow) w->mWindow = open(0);
  if (!w->mWindow) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!w->mRenderer && !software) w->mRenderer = SDL_CreateRenderer(w->mWindow, -1, SDL_RENDERER_ACCELERATED);
  if (w->mRenderer && !software) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->mRenderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0)
      w->mGlRenderer = currentGlRenderer();
    if (o.renderer == RendererChoice::AUTO && isSoftwareRasterizer(w->mGlRenderer)) {
      // A GPU device whose driver did not take: the window is made again
      // without OpenGL, as SDL would remake it for the software renderer.
      SDL_DestroyRenderer(w->mRenderer);
      w->mRenderer = nullptr;
      SDL_DestroyWindow(w->mWindow);
      w->mWindow = open(0);
      if (!w->mWindow) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
      }
    }
  }
  if (!w->mRenderer) {
    // The window's pixels go to the X server as they are: otherwise SDL
    // presents them through an OpenGL texture, loading the rasterizer after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->mRenderer = SDL_CreateRenderer(w->mWindow, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->mRenderer) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GetRendererOutputSize(w->mRenderer, &w->mWidth, &w->mHeight);
  return w;
}

std::string Window::videoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

std::string Window::preferencesDir(const char* organisation, const char* application) {
  char* pref = SDL_GetPrefPath(organisation, application);
  if (!pref) return "";
  std::string dir(pref);
  SDL_free(pref);
  return dir;
}

std::string Window::lastError() {
  return SDL_GetError();
}

void Window::stopAll() {
  SDL_Quit();
}

void Window::setIcon(const std::string& path) {
  if (!mWindow) return;
  if (SDL_Surface* icon = IMG_Load(path.c_str())) {
    SDL_SetWindowIcon(mWindow, icon);
    SDL_FreeSurface(icon);
  }
}

bool Window::startVideo(std::string* error) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // On X11, contexts through EGL rather than GLX, which makes one only to
  // probe the driver: with a software OpenGL that is a second rasterizer,
  // its threads and about 30 ms of the start. Chosen before video starts, as
  // SDL picks its context functions then; SDL_VIDEO_X11_FORCE_EGL overrides.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, eglFailed ? "0" : "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool Window::makeHeadless(int width, int height, std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
  if (!r) {
    if (error) *error = std::string("cannot make the off-screen renderer: ") + SDL_GetError();
    if (s) SDL_FreeSurface(s);
    return false;
  }
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mSurface) SDL_FreeSurface(mSurface);
  mSurface = s;
  mRenderer = r;
  mHeadless = true;
  mWidth = width;
  mHeight = height;
  return true;
}

Window::~Window() {
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mSurface) SDL_FreeSurface(mSurface);
  if (mWindow) SDL_DestroyWindow(mWindow);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0) return "none";
  return info.name;
}

int Window::maxTextureWidth() const {
  SDL_RendererInfo info;
  return mRenderer && SDL_GetRendererInfo(mRenderer, &info) == 0 ? info.max_texture_width : 0;
}

int Window::maxTextureHeight() const {
  SDL_RendererInfo info;
  return mRenderer && SDL_GetRendererInfo(mRenderer, &info) == 0 ? info.max_texture_height : 0;
}

double Window::pointScaleX() const {
  int w = 0, h = 0;
  if (!mWindow) return 1;
  SDL_GetWindowSize(mWindow, &w, &h);
  return w > 0 ? static_cast<double>(mWidth) / w : 1;
}

double Window::pointScaleY() const {
  int w = 0, h = 0;
  if (!mWindow) return 1;
  SDL_GetWindowSize(mWindow, &w, &h);
  return h > 0 ? static_cast<double>(mHeight) / h : 1;
}

bool Window::resize(int width, int height, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "bad size";
    return false;
  }
  if (mHeadless) return makeHeadless(width, height, error);
  SDL_SetWindowSize(mWindow, width, height);
  SDL_GetRendererOutputSize(mRenderer, &mWidth, &mHeight);
  return true;
}

void Window::noteSize(int width, int height) {
  if (mRenderer && !mHeadless) {
    SDL_GetRendererOutputSize(mRenderer, &mWidth, &mHeight);
  } else {
    mWidth = width;
    mHeight = height;
  }
}

void Window::present() {
  if (mRenderer && !mHeadless) SDL_RenderPresent(mRenderer);
}

}  // namespace platform
