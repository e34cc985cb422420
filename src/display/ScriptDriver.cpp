/*
 * Runs a text script against the display engine by turning its lines into touches, keys, typed
 * text, waits and captures. runFile and run read the lines, execute picks a handler from a table
 * by the first word, and the handlers act through touch, key, typeText or the engine itself. In
 * the handlers an empty optional means success and a string is the reason for failure, to which
 * run adds the source name and line number before it stops. Handlers that wait for a text search
 * the stage again on each frame instead of keeping what they found.
 */
#include "display/ScriptDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "display/DisplayEngine.h"
#include "display/DisplayTween.h"
#include "display/TextField.h"
#include "platform/EventPump.h"
#include "platform/QuitSignals.h"
#include "platform/core/Clock.h"
#include "platform/core/LineReader.h"
#include "platform/core/UniformRandom.h"
#include "platform/core/Utf8.h"

namespace display {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

// The whole word must be one finite number: "12abc" stops stod after 2 of 5 characters and is
// refused, as are "inf" and "nan". For an empty or overflowing word stod throws, which also ends
// as no value.
std::optional<double> toNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Drops exactly one blank after the command and keeps the rest as it stands, so "type" followed by
// two blanks and "hi" yields " hi". A command with nothing after it gives an empty string.
std::string restAfterCommand(const std::string& line) {
  std::size_t p = line.find_first_not_of(" \t");
  p = line.find_first_of(" \t", p);
  if (p == std::string::npos) return {};
  ++p;
  return line.substr(p);
}

// A text argument: the rest of the line, trimmed; quotes around it are dropped
// so that a text with blanks at its ends can be written.
std::string textArgument(const std::string& rest) {
  std::string t = trim(rest);
  // The length test keeps a lone quote from counting as both ends.
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

// Visible as drawn: it and every ancestor shown and not fully transparent.
bool shown(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (!p->visible() || p->alpha() <= 0) return false;
  }
  return true;
}

// Climbs from `of` towards the root, so a child or a sibling of it does not count.
bool isSelfOrAncestor(const DisplayObject& candidate, const DisplayObject& of) {
  for (const DisplayObject* p = &of; p; p = p->parent()) {
    if (p == &candidate) return true;
  }
  return false;
}

// An object for a message: its type, its name and, for a label, its text.
std::string describe(const DisplayObject* o) {
  // A hit test that finds no object arrives here as null.
  if (!o) return "nothing touchable";
  std::string d = o->typeName();
  if (!o->name().empty()) d += " \"" + o->name() + "\"";
  if (const auto* t = dynamic_cast<const TextField*>(o)) d += " showing \"" + t->text() + "\"";
  return d;
}

}  // namespace

// Walks the tree parent first, children in order, each match replacing the one before. The pointer
// is borrowed from the tree, so look the text up again once frames have run.
DisplayObject* ScriptDriver::findText(const std::string& text) {
  if (text.empty()) return nullptr;
  // The catalogue gives nothing for a text that is no message id: such a
  // text matches only itself, never a label left empty.
  const std::string translated = mTranslate ? mTranslate(text) : text;
  const auto matches = [&](const std::string& shown) {
    return !shown.empty() && (shown == text || shown == translated);
  };
  mEngine.layOut();
  Stage& stage = mEngine.stage();
  DisplayObject* found = nullptr;
  // Drawing order: the last match is the front-most.
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
    // A hidden or fully transparent object cuts off its whole subtree, as nothing below it shows
    // either.
    if (!o.visible() || o.alpha() <= 0) return;
    if (auto* t = dynamic_cast<TextField*>(&o); t && matches(t->text())) {
      const Rectangle b = o.getBounds(&stage);
      const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
      // The centre must lie on the stage because that is where doTapText puts the finger. A label
      // at x = -200 with width 100 has its centre at -150 and is passed over.
      if (b.width > 0 && b.height > 0 && cx >= 0 && cy >= 0 && cx <= stage.stageWidth() && cy <= stage.stageHeight() &&
          shown(o))
        found = &o;
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
      for (const auto& child : c->children())
        walk(*child);
    }
  };
  walk(stage);
  return found;
}

// Windowed, the event joins SDL's queue and comes back through the pump like
// real input; headless there is no queue, so the pump translates it at once.
void ScriptDriver::deliver(SDL_Event& e) {
  if (!mEngine.headless()) {
    SDL_PushEvent(&e);
    mEngine.handlePending();
    return;
  }
  // An event that translates to nothing is dropped without an error.
  if (auto ev = mEngine.pump().translate(e)) mEngine.handle(*ev);
}

// Takes stage units, turns them into pixels, then hands the engine an exact event or builds the
// matching SDL mouse event. It has no failure of its own; the return type lets handlers pass the
// result straight on.
std::optional<std::string> ScriptDriver::touch(platform::InputEvent::Type type, double x, double y) {
  using T = platform::InputEvent::Type;
  // A resize or a change since the last frame is laid out before the finger lands.
  mEngine.layOut();
  const Point px = mEngine.stageToPixels().transform(x, y);
  if (mEngine.headless()) {
    // Delivered directly: SDL's mouse events carry whole pixels only.
    platform::InputEvent ev;
    ev.type = type;
    ev.x = px.x;
    ev.y = px.y;
    mEngine.handle(ev);
    return std::nullopt;
  }
  SDL_Event e{};
  // SDL mouse events count in window points, not pixels: pixel 301 at a scale of 2 is 150.5, which
  // lround makes 151.
  const int wx = static_cast<int>(std::lround(px.x / mEngine.window().pointScaleX()));
  const int wy = static_cast<int>(std::lround(px.y / mEngine.window().pointScaleY()));
  const Uint32 window = SDL_GetWindowID(mEngine.window().sdlWindow());
  if (type == T::TOUCH_MOVE || type == T::HOVER) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    // Hover and drag are both SDL_MOUSEMOTION; the button mask alone tells them apart.
    e.motion.state = type == T::HOVER ? 0 : SDL_BUTTON_LMASK;
    e.motion.x = wx;
    e.motion.y = wy;
  } else {
    // Whatever is not TOUCH_DOWN becomes a button release here, so a new event type needs its own
    // branch above.
    e.type = type == T::TOUCH_DOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == T::TOUCH_DOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = wx;
    e.button.y = wy;
  }
  deliver(e);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::key(const std::string& name) {
  const SDL_Keycode code = platform::EventPump::sdlKeyCodeNamed(name);
  // Nothing has been sent yet, so an unknown name fails without leaving a key down.
  if (code == 0) return "unknown key \"" + name + "\"";
  SDL_Event e{};
  // Without an SDL window the event carries window id 0.
  e.key.windowID = mEngine.window().sdlWindow() ? SDL_GetWindowID(mEngine.window().sdlWindow()) : 0;
  e.key.keysym.sym = code;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  deliver(e);
  // The same event serves for the release: SDL_PushEvent copies what it queues, so changing it now
  // leaves the queued key press intact.
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  deliver(e);
  return std::nullopt;
}

void ScriptDriver::typeText(const std::string& text) {
  // SDL hands typed text over in pieces of less than 32 bytes, cut between characters.
  constexpr std::size_t PIECE = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t n = std::min(PIECE, text.size() - at);
    // Backs up while the next piece would begin inside a character. With 30 ASCII bytes and then a
    // 3-byte character, n starts at 31, byte 31 is a continuation, and the cut moves to 30; the
    // character goes whole into the next piece.
    while (n > 0 && at + n < text.size() && platform::utf8::isContinuation(static_cast<unsigned char>(text[at + n])))
      --n;
    // A long run of continuation bytes (malformed UTF-8) brings n down to 0; taking the full piece
    // after all keeps the loop moving forward.
    if (n == 0) n = std::min(PIECE, text.size() - at);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text.data() + at, n);
    e.text.text[n] = '\0';
    deliver(e);
    at += n;
  }
}

// The command itself is the first word, hence n + 1. Words are split at blanks, so an argument
// checked this way cannot contain any, not even within quotes.
std::optional<std::string> ScriptDriver::needArgs(const Line& l, std::size_t n) {
  if (l.words.size() != n + 1) return l.words[0] + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
  return std::nullopt;
}

// Both words are checked before the touch is sent. Only their form matters: negative numbers and
// points off the stage go through.
std::optional<std::string> ScriptDriver::pointAt(const Line& l, platform::InputEvent::Type type) {
  if (auto e = needArgs(l, 2)) return e;
  auto x = toNumber(l.words[1]), y = toNumber(l.words[2]);
  if (!x || !y) return "bad coordinates \"" + l.words[1] + " " + l.words[2] + "\"";
  return touch(type, *x, *y);
}

void ScriptDriver::windowEvent(std::uint8_t event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = mEngine.window().sdlWindow() ? SDL_GetWindowID(mEngine.window().sdlWindow()) : 0;
  deliver(e);
}

std::optional<std::string> ScriptDriver::doWait(const Line& l) {
  if (auto e = needArgs(l, 1)) return e;
  auto s = toNumber(l.words[1]);
  if (!s || *s <= 0 || *s > MAX_WAIT_SECONDS)
    return "bad duration \"" + l.words[1] + "\" (more than 0, at most " +
           std::to_string(static_cast<int>(MAX_WAIT_SECONDS)) + " s)";
  mEngine.runFor(*s);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doTap(const Line& l) {
  using T = platform::InputEvent::Type;
  // Bad arguments are caught by this first call, so a failing tap leaves no finger down.
  if (auto e = pointAt(l, T::TOUCH_DOWN)) return e;
  return pointAt(l, T::TOUCH_UP);
}

std::optional<std::string> ScriptDriver::doTapText(const Line& l) {
  using T = platform::InputEvent::Type;
  const std::string text = textArgument(restAfterCommand(l.text));
  if (text.empty()) return "tapText needs a text";
  const double frame = 1.0 / mEngine.frameRate();
  // Tries once before each frame and once after the last. The half frame absorbs rounding in the
  // summed time: at 60 frames a second the 2 seconds allow 120 frames, and a tiny drift in
  // `waited` cannot add or drop one.
  for (double waited = 0;; waited += frame) {
    // Looked up anew each turn, since the frame just run may have moved, hidden or removed the
    // label. A text that is missing fails at once; only a covered one is waited for.
    DisplayObject* o = findText(text);
    if (!o) return "no visible text \"" + text + "\"";
    const Rectangle b = o->getBounds(&mEngine.stage());
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    // What a finger there would touch: the text or what holds it (its
    // button), not something drawn over it or beside it.
    const DisplayObject* hit = mEngine.stage().hitTest(Point{cx, cy});
    // The stage is an ancestor of everything on it, so without its exclusion a touch on bare stage
    // would pass as a touch on the text.
    if (hit && hit != &mEngine.stage() && isSelfOrAncestor(*hit, *o)) {
      if (auto e = touch(T::TOUCH_DOWN, cx, cy)) return e;
      return touch(T::TOUCH_UP, cx, cy);
    }
    // A scene still coming in takes no touches yet: it may settle.
    if (waited + frame / 2 > TAP_SETTLE_SECONDS || mEngine.quitRequested())
      return "text \"" + text + "\" is covered at its centre by " + describe(hit);
    mEngine.runFor(frame);
  }
}

std::optional<std::string> ScriptDriver::doWaitText(const Line& l) {
  const auto& w = l.words;
  if (w.size() < 3) return "waitText takes a text and seconds";
  auto s = toNumber(w.back());
  // Zero is allowed, unlike in doWait: it means one look without running a frame.
  if (!s || *s < 0 || *s > MAX_WAIT_SECONDS) return "bad duration \"" + w.back() + "\"";
  std::string rest = trim(restAfterCommand(l.text));
  // `rest` is trimmed and so ends with the seconds, which are cut off by length: "Play now" in
  // quotes followed by 5 loses its last character, then textArgument drops the blank and the
  // quotes.
  const std::string text = textArgument(rest.substr(0, rest.size() - w.back().size()));
  const double frame = 1.0 / mEngine.frameRate();
  // Checked before each frame and after the last one.
  for (double waited = 0;; waited += frame) {
    if (findText(text)) return std::nullopt;
    // The app is ending (window closed, signal): the script ends with it.
    if (mEngine.quitRequested()) return std::nullopt;
    // Same half-frame margin as in doTapText: 1 second at 30 frames a second runs 30 frames and
    // looks 31 times.
    if (waited + frame / 2 > *s) break;
    mEngine.runFor(frame);
  }
  return "no visible text \"" + text + "\" after " + w.back() + " s";
}

std::optional<std::string> ScriptDriver::doKey(const Line& l) {
  if (auto e = needArgs(l, 1)) return e;
  return key(l.words[1]);
}

std::optional<std::string> ScriptDriver::doType(const Line& l) {
  // Neither trimmed nor unquoted: blanks at the ends and quote marks are typed as written.
  const std::string text = restAfterCommand(l.text);
  if (text.empty()) return "type needs a text";
  typeText(text);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doResize(const Line& l) {
  if (auto e = needArgs(l, 2)) return e;
  auto x = toNumber(l.words[1]), y = toNumber(l.words[2]);
  // Sizes from 1 to 8192 pass; a fraction is cut off below, so 800.9 becomes 800.
  if (!x || !y || *x < 1 || *y < 1 || *x > 8192 || *y > 8192)
    return "bad size \"" + l.words[1] + " " + l.words[2] + "\"";
  if (!mEngine.headless()) {
    // The window manager answers with the size change, as for a drag.
    SDL_SetWindowSize(mEngine.window().sdlWindow(), static_cast<int>(*x), static_cast<int>(*y));
    mEngine.handlePending();
    return std::nullopt;
  }
  platform::InputEvent ev;
  ev.type = platform::InputEvent::Type::RESIZE;
  ev.width = static_cast<int>(*x);
  ev.height = static_cast<int>(*y);
  mEngine.handle(ev);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doFocus(const Line& l, bool gained) {
  if (auto e = needArgs(l, 0)) return e;
  // Going to the background is played as loss of window focus, coming back as gaining it.
  windowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doShot(const Line& l) {
  if (auto e = needArgs(l, 1)) return e;
  std::string error;
  if (!mEngine.saveScreenshot(l.words[1], &error)) return error;
  return std::nullopt;
}

ScriptDriver::ScriptDriver(DisplayEngine& engine, Translate translate)
    : mEngine(engine), mTranslate(std::move(translate)) {
  // A static switch of DisplayTween rather than state of this driver; the destructor turns it off
  // again.
  DisplayTween::keepMade(true);
}

ScriptDriver::~ScriptDriver() {
  DisplayTween::keepMade(false);
}

std::optional<std::string> ScriptDriver::doDump(const Line& l) {
  if (auto e = needArgs(l, 1)) return e;
  const std::string& path = l.words[1];
  // Opened before takeMade is called, so a path that cannot be written leaves the record of tweens
  // for a later dump.
  std::ofstream out(path);
  if (!out) return "cannot write " + path;
  mEngine.layOut();
  nlohmann::json tree = mEngine.dumpTree();
  // The tweens made since the last dump: what moved or faded, and for how long.
  nlohmann::json made = nlohmann::json::array();
  for (const auto& m : DisplayTween::takeMade())
    made.push_back({{"type", m.type}, {"name", m.name}, {"seconds", m.seconds}});
  tree["tweens"] = std::move(made);
  out << tree.dump(1) << '\n';
  if (!out) return "cannot write " + path;
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doSeed(const Line& l) {
  if (auto e = needArgs(l, 1)) return e;
  const auto n = toNumber(l.words[1]);
  // The floor test refuses fractions: 2.5 differs from its floor 2. The upper bound 0x7fffffff is
  // the 2147483647 of the message.
  if (!n || *n < 1 || *n > 0x7fffffff || *n != std::floor(*n))
    return "bad seed \"" + l.words[1] + "\" (a whole number from 1 to 2147483647)";
  // The deals and the computer seats' choices both.
  platform::Clock::fixSeeds(static_cast<std::int64_t>(*n));
  platform::UniformRandom::install(std::make_shared<platform::MersenneRandom>(static_cast<std::uint64_t>(*n)));
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::doQuit(const Line& l) {
  if (auto e = needArgs(l, 0)) return e;
  // `quit` is a reference member, so the flag of execute's caller is set even though the line is
  // const.
  l.quit = true;
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::execute(const std::string& rawLine, bool& quit) {
  using T = platform::InputEvent::Type;
  using Handler = std::function<std::optional<std::string>(ScriptDriver&, const Line&)>;
  // Built once, on the first call. Entries hold no driver: each handler gets the current one as
  // its first argument, which is why member functions and lambdas fit the same type. A new command
  // needs just an entry here and its handler.
  static const std::vector<std::pair<std::string, Handler>> commands = {
      {"wait", &ScriptDriver::doWait},
      {"tap", &ScriptDriver::doTap},
      {"press", [](ScriptDriver& d, const Line& l) { return d.pointAt(l, T::TOUCH_DOWN); }},
      {"move", [](ScriptDriver& d, const Line& l) { return d.pointAt(l, T::TOUCH_MOVE); }},
      {"hover", [](ScriptDriver& d, const Line& l) { return d.pointAt(l, T::HOVER); }},
      {"release", [](ScriptDriver& d, const Line& l) { return d.pointAt(l, T::TOUCH_UP); }},
      {"tapText", &ScriptDriver::doTapText},
      {"waitText", &ScriptDriver::doWaitText},
      {"key", &ScriptDriver::doKey},
      {"type", &ScriptDriver::doType},
      {"resize", &ScriptDriver::doResize},
      {"background", [](ScriptDriver& d, const Line& l) { return d.doFocus(l, false); }},
      {"foreground", [](ScriptDriver& d, const Line& l) { return d.doFocus(l, true); }},
      {"shot", &ScriptDriver::doShot},
      {"dump", &ScriptDriver::doDump},
      {"seed", &ScriptDriver::doSeed},
      {"quit", &ScriptDriver::doQuit},
  };
  std::string text = rawLine;
  // Files with CRLF line ends leave a carriage return behind. Splitting into words would skip it,
  // but "type" takes the raw text and would send it as input.
  if (!text.empty() && text.back() == '\r') text.pop_back();
  // Line keeps references to `text` and `quit`, so both must outlive it; `text` must not be
  // changed from here on.
  const Line line{text, words(text), quit};
  // Blank lines and comments count as success. The test for words comes first, as there is no
  // first word to index otherwise.
  if (line.words.empty() || line.words[0][0] == '#') return std::nullopt;
  const std::string& cmd = line.words[0];
  for (const auto& [name, handler] : commands) {
    if (name == cmd) return handler(*this, line);
  }
  return "unknown command \"" + cmd + "\"";
}

ScriptDriver::Result ScriptDriver::run(std::istream& in, const std::string& sourceName) {
  Result r;
  std::string line;
  bool tooLong = false;
  int number = 0;
  while (platform::readLimitedLine(in, line, MAX_LINE_BYTES, tooLong)) {
    // Counts blank, comment and overlong lines too, so the number matches what an editor shows.
    ++number;
    const std::string where = sourceName + ":" + std::to_string(number) + ": ";
    bool quit = false;
    std::optional<std::string> error;
    // An overlong line is refused unexecuted, since `line` may not hold all of it.
    if (tooLong) {
      error = "line too long: at most " + std::to_string(MAX_LINE_BYTES) + " bytes are taken";
    } else {
      error = execute(line, quit);
    }
    if (error) {
      // A failure is reported ahead of a quit request that came during the same line.
      r.ok = false;
      r.line = number;
      r.message = where + *error;
      return r;
    }
    // A closed window ends the script as "quit" does.
    if (quit || mEngine.quitRequested()) {
      r.quit = true;
      if (!quit && platform::QuitSignals::raised()) {
        r.signaled = true;
        r.line = number;
        r.message = where + "the script was ended by a signal";
      }
      return r;
    }
  }
  // Input that runs out without "quit" leaves `quit` false, which lets the caller tell the two
  // endings apart.
  return r;
}

ScriptDriver::Result ScriptDriver::runFile(const std::string& path) {
  // Checked before opening: opening a FIFO would block, a folder opens and reads as empty.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Result{false, 0, "script " + path + " is not a file", false};
  std::ifstream in(path);
  if (!in) return Result{false, 0, "cannot read script " + path, false};
  return run(in, path);
}

}  // namespace display
