/*
 * Works the folder out again on each call, so a later setShareDir takes effect at once. The last
 * fallback is returned even when no such folder exists.
 */
#include "platform/ShareDir.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {
std::string& chosen() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string shareDir() {
  namespace fs = std::filesystem;
  if (!chosen().empty()) return chosen();
  if (const char* env = std::getenv("POKER_SHARE_DIR"); env && *env) return env;
  fs::path bin = ".";
  if (char* base = SDL_GetBasePath()) {
    bin = base;
    SDL_free(base);
  }
  for (const auto& candidate : {bin / ".." / "share" / "poker", bin / "share" / "poker"}) {
    // With an error code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
  }
  return (bin / ".." / "share" / "poker").lexically_normal().string();
}

void setShareDir(std::string dir) {
  chosen() = std::move(dir);
}

}  // namespace platform
