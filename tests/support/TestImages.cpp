/*
 * Makes image fixtures for tests: PNG bytes painted by a callback and the XML map of an atlas. The
 * PNG is written to a file in a new temporary folder, read back into memory, and the folder is
 * then deleted.
 */
#include "support/TestImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {

std::string makeTempDir(const std::string& prefix) {
  std::random_device rd;
  for (;;) {
    auto p = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(rd()));
    // create_directory returns false when the folder already exists, so a name in use leads to
    // another random number; other failures throw.
    if (std::filesystem::create_directory(p)) return p.string();
  }
}

std::vector<std::uint8_t> makePng(int w, int h, const std::function<std::uint32_t(int, int)>& colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    // Each row is found through pitch, in bytes, before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x)
      row[x] = colour(x, y);
  }
  const std::string dir = makeTempDir("poker-png");
  const std::string path = dir + "/p.png";
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  // The bytes must be read before the folder is removed.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove_all(dir);
  return bytes;
}

// Entries are written in the order given, one SubTexture element each.
std::string atlasXml(const std::vector<display::TextureAtlas::Entry>& entries, const std::string& imagePath) {
  std::ostringstream x;
  x << "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
  for (const auto& e : entries) {
    x << "  <SubTexture name=\"" << e.name << "\" x=\"" << e.region.x << "\" y=\"" << e.region.y << "\" width=\""
      << e.region.width << "\" height=\"" << e.region.height << "\"/>\n";
  }
  x << "</TextureAtlas>\n";
  return x.str();
}

}  // namespace testsupport
