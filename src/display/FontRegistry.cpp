#include "display/FontRegistry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "display/Diagnostics.h"
#include "platform/ShareDir.h"

namespace display {

namespace {
constexpr std::size_t MAX_OPEN_FONTS = 48;

std::vector<std::string> defaultPaths() {
  std::vector<std::string> paths;
  paths.push_back(platform::shareDir() + "/fonts");
  paths.emplace_back("/usr/share/fonts/truetype/migmix");
  return paths;
}
}  // namespace

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry() : mPaths(defaultPaths()) {}

FontRegistry::~FontRegistry() {
  closeAll();
}

void FontRegistry::closeAll() {
  if (TTF_WasInit()) {
    for (auto& [key, f] : mFonts)
      TTF_CloseFont(f);
  }
  mFonts.clear();
}

void FontRegistry::setSearchPaths(std::vector<std::string> paths) {
  closeAll();
  mPaths = std::move(paths);
}

std::string FontRegistry::fileFor(const std::string& name, bool bold) {
  if (name == MONOSPACE) return bold ? "migu-1m-bold.ttf" : "migu-1m-regular.ttf";
  if (name == BOLD) return "migu-1p-bold.ttf";
  return bold ? "migu-1p-bold.ttf" : "migu-1p-regular.ttf";
}

std::string FontRegistry::findFile(const std::string& file) const {
  std::error_code ec;
  for (const auto& dir : mPaths) {
    if (std::filesystem::is_regular_file(std::filesystem::path(dir) / file, ec)) return dir;
  }
  return {};
}

namespace {

// A face that opens but cannot measure text is damaged (a cut or overwritten file).
TTF_Font* openUsable(const std::string& path, int pixelSize, std::string& why) {
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    why = TTF_GetError();
    return nullptr;
  }
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(f, "Aあ♠", &w, &h) != 0 || w <= 0 || h <= 0) {
    why = "the file is damaged";
    TTF_CloseFont(f);
    return nullptr;
  }
  return f;
}

}  // namespace

TTF_Font* FontRegistry::font(const std::string& logicalName, bool bold, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  const std::string file = fileFor(logicalName, bold);
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    reportOnce("ttf-init", std::string("the font library did not start: ") + TTF_GetError());
    return nullptr;
  }
  // Each folder's copy in turn, the system's Migu fonts last: a damaged copy
  // in the program's own folder falls back to the next.
  TTF_Font* f = nullptr;
  std::string failed;
  std::string used;
  std::error_code ec;
  for (const auto& dir : mPaths) {
    const std::string path = dir + "/" + file;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::string why;
    f = openUsable(path, pixelSize, why);
    if (f) {
      used = path;
      break;
    }
    if (failed.empty()) failed = path + " (" + why + ")";
  }
  if (!f) {
    reportOnce("font:" + file, failed.empty() ? "font file " + file +
                                                    " not found (install the fonts-migmix package); text using " +
                                                    logicalName + " is left out"
                                              : "cannot open font " + failed + ", nor another copy of " + file +
                                                    "; text using " + logicalName + " is left out");
    return nullptr;
  }
  if (!failed.empty()) reportOnce("font:" + file, "cannot open font " + failed + "; using " + used + " instead");
  // Shrink-to-fit tries many sizes: keep the number of open faces bounded.
  if (mFonts.size() >= MAX_OPEN_FONTS) closeAll();
  mFonts.emplace(key, f);
  return f;
}

}  // namespace display
