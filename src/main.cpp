// poker: the game. Builds Main on a window (or an off-screen surface) and runs the frames.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Config.h"
#include "Main.h"
#include "Translate.h"
#include "common/CommonApp.h"
#include "common/CommonDisplay.h"
#include "common/DebugConsole.h"
#include "common/SoundManager.h"
#include "common/gettext/GetText.h"
#include "common/ui/Popup.h"
#include "display/DisplayEngine.h"
#include "display/ScriptDriver.h"
#include "platform/SdlBrowser.h"
#include "platform/SdlDeviceFacts.h"
#include "platform/core/Browser.h"
#include "platform/core/DeviceFacts.h"
#include "platform/core/Records.h"

namespace {

struct Options {
  std::string dataDir;
  std::string lang;
  int width = 640;
  int height = 1136;
  bool console = false;
  bool headless = false;
  std::string script;
  bool version = false;
  bool help = false;
};

const char* USAGE =
    "usage: poker [--data-dir DIR] [--lang CODE] [--size WxH] [--console] [--headless] [--script FILE]\n"
    "             [--version] [--help]\n"
    "  --data-dir DIR  where the rules, settings, scores and the saved game are kept\n"
    "                  (default $POKER_DATA_DIR, else the per-user data folder)\n"
    "  --lang CODE     message language: ja shows Japanese, anything else English\n"
    "                  (default: the system's preferred language)\n"
    "  --size WxH      window size in pixels (default 640x1136)\n"
    "  --console       open the developer console\n"
    "  --headless      no window: draw off screen, no sound, virtual clock\n"
    "  --script FILE   drive the app from a script (wait, tap, key, shot, dump, quit...)\n"
    "  --version       print the version\n"
    "  --help          print this help\n";

std::optional<std::pair<int, int>> parseSize(const std::string& s) {
  const auto x = s.find('x');
  if (x == std::string::npos) return std::nullopt;
  try {
    std::size_t a = 0, b = 0;
    const int w = std::stoi(s.substr(0, x), &a);
    const int h = std::stoi(s.substr(x + 1), &b);
    if (a != x || b != s.size() - x - 1 || w < 64 || h < 64 || w > 8192 || h > 8192) return std::nullopt;
    return std::make_pair(w, h);
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--console") {
      o.console = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir" || a == "--lang" || a == "--size" || a == "--script") {
      auto v = value();
      if (!v) return std::nullopt;
      if (a == "--data-dir") o.dataDir = *v;
      if (a == "--lang") o.lang = *v;
      if (a == "--script") o.script = *v;
      if (a == "--size") {
        auto size = parseSize(*v);
        if (!size) {
          error = "bad size \"" + *v + "\" (expected WxH, e.g. 640x1136)";
          return std::nullopt;
        }
        o.width = size->first;
        o.height = size->second;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

std::string dataDir(const Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (const char* env = std::getenv("POKER_DATA_DIR"); env && *env) return env;
  if (char* pref = SDL_GetPrefPath("tarnwick", "poker")) {
    std::string dir(pref);
    SDL_free(pref);
    return dir;
  }
  return platform::defaultCliDataDir();
}

// "ja" stays Japanese; any other code reads the English catalogue.
std::string languageOf(const Options& o) {
  std::string code = o.lang.empty() ? platform::DeviceFacts::current().facts().language : o.lang;
  const auto cut = code.find_first_of("_-.");
  if (cut != std::string::npos) code.resize(cut);
  return code.empty() ? "en" : code;
}

void setWindowIcon(display::DisplayEngine& engine) {
  SDL_Window* window = engine.window().sdlWindow();
  if (!window) return;
  const std::string path = poker::CommonApp::shareDir() + "/icons/icon-512.png";
  if (SDL_Surface* icon = IMG_Load(path.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const auto options = parse(args, error);
  if (!options) {
    std::cerr << "poker: " << error << "\n\n" << USAGE;
    return 2;
  }
  if (options->help) {
    std::cout << USAGE;
    return 0;
  }
  if (options->version) {
    std::cout << "poker " << poker::Config::APP_VERSION << '\n';
    return 0;
  }

  if (options->headless) {
    // Silent unless the caller chose a driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  } else {
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string driver = ok && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back to drivers that show nothing.
    if (!ok || driver == "dummy" || (!chosen && (driver == "offscreen" || driver == "evdev"))) {
      std::cerr << "poker: no display to open the game window on" << (ok ? "" : std::string(": ") + SDL_GetError())
                << "\nRun without a window instead: poker --headless --script FILE\n";
      return 1;
    }
  }
  platform::DeviceFacts::install(std::make_shared<platform::SdlDeviceFacts>());
  if (!options->headless) platform::Browser::install(std::make_shared<platform::SdlBrowser>());
  platform::Records::install(std::make_shared<platform::FileRecords>(dataDir(*options)));

  // The language first: every later lookup, the constants' texts included, sees it.
  poker::CommonApp::setLang(languageOf(*options));
  poker::GetText::i().init(poker::CommonApp::lang());
  poker::SoundManager::setSoundDir(poker::CommonApp::shareDir() + "/sounds");

  platform::WindowOptions w;
  w.width = options->width;
  w.height = options->height;
  w.headless = options->headless;
  w.title = poker::Config::appDispName();
  w.resizable = true;
  auto engine = display::DisplayEngine::create(w, &error, poker::Config::FRAME_RATE);
  if (!engine) {
    std::cerr << "poker: " << error;
    if (!options->headless) std::cerr << "\nWithout a display, run with --headless instead.";
    std::cerr << '\n';
    return 1;
  }
  engine->pump().setEscapeIsBack(!options->console);
  // In debug mode: Escape shows it; the start-up fits it to the app area.
  if (options->console)
    poker::DebugConsole::install(std::make_shared<poker::DebugConsole>(engine.get(), w.width, w.height, true));
  setWindowIcon(*engine);

  int rc = 0;
  {
    poker::Main app(engine->stagePtr());
    app.attach(*engine);
    if (!options->script.empty()) {
      display::ScriptDriver driver(*engine, [](const std::string& id) { return poker::_(id); });
      const auto result = driver.runFile(options->script);
      if (!result.ok) {
        std::cerr << "poker: " << result.message << '\n';
        rc = 1;
      }
    } else if (options->headless) {
      std::cerr << "poker: --headless needs --script FILE to drive it\n";
      rc = 2;
    } else {
      rc = engine->run();
    }
  }
  // Released while the renderer and the timers they refer to still exist.
  poker::Popup::hideAll();
  poker::DebugConsole::install(nullptr);
  poker::CommonDisplay::mainAssets.reset();
  poker::CommonDisplay::skinAssets.reset();
  poker::CommonApp::myAdConfig.reset();
  poker::CommonApp::adMediation.reset();
  poker::SoundManager::setDevice(nullptr);
  engine.reset();
  SDL_Quit();
  return rc;
}
