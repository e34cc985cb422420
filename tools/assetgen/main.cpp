// Build-time generator of the game's art and sounds: texture atlases (PNG +
// XML map), the UI kit's skin folder, promotion pictures, app icons and the
// sound effects, written into the build tree laid out as installed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Atlas.h"
#include "CardArt.h"
#include "Fonts.h"
#include "Manifest.h"
#include "MenuArt.h"
#include "Sounds.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Filled once from the command line, then read by all the jobs at the same time, so it must not
// change while they run.
struct Options {
  std::string out;
  std::string fonts = "/usr/share/fonts/truetype/migmix";
  std::vector<std::string> promoApps;
  // Where the list of what was made goes (for the app and poker-embed); none when empty.
  std::string header, embedList;
};

// The atlases, each at 2 and 3 pixels per unit; the 2x ones are compiled in.
constexpr const char* kCardsAtlas = "cards";
// The "2x" in this name and in the menu's stays in the 3x folder too; there the directory alone
// tells the scale.
constexpr const char* kGrayAtlas = "cards_gray2x";
constexpr const char* kSmallAtlas = "cards_small";
constexpr const char* kMenuAtlas = "menu2x";

// The card sets beside the plain one, each in atlas/ID/ and atlas/3x/ID/: the
// full-size and grayed atlases under the plain names and layout, each picture
// named as the plain one followed by "@ID", so that one store can hold a set
// and a dump tells which it is.
struct CardSet {
  // Serves both as the folder name under atlas/ and atlas/3x/ and as the end of every picture name
  // in the set.
  const char* id;
  CardStyle style;
};
constexpr CardSet kCardSets[] = {{"4c", {true, false}}, {"big", {false, true}}, {"4c-big", {true, true}}};

// Indexed by the value of Suit, so the letters must keep the enum's order.
const char kSuitLetters[] = "SHDC";

// Suit 1 and rank 3 give "H03"; the rank is padded to two digits.
std::string cardName(int suit, int rank) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%c%02d", kSuitLetters[suit], rank);
  return buf;
}

// Adding 0.5 before the cast rounds to the nearest pixel: 10.3 units at scale 3 make 30.9, hence
// 31 pixels. The scale stays set on the canvas's context, so the art code goes on drawing in
// units.
Canvas canvasFor(double w, double h, double scale) {
  Canvas c(static_cast<int>(w * scale + 0.5), static_cast<int>(h * scale + 0.5));
  cairo_scale(c.cr(), scale, scale);
  return c;
}

// Full-size faces and backs, and their grayed copies, named as the card views
// look them up: the card string, "GRAY" for the grayed copy, "MC", then the
// set's mark (none for the plain set).
void makeCardAtlases(const Options& opt, const fs::path& dir, double scale, CardStyle style = {},
                     const std::string& mark = "") {
  // Jobs run in parallel, and each builds its own fonts, art and atlases instead of sharing them.
  Fonts fonts(opt.fonts);
  CardArt art(fonts, style);
  Atlas cards(kCardsAtlas), gray(kGrayAtlas);
  auto addBoth = [&](const std::string& base, Canvas c, const std::vector<std::string>& sameAs) {
    // The gray copy has to be taken before c is moved into the colour atlas below.
    Canvas g = grayed(c);
    // The aliases get the same endings as the base name: "J02" becomes "J02MC" and "J02GRAYMC",
    // plus the mark in a card set.
    std::vector<std::string> aliases, grayAliases;
    for (const auto& e : sameAs) {
      aliases.push_back(e + "MC" + mark);
      grayAliases.push_back(e + "GRAYMC" + mark);
    }
    cards.add(base + "MC" + mark, std::move(c), aliases);
    gray.add(base + "GRAYMC" + mark, std::move(g), grayAliases);
  };
  // Gives 52 faces; with one joker and one back, each atlas gets 54 pictures under 55 names, as
  // J02 is an alias.
  for (int s = 0; s < 4; ++s) {
    for (int r = 1; r <= 13; ++r) {
      Canvas c = canvasFor(CardArt::kWidth, CardArt::kHeight, scale);
      art.drawFace(c.cr(), static_cast<Suit>(s), r);
      addBoth(cardName(s, r), std::move(c), {});
    }
  }
  Canvas joker = canvasFor(CardArt::kWidth, CardArt::kHeight, scale);
  art.drawJoker(joker.cr());
  // The second joker shows the first joker's picture.
  addBoth("J01", std::move(joker), {"J02"});
  Canvas back = canvasFor(CardArt::kWidth, CardArt::kHeight, scale);
  art.drawBack(back.cr());
  addBoth("B02", std::move(back), {});
  // main creates only atlas/ and atlas/3x/, so a card set's own folder is made here.
  fs::create_directories(dir);
  cards.write(dir.string());
  gray.write(dir.string());
}

// Drawn in the default style only, as the card sets have no small atlas. dir must exist already;
// main creates it before the jobs start.
void makeSmallCardAtlas(const Options& opt, const fs::path& dir, double scale) {
  Fonts fonts(opt.fonts);
  CardArt art(fonts);
  Atlas small(kSmallAtlas);
  for (int s = 0; s < 4; ++s) {
    for (int r = 1; r <= 13; ++r) {
      Canvas c = canvasFor(CardArt::kSmallWidth, CardArt::kSmallHeight, scale);
      art.drawSmallFace(c.cr(), static_cast<Suit>(s), r);
      small.add(cardName(s, r) + "SMALLMC", std::move(c));
    }
  }
  Canvas joker = canvasFor(CardArt::kSmallWidth, CardArt::kSmallHeight, scale);
  art.drawSmallJoker(joker.cr());
  small.add("J01SMALLMC", std::move(joker), {"J02SMALLMC"});
  Canvas back = canvasFor(CardArt::kSmallWidth, CardArt::kSmallHeight, scale);
  art.drawSmallBack(back.cr());
  small.add("B02SMALLMC", std::move(back));
  small.write(dir.string());
}

void makeMenuAtlas(const Options& opt, const fs::path& dir, double scale) {
  Fonts fonts(opt.fonts);
  CardArt cards(fonts);
  MenuArt art(fonts, cards);
  Atlas menu(kMenuAtlas);
  // Built without canvasFor, because drawFelt takes the scale itself and expects a context that is
  // not yet scaled.
  Canvas felt(static_cast<int>(MenuArt::kBgWidth * scale + 0.5), static_cast<int>(MenuArt::kBgHeight * scale + 0.5));
  art.drawFelt(felt, scale);
  menu.add("BgMC", std::move(felt), {}, true);
  Canvas button = canvasFor(MenuArt::kButtonWidth, MenuArt::kButtonHeight, scale);
  art.drawButton(button.cr());
  menu.add("DiscardButtonMC", std::move(button));
  Canvas question = canvasFor(MenuArt::kQuestionSize, MenuArt::kQuestionSize, scale);
  art.drawQuestion(question.cr());
  menu.add("question", std::move(question));
  // These strings choose the drawing and also form the names, such as "twitter_button".
  for (const char* kind : {"twitter", "facebook", "line"}) {
    Canvas c = canvasFor(MenuArt::kShareSize, MenuArt::kShareSize, scale);
    art.drawShare(c.cr(), kind);
    menu.add(std::string(kind) + "_button", std::move(c));
  }
  Canvas slot = canvasFor(MenuArt::kSlotSize, MenuArt::kSlotSize, scale);
  art.drawSlot(slot.cr());
  menu.add("PromoIconMC", std::move(slot));
  menu.write(dir.string());
}

// Sizes here are pixels and units at once, since no scale is set on these canvases.
void makeImages(const Options& opt, const fs::path& root) {
  Fonts fonts(opt.fonts);
  CardArt cards(fonts);
  MenuArt art(fonts, cards);
  // The skin folder is loaded at 1 pixel per unit.
  fs::create_directories(root / "images/skin");
  Canvas header(320, 50);
  art.drawHeaderSkin(header.cr(), 320, 50);
  header.writePng((root / "images/skin/header-background-skin.png").string());

  fs::create_directories(root / "images/myad/banner");
  fs::create_directories(root / "images/myad/icon");
  // The art gets the app's position as well as its name, so the order given to --promo counts.
  // With no apps, the two folders are created but stay empty.
  for (std::size_t i = 0; i < opt.promoApps.size(); ++i) {
    const std::string& app = opt.promoApps[i];
    Canvas icon(228, 228);
    art.drawPromoIcon(icon.cr(), app, static_cast<int>(i), 228);
    icon.writePng((root / "images/myad/icon" / ("app_" + app + ".png")).string());
    Canvas banner(640, 100);
    art.drawPromoBanner(banner.cr(), app, static_cast<int>(i), 640, 100);
    banner.writePng((root / "images/myad/banner" / (app + "_banner.png")).string());
  }

  // Android's launcher icon is 48 units wide, and the densities multiply that by 1, 1.5, 2, 3 and
  // 4; hdpi is 48 x 1.5 = 72.
  const std::pair<const char*, int> densities[] = {
      {"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
  for (const auto& [density, size] : densities) {
    const fs::path d = root / "icons/android" / (std::string("drawable-") + density);
    fs::create_directories(d);
    Canvas icon(size, size);
    art.drawAppIcon(icon.cr(), size);
    icon.writePng((d / "ic_launcher.png").string());
  }
  Canvas big(512, 512);
  art.drawAppIcon(big.cr(), 512);
  big.writePng((root / "icons/icon-512.png").string());
}

// Returns the names written.
std::vector<std::string> makeSounds(const fs::path& root) {
  fs::create_directories(root / "sounds");
  std::vector<std::string> names;
  for (const SoundEffect& fx : makeSoundEffects()) {
    writeWav((root / "sounds" / (fx.name + ".wav")).string(), fx.samples);
    names.push_back(fx.name);
  }
  return names;
}

// Empty items are dropped, so "a,,b," gives "a" and "b", and an empty string gives an empty list.
// Blanks around a name are kept.
std::vector<std::string> splitList(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

// Returns 2 for main to exit with, apart from the 1 that reports a failed run.
int usage() {
  std::fprintf(
      stderr,
      "usage: poker-assetgen --out DIR [--fonts DIR] [--promo NAME,NAME,...] [--header FILE] [--embed-list FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Every option takes a value, so a last argument standing alone is an error whatever it is.
    // This check also keeps each argv[++i] below in range.
    if (i + 1 >= argc) return usage();
    if (a == "--out") {
      opt.out = argv[++i];
    } else if (a == "--fonts") {
      opt.fonts = argv[++i];
    } else if (a == "--promo") {
      opt.promoApps = splitList(argv[++i]);
    } else if (a == "--header") {
      opt.header = argv[++i];
    } else if (a == "--embed-list") {
      opt.embedList = argv[++i];
    } else {
      return usage();
    }
  }
  if (opt.out.empty()) return usage();

  const fs::path root(opt.out);
  const fs::path atlas2x = root / "atlas", atlas3x = root / "atlas/3x";
  AssetList list;
  // Uses the same constants as the jobs that write the atlases, so the list and the files agree on
  // names.
  list.embeddedAtlases = {kCardsAtlas, kGrayAtlas, kSmallAtlas, kMenuAtlas};
  list.cardSetAtlases = {kCardsAtlas, kGrayAtlas};
  // These capture main's locals by reference, which works because main joins every thread before
  // they go out of scope. Only the last one writes to list, and main leaves list alone until the
  // joins.
  std::vector<std::function<void()>> jobs = {
      [&] { makeCardAtlases(opt, atlas2x, 2); },
      [&] { makeSmallCardAtlas(opt, atlas2x, 2); },
      [&] { makeMenuAtlas(opt, atlas2x, 2); },
      [&] { makeCardAtlases(opt, atlas3x, 3); },
      [&] { makeSmallCardAtlas(opt, atlas3x, 3); },
      [&] { makeMenuAtlas(opt, atlas3x, 3); },
      [&] { makeImages(opt, root); },
      [&] { list.sounds = makeSounds(root); },
  };
  // Adds a 2x and a 3x job per set: 8 jobs above and 3 x 2 here make 14, each with its own thread.
  for (const CardSet& set : kCardSets) {
    list.cardSets.push_back({set.id, set.style.fourColour, set.style.bigIndex});
    const std::string mark = std::string(AssetList::kSetMark) + set.id;
    // dir, set and mark are captured by value because the job runs after this iteration's locals
    // are gone.
    jobs.push_back([&opt, dir = atlas2x / set.id, set, mark] { makeCardAtlases(opt, dir, 2, set.style, mark); });
    jobs.push_back([&opt, dir = atlas3x / set.id, set, mark] { makeCardAtlases(opt, dir, 3, set.style, mark); });
  }
  try {
    // Must come before the threads start, as the small card and menu jobs write here without
    // creating the folder.
    fs::create_directories(atlas2x);
    fs::create_directories(atlas3x);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "poker-assetgen: %s\n", e.what());
    return 1;
  }
  std::mutex errorsMutex;
  std::vector<std::string> errors;
  std::vector<std::thread> threads;
  for (auto& job : jobs) {
    // Holds a reference into jobs, so that vector must not grow or shrink from here on.
    threads.emplace_back([&job, &errors, &errorsMutex] {
      // An exception leaving a thread's function would end the process through std::terminate, so
      // it is kept as text and the other jobs run on.
      try {
        job();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(errorsMutex);
        errors.emplace_back(e.what());
      }
    });
  }
  // After the joins no other thread is left, so errors and list are used below without the lock.
  for (auto& t : threads)
    t.join();
  // Both files wait until every job has succeeded: list.sounds is filled by a job, and a list from
  // a failed run could name assets that were not written.
  if (errors.empty()) {
    try {
      if (!opt.header.empty()) writeIfChanged(opt.header, assetListHeader(list));
      if (!opt.embedList.empty()) writeIfChanged(opt.embedList, embedList(list, atlas2x.string()));
    } catch (const std::exception& e) {
      errors.emplace_back(e.what());
    }
  }
  // Several jobs may have failed, so each message is printed before the single exit code of 1.
  for (const auto& e : errors)
    std::fprintf(stderr, "poker-assetgen: %s\n", e.c_str());
  return errors.empty() ? 0 : 1;
}
