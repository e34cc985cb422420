#include "platform/SdlDeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace platform {

DeviceFactsData SdlDeviceFacts::facts() const {
  DeviceFactsData d;
  d.osText = SDL_GetPlatform();
  struct utsname u {};
  if (uname(&u) == 0) d.osText += std::string(" ") + u.release;
  SDL_version v;
  SDL_GetVersion(&v);
  d.runtimeVersion = "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  if (std::string(SDL_GetPlatform()) == "Android") d.runtimeVersion = "Android " + d.runtimeVersion;
  d.language = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) d.language = locales[0].language;
    SDL_free(locales);
  }
  float ddpi = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) d.dpi = ddpi;
  return d;
}

}  // namespace platform
