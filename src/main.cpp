// poker: the game. Builds Main on a window (or an off-screen surface) and runs the frames.

#include <iostream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AppServices.h"
#include "Config.h"
#include "Main.h"
#include "display/DisplayEngine.h"
#include "platform/core/OptionParser.h"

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
  poker::Main app(services.engine().stagePtr());
  app.attach(services.engine());
  return services.run(app);
}
