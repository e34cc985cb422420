#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace display {

// Opens fonts by their logical names at a pixel size. "MiguMix1PR" and
// "MiguMix1PB" are the regular and bold rounded proportional faces, "_等幅"
// the fixed-width one; the files are looked up in the search folders (the
// build or install tree's share/poker/fonts, then the system's copy).
class FontRegistry {
 public:
  static constexpr const char* REGULAR = "MiguMix1PR";
  static constexpr const char* BOLD = "MiguMix1PB";
  static constexpr const char* MONOSPACE = "_等幅";

  static FontRegistry& instance();

  // nullptr when the font's file is missing or unreadable (reported once).
  TTF_Font* font(const std::string& logicalName, bool bold, int pixelSize);
  // The file a logical name maps to ("migu-1p-regular.ttf"); unknown names
  // map to the regular face.
  [[nodiscard]] static std::string fileFor(const std::string& logicalName, bool bold);
  // The folder a file was found in, or empty.
  [[nodiscard]] std::string findFile(const std::string& file) const;

  // Replaces the folders searched (tests); clears the open fonts.
  void setSearchPaths(std::vector<std::string> paths);
  [[nodiscard]] const std::vector<std::string>& searchPaths() const { return mPaths; }
  void closeAll();

  ~FontRegistry();

 private:
  FontRegistry();
  std::vector<std::string> mPaths;
  std::map<std::pair<std::string, int>, TTF_Font*> mFonts;
};

}  // namespace display
