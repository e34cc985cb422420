/*
 * Turns SDL's queued events into InputEvents: next() takes them off the queue and translate() maps
 * each one, or returns nothing for those the app has no use for. Some state carries over between
 * events: the left button's state tells a drag from a hover, the last mouse position is lent to
 * wheel events, and the finger map keeps a touch's id steady from down to up. Window size and
 * point scale start at 1, so they must be set before positions come out in window pixels.
 */
#include "platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

bool EventPump::isBackKey(Key key) const {
  return key == Key::BACK || key == Key::BACKSPACE || (mEscapeIsBack && key == Key::ESCAPE);
}

int EventPump::sdlKeyCodeNamed(const std::string& name) {
  std::string n = name;
  // The unsigned char parameter matters: tolower() is undefined for the negative values a plain
  // char can hold.
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::pair<const char*, SDL_Keycode> SHORT[] = {
      {"enter", SDLK_RETURN},        {"return", SDLK_RETURN}, {"escape", SDLK_ESCAPE}, {"esc", SDLK_ESCAPE},
      {"backspace", SDLK_BACKSPACE}, {"tab", SDLK_TAB},       {"up", SDLK_UP},         {"down", SDLK_DOWN},
      {"left", SDLK_LEFT},           {"right", SDLK_RIGHT},   {"pageup", SDLK_PAGEUP}, {"pagedown", SDLK_PAGEDOWN},
      {"home", SDLK_HOME},           {"end", SDLK_END},       {"space", SDLK_SPACE},   {"delete", SDLK_DELETE},
      {"back", SDLK_AC_BACK},
  };
  for (const auto& [shortName, code] : SHORT) {
    if (n == shortName) return code;
  }
  // No short name matched, so SDL gets the name as the caller spelled it. SDL answers
  // SDLK_UNKNOWN, which is 0, for a name it does not know.
  return SDL_GetKeyFromName(name.c_str());
}

Key EventPump::keyOf(int sdlKeyCode) {
  static const std::pair<SDL_Keycode, Key> NAMED[] = {
      {SDLK_BACKSPACE, Key::BACKSPACE},
      {SDLK_TAB, Key::TAB},
      {SDLK_RETURN, Key::ENTER},
      {SDLK_KP_ENTER, Key::ENTER},
      {SDLK_ESCAPE, Key::ESCAPE},
      {SDLK_SPACE, Key::SPACE},
      {SDLK_PAGEUP, Key::PAGE_UP},
      {SDLK_PAGEDOWN, Key::PAGE_DOWN},
      {SDLK_END, Key::END},
      {SDLK_HOME, Key::HOME},
      {SDLK_LEFT, Key::LEFT},
      {SDLK_UP, Key::UP},
      {SDLK_RIGHT, Key::RIGHT},
      {SDLK_DOWN, Key::DOWN},
      {SDLK_INSERT, Key::INSERT},
      {SDLK_DELETE, Key::DELETE},
      {SDLK_AC_BACK, Key::BACK},
      {SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL1), Key::JP_UNDERSCORE},
  };
  // The table goes before the character range below: Tab, Return, Escape, Space, Backspace and
  // Delete also have codes under 0x80 and would come out as OTHER there.
  for (const auto& [code, key] : NAMED) {
    if (code == sdlKeyCode) return key;
  }
  // SDLK_UNKNOWN is 0, so without this line the range test below would take it and report OTHER.
  if (sdlKeyCode == SDLK_UNKNOWN) return Key::UNKNOWN;
  // SDLK_a is 97 and becomes Key::A, 65. Function keys and the like have codes far above 0x80 and
  // fall through to OTHER.
  if (sdlKeyCode >= 0 && sdlKeyCode < 0x80) return keyOfCharacter(static_cast<char>(sdlKeyCode));
  return Key::OTHER;
}

std::optional<InputEvent> EventPump::translate(const SDL_Event& e) {
  InputEvent out;
  switch (e.type) {
    case SDL_QUIT:
      out.type = InputEvent::Type::QUIT;
      return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Fingers arrive on their own; SDL's mouse copies of them are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      mMouseDown = e.type == SDL_MOUSEBUTTONDOWN;
      out.type = mMouseDown ? InputEvent::Type::TOUCH_DOWN : InputEvent::Type::TOUCH_UP;
      // Stored already scaled, for later wheel events: at a scale of 2, a press at point 100 is
      // kept as pixel 200.
      out.x = mMouseX = e.button.x * mPointScaleX;
      out.y = mMouseY = e.button.y * mPointScaleY;
      return out;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = mMouseDown ? InputEvent::Type::TOUCH_MOVE : InputEvent::Type::HOVER;
      out.x = mMouseX = e.motion.x * mPointScaleX;
      out.y = mMouseY = e.motion.y * mPointScaleY;
      return out;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // SDL marks reversed ("natural") scrolling instead of undoing it; the factor restores the
      // signs InputEvent promises.
      const double flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      out.type = InputEvent::Type::WHEEL;
      out.x = mMouseX;
      out.y = mMouseY;
      out.wheelX = e.wheel.preciseX * flip;
      out.wheelY = e.wheel.preciseY * flip;
      return out;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const long long key = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // Finds the lowest id no finger on the screen holds, from 1 up as 0 is the mouse's. The
        // map is ordered by SDL's finger id, not by ours, so each step scans it all again. With 1
        // and 2 down and 1 lifted, the next finger gets 1.
        int id = 1;
        for (bool taken = true; taken;) {
          taken = false;
          for (const auto& [k, v] : mFingers)
            taken = taken || v == id;
          if (taken) ++id;
        }
        mFingers[key] = id;
      }
      auto it = mFingers.find(key);
      // A move or lift whose press was never seen has no id and is dropped.
      if (it == mFingers.end()) return std::nullopt;
      out.touchId = it->second;
      out.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::TOUCH_DOWN
                 : e.type == SDL_FINGERUP ? InputEvent::Type::TOUCH_UP
                                          : InputEvent::Type::TOUCH_MOVE;
      out.x = e.tfinger.x * mWidth;
      out.y = e.tfinger.y * mHeight;
      // Erased only after the id was copied to the event; from here the id is free for the next
      // finger.
      if (e.type == SDL_FINGERUP) mFingers.erase(it);
      return out;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KEY_DOWN : InputEvent::Type::KEY_UP;
      out.key = keyOf(e.key.keysym.sym);
      out.keyName = SDL_GetKeyName(e.key.keysym.sym);
      out.ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
      out.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
      out.isBack = isBackKey(out.key);
      return out;
    }
    case SDL_TEXTINPUT:
      out.type = InputEvent::Type::TEXT;
      out.text = e.text.text;
      return out;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // In points; the window works out its pixels.
          out.type = InputEvent::Type::RESIZE;
          out.width = e.window.data1;
          out.height = e.window.data2;
          return out;
        // Minimising can bring both of these, so the receiver may get DEACTIVATE twice in a row;
        // the same goes for ACTIVATE below.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          out.type = InputEvent::Type::DEACTIVATE;
          return out;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          out.type = InputEvent::Type::ACTIVATE;
          return out;
        default:
          return std::nullopt;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      out.type = InputEvent::Type::DEACTIVATE;
      return out;
    case SDL_APP_DIDENTERFOREGROUND:
      out.type = InputEvent::Type::ACTIVATE;
      return out;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> EventPump::next(int timeoutMs) {
  SDL_Event e;
  while (timeoutMs != 0 ? SDL_WaitEventTimeout(&e, timeoutMs) : SDL_PollEvent(&e)) {
    if (auto t = translate(e)) return t;
    // So next() can return empty before its time is up: with 1000 ms and an unused event after
    // 200, it drains what is queued and returns.
    timeoutMs = 0;  // after one untranslatable event, do not wait again
  }
  return std::nullopt;
}

}  // namespace platform
