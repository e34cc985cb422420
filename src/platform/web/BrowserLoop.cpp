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

void pushKey(SDL_EventType type) {
  SDL_Event ev{};
  ev.type = type;
  ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.sym = SDLK_AC_BACK;
  ev.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  SDL_PushEvent(&ev);
}

}  // namespace

// The page's history went back (a phone's back gesture or button): the device back key.
extern "C" EMSCRIPTEN_KEEPALIVE void poker_back_key() {
  pushKey(SDL_KEYDOWN);
  pushKey(SDL_KEYUP);
}

void runBrowserLoop(std::function<void()> pass) {
  loopPass() = std::move(pass);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_main_loop(onAnimationFrame, 0, 0);
}

}  // namespace platform
