/*
 * Copies text through SDL, checking first that video is initialised.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

std::string Clipboard::text() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  char* t = SDL_GetClipboardText();
  std::string out = t ? t : "";
  // SDL allocated this buffer, so SDL must free it.
  SDL_free(t);
  return out;
}

bool Clipboard::setText(const std::string& text) {
  return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace platform
