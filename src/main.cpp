// poker: the game. Builds Main on a window (or an off-screen surface) and runs the frames.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AppServices.h"
#include "Config.h"
#include "Main.h"
#include "display/DisplayEngine.h"
#include "platform/core/OptionParser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <sstream>

#include "Translate.h"
#include "display/ScriptDriver.h"
#include "platform/Window.h"
#include "platform/core/ShareSheet.h"
#include "platform/core/WebView.h"
#include "platform/web/BrowserLoop.h"
#include "platform/web/FrameWebView.h"
#include "platform/web/WebRecords.h"
#include "platform/web/WebShareSheet.h"

// In the browser main() returns at once: the records are read from IndexedDB
// first, then the app starts and the page's animation frames run it.
namespace {
std::unique_ptr<poker::AppServices> services;
std::unique_ptr<poker::Main> app;
std::unique_ptr<display::ScriptDriver> driver;

void startInBrowser() {
  // The canvas fills the page: the window starts at the page's size and follows it.
  poker::AppOptions options;
  options.width = EM_ASM_INT({ return window.innerWidth; });
  options.height = EM_ASM_INT({ return window.innerHeight; });
  services = std::make_unique<poker::AppServices>(options);
  platform::WebView::installFactory([] { return std::make_unique<platform::FrameWebView>(); });
  platform::ShareSheet::install(std::make_shared<platform::WebShareSheet>());
  if (!services->start()) return;
  app = std::make_unique<poker::Main>(services->engine().stagePtr(), services->console());
  app->attach(services->engine());
  services->begin(*app);
  driver =
      std::make_unique<display::ScriptDriver>(services->engine(), [](const std::string& id) { return poker::_(id); });
  platform::runBrowserLoop([] { services->engine().pass(); });
}
}  // namespace

// window.poker.dump(): the display tree with the stage's placement on the canvas, in canvas pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* poker_dump() {
  static std::string text;
  if (!services) return "null";
  auto& engine = services->engine();
  const auto m = engine.stageToPixels();
  nlohmann::json out = {{"tree", engine.dumpTree()}, {"pixelsPerUnit", m.a}, {"originX", m.tx}, {"originY", m.ty}};
  text = out.dump();
  return text.c_str();
}

// window.poker.run(line): one script command; the error, or an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* poker_run(const char* line) {
  static std::string error;
  if (!driver) return "not started";
  bool quit = false;
  error = driver->execute(line, quit).value_or("");
  return error.c_str();
}

int main() {
  std::string dir = platform::Window::preferencesDir("tarnwick", "poker");
  if (dir.empty()) dir = "/records";
  platform::WebRecords::load(dir, startInBrowser);
  return 0;
}
#else
int main(int argc, char** argv) {
  std::string error;
  const auto options = poker::AppOptions::parse({argv + (argc > 0 ? 1 : 0), argv + argc}, error);
  if (!options) {
    std::cerr << platform::badUsageText("poker", error, poker::AppOptions::usage());
    return platform::BAD_USAGE;
  }
  if (options->help) {
    std::cout << poker::AppOptions::usage();
    return 0;
  }
  if (options->version) {
    std::cout << "poker " << poker::Config::APP_VERSION << '\n';
    return 0;
  }
  poker::AppServices services(*options);
  if (!services.start()) return 1;
  poker::Main app(services.engine().stagePtr(), services.console());
  app.attach(services.engine());
  return services.run(app);
}
#endif
