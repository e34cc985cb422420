/*
 * Turns the generator's asset list into text: a header of X-macros and a symbol-to-path list for
 * embedding. Both builders only return strings, and writeIfChanged puts a string on disk. Names
 * are checked while the header is built, so a bad one throws before there is any text to write;
 * embedList itself checks nothing.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

namespace {

// The casts matter because the cctype functions are undefined for negative char values. C++
// keywords pass this test.
bool isIdentifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

}  // namespace

std::string assetListHeader(const AssetList& list) {
  std::string out =
      "// Written by poker-assetgen from what it draws: the one list of the atlases\n"
      "// and sounds the app and the build use.\n"
      "#pragma once\n\n"
      "// Atlases compiled into the app (atlas/NAME.png and .xml at 2 pixels per unit;\n"
      "// the same names at 3 in atlas/3x/).\n"
      "#define POKER_EMBEDDED_ATLASES(X)";
  for (const auto& name : list.embeddedAtlases) {
    // The name goes into X() without quotes, so it must be one valid token.
    if (!isIdentifier(name)) throw std::runtime_error("atlas name is no identifier: " + name);
    out += " X(" + name + ")";
  }
  out +=
      "\n\n// The card sets beside the plain one, X(ID, FOUR_COLOUR, BIG_INDEX): atlas/ID/ and\n"
      "// atlas/3x/ID/ hold the atlases of POKER_CARD_SET_ATLASES under the plain names,\n"
      "// each picture named as the plain one followed by POKER_CARD_SET_MARK and ID.\n"
      "#define POKER_CARD_SET_MARK \"";
  out += AssetList::kSetMark;
  out += "\"\n#define POKER_CARD_SETS(X)";
  for (const auto& set : list.cardSets)
    out += " X(\"" + set.id + "\", " + (set.fourColour ? "true" : "false") + ", " + (set.bigIndex ? "true" : "false") +
           ")";
  out += "\n#define POKER_CARD_SET_ATLASES(X)";
  for (const auto& name : list.cardSetAtlases)
    out += " X(\"" + name + "\")";
  out +=
      "\n\n// Sound effects, X(ID, \"NAME\"): sounds/NAME.wav, ID the name with '-' as '_'.\n#define POKER_SOUNDS(X)";
  for (const auto& name : list.sounds) {
    // A name such as "card-flip" gives the ID card_flip beside the unchanged "card-flip". Names
    // differing only in '-' and '_' would share an ID.
    std::string id = name;
    std::replace(id.begin(), id.end(), '-', '_');
    if (!isIdentifier(id)) throw std::runtime_error("sound name makes no identifier: " + name);
    out += " X(" + id + ", \"" + name + "\")";
  }
  out += "\n";
  return out;
}

std::string embedList(const AssetList& list, const std::string& atlasDir) {
  std::string out;
  for (const auto& name : list.embeddedAtlases) {
    for (const char* ext : {"png", "xml"}) {
      // Made absolute, so the list works from another working directory.
      const std::filesystem::path path = std::filesystem::absolute(atlasDir) / (name + "." + ext);
      out += "poker_embedded_" + name + "_" + ext + " " + path.string() + "\n";
    }
  }
  return out;
}

void writeIfChanged(const std::string& path, const std::string& text) {
  {
    // The inner scope closes the reader before the same file is opened for writing. Binary mode
    // compares exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text) return;
  }
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Also catches a failed open, since the stream then stays in its failed state.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
