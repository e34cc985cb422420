#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>

#include "display/DisplayEngine.h"
#include "display/Quad.h"
#include "platform/QuitSignals.h"
#include "platform/core/Timers.h"

// The real loop on a window (SDL's dummy video driver in tests): frames run,
// timers fire between them, input arrives as stage events, and a quit event
// ends the loop.
TEST(FrameLoop, RunsFramesAndTimersUntilQuit) {
  platform::WindowOptions o;
  o.width = 160;
  o.height = 240;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error);
  if (!engine) GTEST_SKIP() << "no video driver: " << error;
  engine->stage().addChild(std::make_shared<display::Quad>(10, 10, 0xFF0000));
  int frames = 0;
  engine->addFrameHook([&](double dt) {
    EXPECT_GT(dt, 0);
    EXPECT_LE(dt, 0.25);
    ++frames;
    return false;
  });
  int keys = 0;
  engine->stage().addEventListener(display::KeyboardEvent::KEY_DOWN, [&](display::Event&) { ++keys; });
  platform::Timers::current().after(100, [] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
  });
  platform::Timers::current().after(300, [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(engine->run(), 0);
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_GE(frames, 3);
  EXPECT_EQ(keys, 1);
  // Drawn once; nothing changed after that.
  EXPECT_EQ(engine->framesDrawn(), 1u);
}

// SIGTERM (and SIGINT) end the loop as closing the window does.
TEST(FrameLoop, ATerminationSignalEndsTheLoop) {
  platform::WindowOptions o;
  o.width = 160;
  o.height = 240;
  std::string error;
  auto engine = display::DisplayEngine::create(o, &error);
  if (!engine) GTEST_SKIP() << "no video driver: " << error;
  platform::QuitSignals::install();
  platform::Timers::current().after(100, [] { std::raise(SIGTERM); });
  EXPECT_EQ(engine->run(), 0);
  EXPECT_TRUE(engine->quitRequested());
  platform::QuitSignals::clear();
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}
