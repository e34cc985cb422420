#pragma once

#include <istream>
#include <optional>
#include <string>

namespace display {

class DisplayEngine;

// Drives a headless engine from a script, one command a line ("#" starts a
// comment line):
//   wait SECONDS         run frames for that long (one frame per 1/rate s)
//   tap X Y              press and release at a point in design units
//   press X Y / move X Y / release X Y
//   key NAME             press and release a key (SDL key names, or "back")
//   type TEXT            text input
//   resize W H           the surface becomes W x H pixels
//   background / foreground
//   shot FILE.png        the stage as a picture
//   dump FILE.json       the display tree
//   quit                 stop here
class ScriptDriver {
 public:
  struct Result {
    bool ok = true;
    int line = 0;  // the failing line, 1-based
    std::string message;
    bool quit = false;
  };

  explicit ScriptDriver(DisplayEngine& engine) : mEngine(engine) {}

  Result run(std::istream& in, const std::string& sourceName = "script");
  Result runFile(const std::string& path);
  // One command; the reason when it is bad or fails. Sets quit on "quit".
  std::optional<std::string> execute(const std::string& line, bool& quit);

 private:
  DisplayEngine& mEngine;
};

}  // namespace display
