#include "AppServices.h"

#include <cstdlib>
#include <iostream>

#include "Config.h"
#include "Main.h"
#include "Translate.h"
#include "common/SoundManager.h"
#include "console/DebugConsole.h"
#include "display/DisplayEngine.h"
#include "display/ScriptDriver.h"
#include "display/TextureSource.h"
#include "platform/GnomeDesktopPrefs.h"
#include "platform/QuitSignals.h"
#include "platform/SdlBrowser.h"
#include "platform/SdlDeviceFacts.h"
#include "platform/ShareDir.h"
#include "platform/Window.h"
#include "platform/core/BackgroundDesktopPrefs.h"
#include "platform/core/Browser.h"
#include "platform/core/DesktopPrefs.h"
#include "platform/core/DeviceFacts.h"
#include "platform/core/Locale.h"
#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "widgets/Popup.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebDesktopPrefs.h"
#include "platform/web/WebRecords.h"
#endif

namespace poker {

namespace {

std::string dataDir(const AppOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (const char* env = std::getenv("POKER_DATA_DIR"); env && *env) return env;
#if defined(__linux__)
  // SDL's own choice would take a relative $XDG_DATA_HOME, which the XDG rules ignore.
  return platform::defaultCliDataDir();
#else
  if (std::string dir = platform::Window::preferencesDir("tarnwick", "poker"); !dir.empty()) return dir;
  return platform::defaultCliDataDir();
#endif
}

// Without a display SDL falls back to drivers that show nothing.
bool checkDisplay() {
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  const bool ok = platform::Window::startVideo();
  const std::string driver = ok ? platform::Window::videoDriver() : "";
  if (!ok || driver == "dummy" || (!chosen && (driver == "offscreen" || driver == "evdev"))) {
    std::cerr << "poker: no display to open the game window on" << (ok ? "" : ": " + platform::Window::lastError())
              << "\nRun without a window instead: poker --headless --script FILE\n";
    return false;
  }
  return true;
}

void setWindowIcon(display::DisplayEngine& engine) {
  engine.window().setIcon(platform::shareDir() + "/icons/icon-512.png");
}

}  // namespace

bool AppServices::start() {
  if (!platform::findShareDir()) {
    std::cerr << "poker: the data folder (fonts, pictures, sounds) was not found; looked in:";
    for (const auto& dir : platform::shareDirCandidates())
      std::cerr << "\n  " << dir;
    std::cerr << "\nReinstall the game, or set POKER_SHARE_DIR to the folder.\n";
    return false;
  }
  if (mOptions.headless) {
    // Silent unless the caller chose a driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  } else if (!checkDisplay()) {
    return false;
  }
  platform::DeviceFacts::install(std::make_shared<platform::SdlDeviceFacts>());
  if (!mOptions.headless) platform::Browser::install(std::make_shared<platform::SdlBrowser>());
    // Headless runs follow no desktop, so they repeat wherever they run.
#ifdef __EMSCRIPTEN__
  platform::DesktopPrefs::install(std::make_shared<platform::WebDesktopPrefs>());
#else
  // Read at once on a worker: the programs asked may take a while.
  if (!mOptions.headless)
    platform::DesktopPrefs::install(
        std::make_shared<platform::BackgroundDesktopPrefs>(std::make_shared<platform::GnomeDesktopPrefs>()));
#endif
  std::shared_ptr<platform::Records> records = std::make_shared<platform::FileRecords>(dataDir(mOptions));
#ifdef __EMSCRIPTEN__
  records = std::make_shared<platform::WebRecords>(std::move(records));
#endif
  platform::Records::install(std::move(records));

  // The language first: every later lookup, the constants' texts included, sees it.
  GetText::i().init(platform::preferredLanguage(mOptions.lang));

  platform::WindowOptions w;
  w.width = mOptions.width.value_or(640);
  w.height = mOptions.height.value_or(1136);
  w.headless = mOptions.headless;
  w.renderer = mOptions.renderer;
  w.title = Config::appDispName();
  w.resizable = true;
  w.fitToDisplay = !mOptions.width;
  std::string error;
  mEngine = display::DisplayEngine::create(w, &error, Config::FRAME_RATE);
  if (!mEngine) {
    std::cerr << "poker: " << error;
    if (!mOptions.headless) std::cerr << "\nWithout a display, run with --headless instead.";
    std::cerr << '\n';
    return false;
  }
  mEngine->pump().setEscapeIsBack(!mOptions.console);
  // In debug mode: Escape shows it; the start-up fits it to the app area.
  if (mOptions.console) {
    mConsole = std::make_shared<DebugConsole>(mEngine.get(), w.width, w.height, true);
    DebugConsole::install(mConsole);
    // Problems with the records (unreadable, set aside, not saved) show there too.
    std::weak_ptr<DebugConsole> weak = mConsole;
    platform::Records::current().setNoticeListener([weak](const std::string& message) {
      if (auto c = weak.lock()) c->error(message);
    });
  }
  SoundManager::holdDeviceOpen();
  return true;
}

void AppServices::begin(Main& app) {
  platform::QuitSignals::install();
  app.setOnFirstScreen([this] {
    setWindowIcon(*mEngine);
    SoundManager::openDevice();
  });
}

int AppServices::run(Main& app) {
  begin(app);
  int rc = 0;
  if (mOptions.script.empty()) {
    rc = mEngine->run();
  } else {
    display::ScriptDriver driver(*mEngine, [](const std::string& id) { return _(id); });
    const auto result = driver.runFile(mOptions.script);
    if (!result.ok) {
      std::cerr << "poker: " << result.message << '\n';
      rc = 1;
    } else if (result.signaled) {
      std::cerr << "poker: " << result.message << '\n';
    }
  }
  app.end();
  // What the app saved on its way out is on the disk before it ends.
  platform::Records::current().flush();
  return rc;
}

AppServices::~AppServices() {
  // Released while the renderer and the timers they refer to still exist.
  Popup::hideAll();
  platform::Records::current().setNoticeListener(nullptr);
  DebugConsole::install(nullptr);
  mConsole.reset();
  SoundManager::setDevice(nullptr);
  display::TextureSource::endDrawing();
  mEngine.reset();
  platform::Window::stopAll();
}

}  // namespace poker
