// poker-gallery OUT.png [--size WxH] [--lang CODE]: draws all of the game's
// art through the display tree and the headless renderer into one picture.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "EmbeddedAssets.h"
#include "Gallery.h"
#include "display/AssetManager.h"
#include "display/ContentScale.h"
#include "display/DisplayEngine.h"
#include "platform/ShareDir.h"
#include "playingcards/gettext/GetText.h"

namespace {

// Returns the exit code, so that main can end with it directly. A request for help comes here too
// and also ends with 2.
int usage() {
  std::fprintf(stderr, "usage: poker-gallery OUT.png [--size WxH] [--lang CODE]\n");
  return 2;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the engine can't be made or the picture can't be written,
// and 0 otherwise. Atlas errors are only printed; the picture is still drawn.
int main(int argc, char** argv) {
  std::string out, lang = "ja";
  int width = 640, height = 1136;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last, without its value, matches neither branch here and reaches usage()
    // through its leading dash.
    if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 32 || height < 32) return usage();
    } else if (a == "--lang" && i + 1 < argc) {
      lang = argv[++i];
    } else if (a == "--help" || a == "-h") {
      return usage();
    } else if (!a.empty() && a[0] != '-' && out.empty()) {
      out = a;
    } else {
      return usage();
    }
  }
  if (out.empty()) return usage();

  // Labels are translated while build() makes them, so the language must be set before that.
  poker::GetText::i().init(lang);

  platform::WindowOptions options;
  options.width = width;
  options.height = height;
  options.headless = true;
  std::string error;
  auto engine = display::DisplayEngine::create(options, &error);
  if (!engine) {
    std::fprintf(stderr, "poker-gallery: %s\n", error.c_str());
    return 1;
  }
  // The stage stays 320 units wide and only its height follows the picture's shape: 640x1136 gives
  // a scale of 2 and a height of 568.
  const double scale = width / 320.0;
  const double stageHeight = height / scale;
  display::setContentScaleFactor(scale);
  engine->stage().setStageSize(320, stageHeight);
  engine->setViewport({0, 0, static_cast<double>(width), static_cast<double>(height)});

  display::AssetManager assets(2);
  for (const auto& atlas : poker::EmbeddedAssets::atlases())
    assets.enqueueAtlas(std::string(atlas.name), atlas.png, atlas.xml);
  const std::string share = platform::shareDir();
  // These pictures have scale 1 and the atlases scale 2, hence a second store. The gallery
  // searches only one, so the header is added to the main store once both have loaded.
  display::AssetManager skin(1);
  skin.enqueueFolder(share + "/images/skin");
  assets.loadQueueNow();
  skin.loadQueueNow();
  if (auto header = skin.findTexture("header-background-skin")) assets.addTexture("header-background-skin", header);
  for (const auto& e : assets.errors())
    std::fprintf(stderr, "poker-gallery: %s\n", e.c_str());

  poker::Gallery gallery(assets, share, stageHeight);
  engine->stage().addChild(gallery.build());
  if (!engine->saveScreenshot(out, &error)) {
    std::fprintf(stderr, "poker-gallery: cannot write %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
