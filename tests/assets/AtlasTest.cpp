// The embedded atlases: each decodes, its map parses, and it holds every
// texture name the game looks up, with the margins the renderer relies on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetList.h"
#include "CardColours.h"
#include "EmbeddedAssets.h"
#include "ShareDir.h"
#include "display/TextureAtlas.h"

namespace {

// A texture's place in its atlas in pixels, counted from the top left corner; x + w and y + h lie
// just past its last column and row.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The map keeps one rectangle per name, so repeated names are counted apart; otherwise they would
// vanish unnoticed.
struct ParsedAtlas {
  std::string imagePath;
  std::map<std::string, Rect> textures;
  int duplicates = 0;
};

// Reads the map with regular expressions instead of an XML parser. An element counts only if it
// has exactly name, x, y, width and height in that order; one written differently is skipped
// without an error, so callers must check the number or the names of the textures they get.
ParsedAtlas parse(const std::string& xml) {
  ParsedAtlas out;
  std::smatch m;
  // The raw string needs its own delimiter, because the pattern contains a parenthesis followed by
  // a quote, which would end a plain one.
  if (std::regex_search(xml, m, std::regex(R"re(<TextureAtlas\s+imagePath="([^"]+)")re"))) out.imagePath = m[1];
  const std::regex sub(
      R"re(<SubTexture\s+name="([^"]+)"\s+x="(\d+)"\s+y="(\d+)"\s+width="(\d+)"\s+height="(\d+)"\s*/>)re");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), sub); it != std::sregex_iterator(); ++it) {
    // Groups 2 to 5 are x, y, width and height. The pattern admits digits only, so std::stoi
    // cannot meet a sign or a letter, though it throws on a number too large for an int.
    const Rect r{std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])};
    // emplace does not overwrite, so the first rectangle of a repeated name stays and the repeat
    // is counted.
    if (!out.textures.emplace((*it)[1], r).second) ++out.duplicates;
  }
  return out;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decoded as RGBA32 so that pixels can be read byte by byte.
Surface decode(std::span<const std::uint8_t> png) {
  // SDL reads these bytes in place without copying them, so the buffer must live until decoding is
  // done. The returned surface has its own pixels and does not depend on it.
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  // The 1 lets SDL_image close the reader, even when decoding fails.
  Surface raw(IMG_Load_RW(rw, 1));
  // Callers test for null and can then print IMG_GetError().
  if (!raw) return nullptr;
  // The conversion makes a new surface; the one first decoded is freed on return.
  return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Pixel {
  std::uint8_t r, g, b, a;
};

// Rows are pitch bytes apart, which can be more than four times the width. With a pitch of 2560,
// pixel (3, 2) starts at byte 2 * 2560 + 3 * 4 = 5132. There is no range check, so x and y must
// lie inside the surface, and the surface must be RGBA32 for the bytes to come out as r, g, b, a.
Pixel at(const SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Goes by the span's length, so the embedded data needs no terminating zero.
std::string text(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

// A file that cannot be opened gives an empty string, not an error. It then parses to a map
// without textures and decodes to null, which is where the tests notice it.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Decodes the embedded atlases once per suite and shares them among its tests, which only read
// them. CardSetPicturesTest inherits the set-up and tear-down, so its suite loads and clears the
// same static map again.
class AtlasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const auto& a : poker::EmbeddedAssets::atlases()) {
      Entry e;
      e.map = parse(text(a.xml));
      e.image = decode(a.png);
      // An entry owns its surface through a unique_ptr, so it can only be moved into the map.
      sAtlases.emplace(std::string(a.name), std::move(e));
    }
  }
  // Frees the surfaces when the suite ends and leaves the map empty for the next suite that fills
  // it.
  static void TearDownTestSuite() { sAtlases.clear(); }

  struct Entry {
    ParsedAtlas map;
    Surface image;
  };
  static std::map<std::string, Entry> sAtlases;

  // Looks through the atlases in name order and returns the first that has the texture, or null,
  // in which case atlasName is left as it was. The pointer goes into sAtlases and is good only
  // until the suite is torn down.
  static const Entry* find(const std::string& texture, std::string* atlasName = nullptr) {
    for (const auto& [name, e] : sAtlases) {
      if (e.map.textures.count(texture)) {
        if (atlasName) *atlasName = name;
        return &e;
      }
    }
    return nullptr;
  }
};

std::map<std::string, AtlasTest::Entry> AtlasTest::sAtlases;

// Names the 54 cards: S01 to S13, the same for H, D and C, then the two jokers. Tests add suffixes
// such as MC or GRAYMC to get texture names.
std::vector<std::string> cardStrings() {
  std::vector<std::string> out;
  for (char suit : std::string("SHDC")) {
    for (int n = 1; n <= 13; ++n) {
      char buf[8];
      // The number is padded to two digits, so the ace of spades is "S01"; with the final zero
      // that takes four of the eight bytes.
      std::snprintf(buf, sizeof buf, "%c%02d", suit, n);
      out.emplace_back(buf);
    }
  }
  out.emplace_back("J01");
  out.emplace_back("J02");
  return out;
}

TEST_F(AtlasTest, EveryAtlasDecodesAndItsMapFitsThePicture) {
  // Together with the four names looked up below, the exact count also rules out an extra atlas.
  ASSERT_EQ(sAtlases.size(), 4u);
  for (const char* name : {"cards", "cards_gray2x", "cards_small", "menu2x"}) {
    SCOPED_TRACE(name);
    // Stops here if the atlas is missing, since at() would throw.
    ASSERT_TRUE(sAtlases.count(name));
    const Entry& e = sAtlases.at(name);
    ASSERT_TRUE(e.image) << IMG_GetError();
    EXPECT_EQ(e.map.imagePath, std::string(name) + ".png");
    EXPECT_EQ(e.map.duplicates, 0);
    EXPECT_FALSE(e.map.textures.empty());
    for (const auto& [tex, r] : e.map.textures) {
      // The right and bottom edges are exclusive, so a texture may end exactly at the picture's
      // border.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= e.image->w && r.y + r.h <= e.image->h)
          << tex;
    }
  }
}

TEST_F(AtlasTest, HoldsEveryTextureTheGameLooksUp) {
  std::vector<std::string> names = {"BgMC",        "DiscardButtonMC", "question", "twitter_button", "facebook_button",
                                    "line_button", "PromoIconMC",     "B02MC",    "B02GRAYMC"};
  // Each card needs a normal, a grayed and a small picture: 54 * 3 = 162 names, plus the nine
  // above and the small card back, 172 in all.
  for (const auto& c : cardStrings()) {
    names.push_back(c + "MC");
    names.push_back(c + "GRAYMC");
    names.push_back(c + "SMALLMC");
  }
  names.push_back("B02SMALLMC");
  std::set<std::string> seen;
  for (const auto& n : names) {
    std::string atlas;
    EXPECT_TRUE(find(n, &atlas)) << n;
    // One store holds every embedded atlas, so a name may live in one atlas only.
    int owners = 0;
    // A name counts at most once per map, so the sum is the number of atlases that have it. A sum
    // of zero is caught by the lookup above.
    for (const auto& [name, e] : sAtlases)
      owners += static_cast<int>(e.map.textures.count(n));
    EXPECT_LE(owners, 1) << n;
  }
}

// A picture measures twice its design size plus a 2-pixel margin on both sides: a card of 60 by 90
// units becomes 60 * 2 + 4 = 124 by 90 * 2 + 4 = 184. BgMC has no margin, so its 320 by 480 units
// are exactly 640 by 960.
TEST_F(AtlasTest, CardsHaveTheirDesignSizeAtTwoPixelsPerUnitPlusTheMargin) {
  struct Case {
    std::string name;
    int w, h;
  };
  const Case cases[] = {{"S01MC", 124, 184},        {"B02MC", 124, 184},     {"H13GRAYMC", 124, 184},
                        {"J01MC", 124, 184},        {"C10SMALLMC", 84, 124}, {"DiscardButtonMC", 204, 88},
                        {"twitter_button", 68, 68}, {"BgMC", 640, 960}};
  for (const auto& c : cases) {
    const Entry* e = find(c.name);
    ASSERT_TRUE(e) << c.name;
    const Rect r = e->map.textures.at(c.name);
    EXPECT_EQ(r.w, c.w) << c.name;
    EXPECT_EQ(r.h, c.h) << c.name;
  }
}

TEST_F(AtlasTest, PicturesHaveATransparentMarginButTheFeltIsOpaqueToItsEdge) {
  for (const auto& [atlas, e] : sAtlases) {
    for (const auto& [name, r] : e.map.textures) {
      SCOPED_TRACE(atlas + "/" + name);
      if (name == "BgMC") {
        // The background is sampled at every seventh column of its first and last rows only.
        for (int x = r.x; x < r.x + r.w; x += 7) {
          EXPECT_EQ(at(e.image.get(), x, r.y).a, 255);
          EXPECT_EQ(at(e.image.get(), x, r.y + r.h - 1).a, 255);
        }
        continue;
      }
      // Counted and checked once per texture, so a bad picture gives one failure instead of one
      // for each pixel.
      int opaqueInMargin = 0;
      for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
          // The outer two pixels on every side: in a card 124 wide these are columns 0, 1, 122 and
          // 123.
          const bool margin = x < r.x + 2 || y < r.y + 2 || x >= r.x + r.w - 2 || y >= r.y + r.h - 2;
          if (margin && at(e.image.get(), x, y).a != 0) ++opaqueInMargin;
        }
      }
      EXPECT_EQ(opaqueInMargin, 0);
    }
  }
}

TEST_F(AtlasTest, SecondJokerShowsTheFirstJokersPicture) {
  for (const auto& [a, b] : {std::pair{"J01MC", "J02MC"}, {"J01GRAYMC", "J02GRAYMC"}, {"J01SMALLMC", "J02SMALLMC"}}) {
    std::string atlasA, atlasB;
    const Entry* ea = find(a, &atlasA);
    const Entry* eb = find(b, &atlasB);
    ASSERT_TRUE(ea && eb);
    EXPECT_EQ(atlasA, atlasB);
    // Equal rectangles in the same atlas mean that both names show the very same pixels, so the
    // pictures need not be compared.
    const Rect ra = ea->map.textures.at(a), rb = eb->map.textures.at(b);
    EXPECT_TRUE(ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h) << b;
  }
}

// Samples the centre row of a texture: red suits must be red, grayed cards grey.
TEST_F(AtlasTest, SuitsHaveTheirColoursAndGrayedCardsHaveNone) {
  // With wantRed it tells whether more than 100 pixels are clearly red, otherwise whether even one
  // has a tint. A missing texture returns false, which would satisfy the EXPECT_FALSE callers
  // below, so the lookup is also checked in here.
  auto colourful = [&](const std::string& name, bool wantRed) {
    const Entry* e = find(name);
    EXPECT_TRUE(e) << name;
    if (!e) return false;
    const Rect r = e->map.textures.at(name);
    int red = 0, tinted = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const Pixel p = at(e->image.get(), x, y);
        // Skips transparent and half-transparent pixels, such as those in the margin.
        if (p.a < 200) continue;
        if (p.r > 150 && p.g < 80 && p.b < 80) ++red;
        // Channels may differ by up to 12 and still pass as grey.
        if (std::abs(p.r - p.g) > 12 || std::abs(p.g - p.b) > 12) ++tinted;
      }
    }
    return wantRed ? red > 100 : tinted > 0;
  };
  for (const char* redCard : {"H01MC", "D07MC", "H10SMALLMC", "D02SMALLMC"})
    EXPECT_TRUE(colourful(redCard, true));
  // Black suits are held to the red count, not to the tint test, so a few red pixels would not
  // fail them.
  for (const char* blackCard : {"S05MC", "C09MC", "S03SMALLMC"})
    EXPECT_FALSE(colourful(blackCard, true));
  for (const char* gray : {"H01GRAYMC", "D12GRAYMC", "B02GRAYMC", "J01GRAYMC"})
    EXPECT_FALSE(colourful(gray, false));
}

TEST(AtlasFilesTest, HighResolutionSetHasTheSameNamesAndThreeHalvesTheSize) {
  for (const auto& a : poker::EmbeddedAssets::atlases()) {
    SCOPED_TRACE(std::string(a.name));
    const auto path = shareDir() / "atlas/3x" / (std::string(a.name) + ".xml");
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const ParsedAtlas hi = parse(readFile(path)), lo = parse(text(a.xml));
    // Equal sizes here, plus every 2x name being found in the 3x map below, make the two sets of
    // names identical.
    ASSERT_EQ(hi.textures.size(), lo.textures.size());
    for (const auto& [name, r] : lo.textures) {
      ASSERT_TRUE(hi.textures.count(name)) << name;
      const Rect h = hi.textures.at(name);
      // Content scales by 3/2; the 2-pixel margins do not.
      const int margin = name == "BgMC" ? 0 : 4;
      // A card 124 wide has 120 pixels of content, which become 180 at 3x, or 184 with the margin.
      // The tolerance of one pixel allows for rounding where the content is an odd number of
      // pixels.
      EXPECT_NEAR(h.w - margin, (r.w - margin) * 1.5, 1) << name;
      EXPECT_NEAR(h.h - margin, (r.h - margin) * 1.5, 1) << name;
    }
  }
}

// The card atlases are laid out so that the decoded picture serves as the
// page: the store holds each once, not repacked beside it.
TEST(AtlasFilesTest, CardAtlasesAreHeldAsDecoded) {
  for (const auto& a : poker::EmbeddedAssets::atlases()) {
    // Leaves out menu2x, which is not held to this rule.
    if (!std::string_view(a.name).starts_with("cards")) continue;
    for (const bool dense : {false, true}) {
      SCOPED_TRACE(std::string(a.name) + (dense ? " 3x" : " 2x"));
      // For 2x the middle part is empty and adds no folder, so the path is atlas/cards; for 3x it
      // is atlas/3x/cards.
      const auto base = shareDir() / "atlas" / (dense ? "3x" : "") / std::string(a.name);
      std::string error;
      // The 3x atlas is loaded from the installed files and the 2x one from the embedded bytes,
      // each with its own scale. Both are then measured against the installed PNG.
      auto atlas =
          dense ? display::TextureAtlas::createFromFiles(base.string() + ".png", base.string() + ".xml", 3, &error)
                : display::TextureAtlas::create(a.png, text(a.xml), 2, &error);
      ASSERT_TRUE(atlas && atlas->size() > 0) << error;
      const Surface picture(IMG_Load((base.string() + ".png").c_str()));
      ASSERT_TRUE(picture);
      // All textures must point at one page of the PNG's own size; packing them into another page
      // would break one check or the other.
      const auto page = atlas->getTexture(atlas->getNames().front())->source();
      EXPECT_EQ(page->width(), picture->w);
      EXPECT_EQ(page->height(), picture->h);
      for (const auto& name : atlas->getNames())
        EXPECT_EQ(atlas->getTexture(name)->source(), page) << name;
    }
  }
}

// WCAG's relative luminance of an sRGB colour 0xRRGGBB, and the contrast ratio of two.
double luminance(std::uint32_t rgb) {
  // Turns a channel from 0 to 255 into linear light from 0 to 1, because luminance may be summed
  // only from linear values. Very dark values use the straight part of the sRGB curve.
  auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // Shifts bind tighter than &, so each term first moves its channel down and then masks it. The
  // weights add up to 1, which gives white a luminance of 1 and black 0.
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// Puts the lighter colour on top, so the order of the arguments does not matter and the result is
// at least 1. Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CardColoursTest, EverySuitColourReadsOnTheWholeFaceAndTheFourColoursAreTheirOwn) {
  namespace c = assetgen::colours;
  // Tries the formula on two known pairs before relying on it for the card colours.
  EXPECT_NEAR(contrast(0x000000, 0xFFFFFF), 21, 1e-9);
  EXPECT_NEAR(contrast(0x767676, 0xFFFFFF), 4.54, 0.01);
  for (int s = 0; s < 4; ++s) {
    for (std::uint32_t face : {c::kFaceTop, c::kFaceBottom}) {
      // 4.5 is WCAG's minimum contrast for normal text at level AA.
      EXPECT_GE(contrast(c::kFourColourSuits[s], face), 4.5) << "suit " << s;
      EXPECT_GE(contrast(c::kTwoColourSuits[s], face), 4.5) << "suit " << s;
    }
  }
  auto channels = [](std::uint32_t rgb) {
    return std::array<int, 3>{int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
  };
  // The four-colour table is read in the order spades, hearts, diamonds, clubs; reordering it
  // would fail the checks below.
  const auto spades = channels(c::kFourColourSuits[0]), hearts = channels(c::kFourColourSuits[1]),
             diamonds = channels(c::kFourColourSuits[2]), clubs = channels(c::kFourColourSuits[3]);
  // Less than 16 between the strongest and the weakest channel counts as neutral.
  EXPECT_LT(std::max({spades[0], spades[1], spades[2]}) - std::min({spades[0], spades[1], spades[2]}), 16) << "black";
  EXPECT_TRUE(hearts[0] > 2 * hearts[1] && hearts[0] > 2 * hearts[2]) << "red";
  // Green may come closer to blue than red may: it need only stay more than 60 below, while red
  // must be under half.
  EXPECT_TRUE(diamonds[2] > 2 * diamonds[0] && diamonds[2] > diamonds[1] + 60) << "blue";
  EXPECT_TRUE(clubs[1] > 2 * clubs[0] && clubs[1] > 2 * clubs[2]) << "green";
}

// One set's atlas beside the plain one: its map and its decoded picture.
struct SetAtlas {
  std::string set, folder, name;
  ParsedAtlas map;
  Surface image;
};

// Loads each combination of set, density folder and atlas from the installed files. Sets and
// atlases come from list macros, so a new entry there is loaded here by itself, but the total
// expected in the next test must then be changed by hand.
std::vector<SetAtlas> setAtlases() {
  std::vector<SetAtlas> out;
  const std::vector<std::string> atlases = {
#define POKER_TEST_SET_ATLAS(name) name,
      POKER_CARD_SET_ATLASES(POKER_TEST_SET_ATLAS)
#undef POKER_TEST_SET_ATLAS
  };
  for (const std::string set : {
// Takes just the id from each entry of the list and drops its two flags.
#define POKER_TEST_SET(id, four, big) id,
           POKER_CARD_SETS(POKER_TEST_SET)
#undef POKER_TEST_SET
       }) {
    for (const std::string folder : {"atlas", "atlas/3x"}) {
      for (const auto& name : atlases) {
        const auto base = shareDir() / folder / set / name;
        const std::string png = readFile(base.string() + ".png");
        SetAtlas a{set, folder, name, parse(readFile(base.string() + ".xml")), nullptr};
        // png must still be alive here, since decoding reads straight from its bytes.
        a.image = decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        out.push_back(std::move(a));
      }
    }
  }
  return out;
}

// A set's texture has the plain name with the set's id added, such as S01MC@4c, and must sit at
// the same rectangle as the plain one of that density.
TEST(CardSetFilesTest, EverySetHasThePlainAtlasesNamesAndLayoutAtEachDensity) {
  const auto sets = setAtlases();
  ASSERT_EQ(sets.size(), 3u * 2 * 2) << "three sets of two atlases at 2x and 3x";
  for (const auto& a : sets) {
    SCOPED_TRACE(a.folder + "/" + a.set + "/" + a.name);
    ASSERT_TRUE(a.image) << IMG_GetError();
    const ParsedAtlas plain = parse(readFile(shareDir() / a.folder / (a.name + ".xml")));
    EXPECT_EQ(a.map.imagePath, plain.imagePath);
    // Equal counts, with every plain name found below, leave no room for extra textures in the
    // set.
    ASSERT_EQ(a.map.textures.size(), plain.textures.size());
    for (const auto& [name, r] : plain.textures) {
      const auto it = a.map.textures.find(name + "@" + a.set);
      ASSERT_NE(it, a.map.textures.end()) << name;
      const Rect& s = it->second;
      EXPECT_TRUE(s.x == r.x && s.y == r.y && s.w == r.w && s.h == r.h) << name;
    }
  }
}

class CardSetPicturesTest : public AtlasTest {
 protected:
  // The set's full-size card atlas at 2x.
  static const SetAtlas& cards(const std::string& set) {
    // Loaded on first use and kept until the program ends, so the returned references stay good
    // across tests.
    static const std::vector<SetAtlas> all = setAtlases();
    for (const auto& a : all) {
      if (a.set == set && a.folder == "atlas" && a.name == "cards") return a;
    }
    throw std::runtime_error("no set " + set);
  }
  // Pixels of the picture inside its margin that match.
  template <typename F>
  static int count(const SDL_Surface* image, const Rect& r, F match) {
    // Leaves out the 2-pixel margin on each side, and pixels that are not nearly opaque.
    int n = 0;
    for (int y = r.y + 2; y < r.y + r.h - 2; ++y) {
      for (int x = r.x + 2; x < r.x + r.w - 2; ++x) {
        const Pixel p = at(image, x, y);
        if (p.a > 200 && match(p)) ++n;
      }
    }
    return n;
  }
  // The height in design units (2 pixels each) of the first run of inked rows
  // in the card's top-left corner: its rank.
  static double rankHeight(const SDL_Surface* image, const Rect& r) {
    // Scans down from just inside the edge to half the card's height. A row counts as inked once a
    // dark pixel turns up in its left part. If the rank fills rows 14 to 38, that is 25 rows or
    // 12.5 units; with no ink at all the result is 0.
    int first = -1, last = -1;
    for (int y = r.y + 4; y < r.y + r.h / 2; ++y) {
      bool inked = false;
      // Left of the pips of a three (24 units in).
      for (int x = r.x + 4; x < r.x + 40 && !inked; ++x) {
        const Pixel p = at(image, x, y);
        inked = p.a > 200 && p.r + p.g + p.b < 300;
      }
      if (inked && first < 0) first = y;
      if (inked) last = y;
      // The first blank row after the rank ends the scan, so the symbol below it is not measured
      // too.
      if (!inked && first >= 0) break;
    }
    return first < 0 ? 0 : (last - first + 1) / 2.0;
  }
};

TEST_F(CardSetPicturesTest, FourColoursOnTheFacesLargeIndicesAndTheSameJokerAndBack) {
  const Entry* plain = find("S03MC");
  ASSERT_TRUE(plain);
  // The plain three of spades is the yardstick for the rank heights of all the sets.
  const double plainRank = rankHeight(plain->image.get(), plain->map.textures.at("S03MC"));
  EXPECT_NEAR(plainRank, 12.5, 1.5);
  auto blue = [](const Pixel& p) { return p.b > 120 && p.b > p.r + 60 && p.b > p.g + 40; };
  auto green = [](const Pixel& p) { return p.g > 80 && p.g > p.r + 40 && p.g > p.b + 30; };
  auto red = [](const Pixel& p) { return p.r > 150 && p.g < 80 && p.b < 80; };
  struct Case {
    const char* set;
    bool fourColour, bigIndex;
  };
  for (const Case& c : {Case{"4c", true, false}, Case{"big", false, true}, Case{"4c-big", true, true}}) {
    SCOPED_TRACE(c.set);
    const SetAtlas& a = cards(c.set);
    ASSERT_TRUE(a.image);
    const std::string mark = std::string("@") + c.set;
    auto rect = [&](const std::string& name) { return a.map.textures.at(name + "MC" + mark); };
    // Comparing with the flag checks both ways: a four-colour set must have more than 100 blue
    // pixels on the diamond, and any other set must not.
    EXPECT_EQ(count(a.image.get(), rect("D07"), blue) > 100, c.fourColour);
    EXPECT_EQ(count(a.image.get(), rect("C09"), green) > 100, c.fourColour);
    EXPECT_EQ(count(a.image.get(), rect("D07"), red) > 100, !c.fourColour);
    // Hearts are red in every set, whatever its flags.
    EXPECT_GT(count(a.image.get(), rect("H10"), red), 100);
    const double rank = rankHeight(a.image.get(), rect("S03"));
    if (c.bigIndex) {
      EXPECT_NEAR(rank, 24, 1.5) << "about twice the plain rank";
    } else {
      EXPECT_NEAR(rank, plainRank, 0.5);
    }
    for (const char* same : {"J01", "B02"}) {
      const Rect p = plain->map.textures.count(std::string(same) + "MC")
                         ? plain->map.textures.at(std::string(same) + "MC")
                         : Rect{};
      const Rect s = rect(same);
      int differ = 0;
      for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) {
          // Pixels are read relative to each picture's own corner, so the comparison does not
          // depend on where the two lie in their atlases.
          const Pixel u = at(plain->image.get(), p.x + x, p.y + y), v = at(a.image.get(), s.x + x, s.y + y);
          // The comparison yields 0 or 1, so differ counts the pixels that are not identical,
          // alpha included.
          differ += u.r != v.r || u.g != v.g || u.b != v.b || u.a != v.a;
        }
      }
      EXPECT_EQ(differ, 0) << same;
    }
  }
}

// The icon folder decides which apps are checked: each app_NAME.png found there demands a
// NAME_banner.png in the banner folder.
TEST(AtlasFilesTest, SkinPromotionPicturesAndIconsAreInstalledBesideTheApp) {
  const std::filesystem::path root = shareDir();
  std::vector<std::filesystem::path> pictures = {root / "images/skin/header-background-skin.png",
                                                 root / "icons/android/drawable-xxxhdpi/ic_launcher.png"};
  int icons = 0;
  for (const auto& f : std::filesystem::directory_iterator(root / "images/myad/icon")) {
    const std::string file = f.path().filename().string();
    ASSERT_EQ(file.rfind("app_", 0), 0u) << file;
    // Cuts off the four characters of "app_" in front and the four of ".png" behind:
    // "app_poker.png" has 13 characters, so 5 are kept, "poker".
    const std::string app = file.substr(4, file.size() - 8);
    pictures.push_back(f.path());
    pictures.push_back(root / "images/myad/banner" / (app + "_banner.png"));
    ++icons;
  }
  EXPECT_GE(icons, 6);
  // Each picture is really decoded, so a damaged file fails as well as a missing one.
  for (const auto& p : pictures) {
    Surface s(IMG_Load(p.string().c_str()));
    EXPECT_TRUE(s) << p << ": " << IMG_GetError();
  }
}

}  // namespace
