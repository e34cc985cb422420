#include "platform/web/BrowserLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace platform {

namespace {

std::function<void()>& loopPass() {
  static std::function<void()> pass;
  return pass;
}

void onAnimationFrame() {
  if (loopPass()) loopPass()();
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  SDL_Event ev{};
  ev.type = e->hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&ev);
  // The frames stop while hidden: the going-away is handled now, not on return.
  if (e->hidden) onAnimationFrame();
  return EM_FALSE;
}

}  // namespace

void runBrowserLoop(std::function<void()> pass) {
  loopPass() = std::move(pass);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_main_loop(onAnimationFrame, 0, 0);
}

}  // namespace platform
