#include "display/ScriptDriver.h"

#include <SDL.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "display/DisplayEngine.h"

namespace display {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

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

std::string restAfterCommand(const std::string& line) {
  std::size_t p = line.find_first_not_of(" \t");
  p = line.find_first_of(" \t", p);
  if (p == std::string::npos) return {};
  ++p;
  return line.substr(p);
}

}  // namespace

std::optional<std::string> ScriptDriver::execute(const std::string& rawLine, bool& quit) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const auto w = words(line);
  if (w.empty() || w[0][0] == '#') return std::nullopt;
  const std::string& cmd = w[0];
  using T = platform::InputEvent::Type;
  auto needArgs = [&](std::size_t n) -> std::optional<std::string> {
    if (w.size() != n + 1) return cmd + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return std::nullopt;
  };
  auto point = [&](T type) -> std::optional<std::string> {
    if (auto e = needArgs(2)) return e;
    auto x = toNumber(w[1]), y = toNumber(w[2]);
    if (!x || !y) return "bad coordinates \"" + w[1] + " " + w[2] + "\"";
    const Point px = mEngine.stageToPixels().transform(*x, *y);
    platform::InputEvent ev;
    ev.type = type;
    ev.x = px.x;
    ev.y = px.y;
    mEngine.handle(ev);
    return std::nullopt;
  };
  auto simple = [&](T type) {
    platform::InputEvent ev;
    ev.type = type;
    mEngine.handle(ev);
  };

  if (cmd == "wait") {
    if (auto e = needArgs(1)) return e;
    auto s = toNumber(w[1]);
    if (!s || *s < 0) return "bad duration \"" + w[1] + "\"";
    mEngine.stepFrames(static_cast<int>(std::lround(*s * mEngine.frameRate())));
    return std::nullopt;
  }
  if (cmd == "tap") {
    if (auto e = point(T::TOUCH_DOWN)) return e;
    return point(T::TOUCH_UP);
  }
  if (cmd == "press") return point(T::TOUCH_DOWN);
  if (cmd == "move") return point(T::TOUCH_MOVE);
  if (cmd == "release") return point(T::TOUCH_UP);
  if (cmd == "key") {
    if (auto e = needArgs(1)) return e;
    platform::InputEvent ev;
    if (w[1] == "back") {
      ev.keyCode = SDLK_AC_BACK;
      ev.isBack = true;
    } else {
      ev.keyCode = SDL_GetKeyFromName(w[1].c_str());
      if (ev.keyCode == SDLK_UNKNOWN) return "unknown key \"" + w[1] + "\"";
      ev.isBack = ev.keyCode == SDLK_AC_BACK || ev.keyCode == SDLK_BACKSPACE || ev.keyCode == SDLK_ESCAPE;
    }
    ev.keyName = SDL_GetKeyName(ev.keyCode);
    ev.type = T::KEY_DOWN;
    mEngine.handle(ev);
    ev.type = T::KEY_UP;
    mEngine.handle(ev);
    return std::nullopt;
  }
  if (cmd == "type") {
    platform::InputEvent ev;
    ev.type = T::TEXT;
    ev.text = restAfterCommand(line);
    if (ev.text.empty()) return "type needs a text";
    mEngine.handle(ev);
    return std::nullopt;
  }
  if (cmd == "resize") {
    if (auto e = needArgs(2)) return e;
    auto x = toNumber(w[1]), y = toNumber(w[2]);
    if (!x || !y || *x < 1 || *y < 1 || *x > 8192 || *y > 8192) return "bad size \"" + w[1] + " " + w[2] + "\"";
    platform::InputEvent ev;
    ev.type = T::RESIZE;
    ev.width = static_cast<int>(*x);
    ev.height = static_cast<int>(*y);
    mEngine.handle(ev);
    return std::nullopt;
  }
  if (cmd == "background") {
    if (auto e = needArgs(0)) return e;
    simple(T::DEACTIVATE);
    return std::nullopt;
  }
  if (cmd == "foreground") {
    if (auto e = needArgs(0)) return e;
    simple(T::ACTIVATE);
    return std::nullopt;
  }
  if (cmd == "shot") {
    if (auto e = needArgs(1)) return e;
    std::string error;
    if (!mEngine.saveScreenshot(w[1], &error)) return error;
    return std::nullopt;
  }
  if (cmd == "dump") {
    if (auto e = needArgs(1)) return e;
    std::ofstream out(w[1]);
    if (!out) return "cannot write " + w[1];
    out << mEngine.dumpTree().dump(1) << '\n';
    if (!out) return "cannot write " + w[1];
    return std::nullopt;
  }
  if (cmd == "quit") {
    if (auto e = needArgs(0)) return e;
    quit = true;
    return std::nullopt;
  }
  return "unknown command \"" + cmd + "\"";
}

ScriptDriver::Result ScriptDriver::run(std::istream& in, const std::string& sourceName) {
  Result r;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    bool quit = false;
    if (auto error = execute(line, quit)) {
      r.ok = false;
      r.line = number;
      r.message = sourceName + ":" + std::to_string(number) + ": " + *error;
      return r;
    }
    if (quit) {
      r.quit = true;
      return r;
    }
  }
  return r;
}

ScriptDriver::Result ScriptDriver::runFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return Result{false, 0, "cannot read script " + path, false};
  return run(in, path);
}

}  // namespace display
