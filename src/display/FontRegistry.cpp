/*
 * Finds, opens and caches font faces. font maps the logical name to a file, returns the cached
 * face if there is one, and otherwise starts the font library if needed, searches the folders and
 * opens the file. The registry owns the faces: a returned pointer is good only until the next
 * closeAll, which new search paths or a full cache also bring about.
 */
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

// Once the library has shut down its faces can no longer be closed, so the pointers are then just
// dropped.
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

// The first folder that has the file wins; with the error code, a folder that cannot be read is a
// miss instead of an exception.
std::string FontRegistry::findFile(const std::string& file) const {
  std::error_code ec;
  for (const auto& dir : mPaths) {
    if (std::filesystem::is_regular_file(std::filesystem::path(dir) / file, ec)) return dir;
  }
  return {};
}

TTF_Font* FontRegistry::font(const std::string& logicalName, bool bold, int pixelSize) {
  if (pixelSize < 1) pixelSize = 1;
  const std::string file = fileFor(logicalName, bold);
  // Keyed by file rather than name, so REGULAR with bold set and BOLD share one face.
  const auto key = std::make_pair(file, pixelSize);
  if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    reportOnce("ttf-init", std::string("the font library did not start: ") + TTF_GetError());
    return nullptr;
  }
  const std::string dir = findFile(file);
  if (dir.empty()) {
    reportOnce("font:" + file, "font file " + file + " not found (install the fonts-migmix package); text using " +
                                   logicalName + " is left out");
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont((dir + "/" + file).c_str(), pixelSize);
  if (!f) {
    reportOnce("font:" + file, "cannot open font " + dir + "/" + file + ": " + TTF_GetError());
    return nullptr;
  }
  // Shrink-to-fit tries many sizes: keep the number of open faces bounded.
  if (mFonts.size() >= MAX_OPEN_FONTS) closeAll();
  // Added after the clearing above, so the face just opened is not closed with the others.
  mFonts.emplace(key, f);
  return f;
}

}  // namespace display
