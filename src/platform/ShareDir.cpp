/*
 * Builds the ordered list of possible data folders and picks the first that is a directory. A
 * folder given to setShareDir, or else the environment variable, is the sole candidate, so the
 * install paths are not tried when it is missing. Nothing is cached: each query rebuilds the list.
 */
#include "platform/ShareDir.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#ifndef POKER_DATA_FROM_BIN
#define POKER_DATA_FROM_BIN "../share/poker"
#endif

namespace platform {

namespace {
std::string& chosen() {
  static std::string dir;
  return dir;
}
}  // namespace

std::vector<std::string> shareDirCandidates() {
  namespace fs = std::filesystem;
  if (!chosen().empty()) return {chosen()};
  if (const char* env = std::getenv("POKER_SHARE_DIR"); env && *env) return {env};
  fs::path bin = ".";
  if (char* base = SDL_GetBasePath()) {
    bin = base;
    SDL_free(base);
  }
  std::vector<std::string> list;
  // Where the install put it, then the build tree's share/poker above or beside the program.
  for (const auto& candidate : {bin / POKER_DATA_FROM_BIN, bin / ".." / "share" / "poker", bin / "share" / "poker"}) {
    std::string path = candidate.lexically_normal().string();
    if (!path.empty() && path.back() == '/') path.pop_back();
    // With the default macro, a program in /opt/bin gets /opt/share/poker from both of the first
    // two candidates, so the second is dropped.
    if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(std::move(path));
  }
  return list;
}

std::optional<std::string> findShareDir() {
  for (const auto& candidate : shareDirCandidates()) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::string shareDir() {
  if (auto found = findShareDir()) return *found;
  // Every branch yields at least one candidate, so front() is valid.
  return shareDirCandidates().front();
}

void setShareDir(std::string dir) {
  chosen() = std::move(dir);
}

}  // namespace platform
