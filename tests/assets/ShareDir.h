#pragma once

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

// The generated data folder: $POKER_SHARE_DIR, else share/poker of the build
// tree that holds this test program (build/tests/<test> -> build/share/poker).
inline std::filesystem::path shareDir() {
  if (const char* env = std::getenv("POKER_SHARE_DIR")) return env;
  char* base = SDL_GetBasePath();
  std::filesystem::path dir = base ? std::filesystem::path(base) / ".." / "share" / "poker" : "share/poker";
  SDL_free(base);
  return dir.lexically_normal();
}
