#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"

union SDL_Event;

namespace display {

class DisplayEngine;
class DisplayObject;

// Drives the display engine from a script, one command a line ("#" starts a
// comment line). Windowed, input goes through SDL's event queue like real
// input and waits run the real frame loop; headless, waits step the virtual
// clock.
//   wait SECONDS         run frames for that long (one frame per 1/rate s);
//                        more than 0, at most MAX_WAIT_SECONDS
//   tap X Y              press and release at a point in design units
//   press X Y / move X Y / release X Y
//   hover X Y            the mouse moves there with no button down
//   tapText TEXT         tap the centre of the front-most visible text TEXT;
//                        fails when a finger there would touch something else
//                        for TAP_SETTLE_SECONDS (a transition that ends)
//   waitText TEXT SECS   run frames until such a text is visible (at most SECS,
//                        0 to MAX_WAIT_SECONDS)
//   key NAME             press and release a key (enter, escape, backspace,
//                        up, down, tab, pageup, pagedown, back, SDL names)
//   type TEXT            text input to the stage's key receiver
//   resize W H           the surface becomes W x H pixels
//   background / foreground
//   shot FILE.png        the stage as a picture
//   dump FILE.json       the display tree
//   quit                 stop here
class ScriptDriver {
 public:
  // The longest a script may wait in one line.
  static constexpr double MAX_WAIT_SECONDS = 600;
  // The longest script line taken, newline not counted; a longer one fails the
  // script without being held whole.
  static constexpr std::size_t MAX_LINE_BYTES = std::size_t{1} << 20;
  // How long tapText lets frames run for its text to take the touch.
  static constexpr double TAP_SETTLE_SECONDS = 2;

  struct Result {
    bool ok = true;
    int line = 0;  // the failing line, 1-based
    std::string message;
    bool quit = false;
    // Ended early by SIGINT or SIGTERM (quit is set too); message says so.
    bool signaled = false;
  };
  // The text a script's TEXT shows as in the current language.
  using Translate = std::function<std::string(const std::string&)>;

  // While it lives, the tweens made are kept for `dump`.
  explicit ScriptDriver(DisplayEngine& engine, Translate translate = nullptr);
  ~ScriptDriver();
  ScriptDriver(const ScriptDriver&) = delete;
  ScriptDriver& operator=(const ScriptDriver&) = delete;

  Result run(std::istream& in, const std::string& sourceName = "script");
  // Refuses a path that is not a readable regular file (a folder, a FIFO).
  Result runFile(const std::string& path);
  // One command; the reason when it is bad or fails. Sets quit on "quit".
  std::optional<std::string> execute(const std::string& line, bool& quit);

  // The front-most visible object on the stage showing `text` (as written or
  // translated), or nullptr.
  [[nodiscard]] DisplayObject* findText(const std::string& text);

 private:
  void deliver(SDL_Event& event);
  std::optional<std::string> touch(platform::InputEvent::Type type, double x, double y);
  std::optional<std::string> key(const std::string& name);
  void typeText(const std::string& text);

  // One script line: its text, its words (the command first) and the quit flag to set.
  struct Line {
    const std::string& text;
    std::vector<std::string> words;
    bool& quit;
  };
  std::optional<std::string> needArgs(const Line& line, std::size_t count);
  std::optional<std::string> pointAt(const Line& line, platform::InputEvent::Type type);
  void windowEvent(std::uint8_t event);
  // The commands, one each.
  std::optional<std::string> doWait(const Line& line);
  std::optional<std::string> doTap(const Line& line);
  std::optional<std::string> doTapText(const Line& line);
  std::optional<std::string> doWaitText(const Line& line);
  std::optional<std::string> doKey(const Line& line);
  std::optional<std::string> doType(const Line& line);
  std::optional<std::string> doResize(const Line& line);
  std::optional<std::string> doFocus(const Line& line, bool gained);
  std::optional<std::string> doShot(const Line& line);
  std::optional<std::string> doDump(const Line& line);
  std::optional<std::string> doSeed(const Line& line);
  std::optional<std::string> doQuit(const Line& line);

  DisplayEngine& mEngine;
  Translate mTranslate;
};

}  // namespace display
