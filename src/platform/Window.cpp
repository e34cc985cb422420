#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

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
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Rect usable{0, 0, 0, 0};
  const bool fit = o.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  WindowSize size{o.width, o.height};
  if (fit) size = fitWindowSize(size, {usable.w, usable.h});
  // Made for OpenGL at once: otherwise the accelerated renderer makes SDL
  // destroy the window and create it again.
  if (!o.software) {
    w->mWindow = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                  size.width, size.height, flags | SDL_WINDOW_OPENGL);
  }
  if (!w->mWindow) {
    w->mWindow = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                  size.width, size.height, flags);
  }
  if (!w->mWindow) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  // The frame is known only once the window exists: it must fit as well.
  if (fit && SDL_GetWindowBordersSize(w->mWindow, &top, &left, &bottom, &right) == 0 &&
      top + bottom + left + right > 0) {
    const WindowSize framed = fitWindowSize(size, {usable.w - left - right, usable.h - top - bottom});
    if (!(framed == size)) {
      SDL_SetWindowSize(w->mWindow, framed.width, framed.height);
      SDL_SetWindowPosition(w->mWindow, SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0));
    }
  }
  if (!o.software) w->mRenderer = SDL_CreateRenderer(w->mWindow, -1, SDL_RENDERER_ACCELERATED);
  if (!w->mRenderer) w->mRenderer = SDL_CreateRenderer(w->mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!w->mRenderer) {
    if (error) *error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GetRendererOutputSize(w->mRenderer, &w->mWidth, &w->mHeight);
  return w;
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
