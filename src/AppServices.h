#pragma once

#include <memory>
#include <string>

#include "AppOptions.h"

namespace display {
class DisplayEngine;
}

namespace poker {

class DebugConsole;
class Main;

// What the game needs before Main is built, set up from the command line in
// a fixed order: the platform services (device facts, browser, records), the
// language and its catalogue, the sound folder, then the display surface.
// Its end releases the app-wide objects while the renderer still exists.
class AppServices {
 public:
  explicit AppServices(AppOptions options) : mOptions(std::move(options)) {}
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // False with the reason on stderr when there is no data folder or no display to use.
  bool start();
  [[nodiscard]] display::DisplayEngine& engine() { return *mEngine; }
  // The developer console (poker --console), for Main; none otherwise.
  [[nodiscard]] const std::shared_ptr<DebugConsole>& console() const { return mConsole; }

  // Runs the script, or the frame loop until the window is closed or
  // a quit signal (SIGINT, SIGTERM, SIGHUP) comes; then ends the app. The exit status.
  int run(Main& app);
  // What run() does before its loop, for a host that runs the frames itself.
  void begin(Main& app);

 private:
  AppOptions mOptions;
  std::unique_ptr<display::DisplayEngine> mEngine;
  std::shared_ptr<DebugConsole> mConsole;
};

}  // namespace poker
