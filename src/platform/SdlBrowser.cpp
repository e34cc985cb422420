#include "platform/SdlBrowser.h"

#include <SDL.h>

namespace platform {

bool SdlBrowser::openUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
