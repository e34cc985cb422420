/*
 * Hands made-up SDL events straight to EventPump::translate and checks the InputEvent that comes
 * out, or that none does. The pump keeps state between calls: whether the mouse button is down,
 * where the mouse was last, which fingers are known, the window size, the point scale and whether
 * Escape means back. The order of calls inside a test therefore matters, and each test starts with
 * a new pump.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/EventPump.h"

using platform::InputEvent;

namespace {
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  return e;
}

SDL_Event window(Uint8 event, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}
}  // namespace

TEST(EventPump, MouseBecomesTouchesAndSdlsCopiesOfFingersAreDropped) {
  platform::EventPump pump;
  auto down = pump.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->type, InputEvent::Type::TOUCH_DOWN);
  EXPECT_EQ(down->x, 10);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  // The same motion event gives TOUCH_MOVE while the button is held and HOVER after its release,
  // so the pump has to see the down and up events in order.
  EXPECT_EQ(pump.translate(motion)->type, InputEvent::Type::TOUCH_MOVE);
  EXPECT_EQ(pump.translate(mouseButton(SDL_MOUSEBUTTONUP, 30, 20))->type, InputEvent::Type::TOUCH_UP);
  EXPECT_EQ(pump.translate(motion)->type, InputEvent::Type::HOVER);
  // SDL can report a finger a second time as a mouse event marked SDL_TOUCH_MOUSEID; letting it
  // through would count one touch twice.
  EXPECT_FALSE(pump.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)));
  // On a high-density screen points become pixels.
  pump.setPointScale(2, 2);
  auto dense = pump.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  EXPECT_DOUBLE_EQ(dense->x, 20);
  EXPECT_DOUBLE_EQ(dense->y, 40);
}

TEST(EventPump, FingersAreScaledToTheWindowAndNumberedFromOne) {
  platform::EventPump pump;
  pump.setWindowSize(640, 960);
  SDL_Event f{};
  // SDL gives finger positions as fractions of the window: 0.5 of 640 is 320, and 0.25 of 960 is
  // 240.
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  auto t = pump.translate(f);
  ASSERT_TRUE(t);
  // SDL's own id, 77, does not reach the app; the first finger down becomes touch 1.
  EXPECT_EQ(t->touchId, 1);
  EXPECT_DOUBLE_EQ(t->x, 320);
  EXPECT_DOUBLE_EQ(t->y, 240);
  f.type = SDL_FINGERUP;
  EXPECT_EQ(pump.translate(f)->type, InputEvent::Type::TOUCH_UP);
  f.type = SDL_FINGERMOTION;
  EXPECT_FALSE(pump.translate(f));  // that finger is gone
}

TEST(EventPump, BackKeysAndActivation) {
  platform::EventPump pump;
  struct Case {
    SDL_Keycode key;
    bool escapeIsBack;
    bool back;
  };
  // The back key and Backspace mean back even with the flag off, Escape follows the flag, and a
  // letter is not back even with the flag on. A key that is not back still yields an event.
  for (const Case c : {Case{SDLK_AC_BACK, false, true}, Case{SDLK_BACKSPACE, false, true},
                       Case{SDLK_ESCAPE, true, true}, Case{SDLK_ESCAPE, false, false}, Case{SDLK_a, true, false}}) {
    pump.setEscapeIsBack(c.escapeIsBack);
    EXPECT_EQ(pump.translate(key(c.key))->isBack, c.back) << SDL_GetKeyName(c.key);
  }
  SDL_Event ctrlL = key(SDLK_l);
  ctrlL.key.keysym.mod = KMOD_LCTRL;
  EXPECT_TRUE(pump.translate(ctrlL)->ctrl);
  EXPECT_FALSE(pump.translate(ctrlL)->shift);
  ctrlL.key.keysym.mod = KMOD_RSHIFT;
  EXPECT_TRUE(pump.translate(ctrlL)->shift);
  EXPECT_EQ(pump.translate(window(SDL_WINDOWEVENT_FOCUS_LOST))->type, InputEvent::Type::DEACTIVATE);
  EXPECT_EQ(pump.translate(window(SDL_WINDOWEVENT_MINIMIZED))->type, InputEvent::Type::DEACTIVATE);
  EXPECT_EQ(pump.translate(window(SDL_WINDOWEVENT_RESTORED))->type, InputEvent::Type::ACTIVATE);
  SDL_Event bg{};
  bg.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(pump.translate(bg)->type, InputEvent::Type::DEACTIVATE);
  auto resize = pump.translate(window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
  EXPECT_EQ(resize->type, InputEvent::Type::RESIZE);
  EXPECT_EQ(resize->width, 800);
  EXPECT_FALSE(pump.translate(window(SDL_WINDOWEVENT_MOVED)));
}

TEST(EventPump, SdlKeyCodesBecomeTheAppsKeys) {
  platform::EventPump pump;
  using K = platform::Key;
  // Both Enter keys become one app key, and a key the app has no name for (F5) becomes OTHER
  // instead of being dropped.
  const std::vector<std::pair<SDL_Keycode, K>> cases = {
      {SDLK_ESCAPE, K::ESCAPE},
      {SDLK_RETURN, K::ENTER},
      {SDLK_KP_ENTER, K::ENTER},
      {SDLK_BACKSPACE, K::BACKSPACE},
      {SDLK_SPACE, K::SPACE},
      {SDLK_PAGEUP, K::PAGE_UP},
      {SDLK_PAGEDOWN, K::PAGE_DOWN},
      {SDLK_UP, K::UP},
      {SDLK_DOWN, K::DOWN},
      {SDLK_l, K::L},
      {SDLK_v, K::V},
      {SDLK_1, static_cast<K>('1')},
      {SDLK_AC_BACK, K::BACK},
      {SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL1), K::JP_UNDERSCORE},
      {SDLK_F5, K::OTHER},
  };
  for (const auto& [sdl, k] : cases)
    EXPECT_EQ(pump.translate(key(sdl))->key, k) << SDL_GetKeyName(sdl);
}

TEST(EventPump, WheelStepsComeAtTheMousePosition) {
  platform::EventPump pump;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 40;
  motion.motion.y = 60;
  // The wheel event below is given no position, so the pump must have seen this motion first to
  // report (40, 60).
  ASSERT_TRUE(pump.translate(motion));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  // FLIPPED tells that SDL's values have the opposite sign, so a preciseY of 2 must come out as
  // -2.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  auto w = pump.translate(wheel);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->type, InputEvent::Type::WHEEL);
  EXPECT_DOUBLE_EQ(w->x, 40);
  EXPECT_DOUBLE_EQ(w->y, 60);
  EXPECT_DOUBLE_EQ(w->wheelY, -2);
}
