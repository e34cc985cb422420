/*
 * Collects the facts anew on each call from uname() and SDL, with a fallback value where a source
 * gives nothing.
 */
#include "platform/SdlDeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdio>

namespace platform {

std::string SdlDeviceFacts::osText(const std::string& platform, const std::string& release,
                                   const std::string& machine) {
  if (platform == "iOS") {
    // Darwin 13 was iOS 7, and so on up.
    int major = 0, minor = 0;
    // A release that cannot be read, or is below 7, would give no positive version, so the version
    // is left out.
    if (std::sscanf(release.c_str(), "%d.%d", &major, &minor) < 1 || major < 7) return "iPhone OS " + machine;
    // Release "13.4.0" reads as 13 and 4 and gives "7.4"; a missing minor number stays 0.
    return "iPhone OS " + std::to_string(major - 6) + "." + std::to_string(minor) + " " + machine;
  }
  return release.empty() ? platform : platform + " " + release;
}

DeviceFactsData SdlDeviceFacts::facts() const {
  DeviceFactsData d;
  struct utsname u {};
  const bool named = uname(&u) == 0;
  d.osText = osText(SDL_GetPlatform(), named ? u.release : "", named ? u.machine : "");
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
  // Without running video or a positive reading, the default of 160 stays.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) d.dpi = ddpi;
  return d;
}

}  // namespace platform
