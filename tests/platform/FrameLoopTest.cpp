#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "display/DisplayEngine.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Texture.h"
#include "display/TextureSource.h"
#include "platform/QuitSignals.h"
#include "platform/core/Timers.h"

namespace {
std::unique_ptr<display::DisplayEngine> makeWindow(std::string& error) {
  platform::WindowOptions o;
  o.width = 160;
  o.height = 240;
  return display::DisplayEngine::create(o, &error);
}
}  // namespace

// The real loop on a window (SDL's dummy video driver in tests): frames run,
// timers fire between them, input arrives as stage events, and a quit event
// ends the loop.
TEST(FrameLoop, RunsFramesAndTimersUntilQuit) {
  std::string error;
  auto engine = makeWindow(error);
  if (!engine) GTEST_SKIP() << "no video driver: " << error;
  engine->stage().addChild(std::make_shared<display::Quad>(10, 10, 0xFF0000));
  int frames = 0;
  engine->addFrameHook([&](double dt) {
    // A timer falling due runs a frame at once, possibly in the millisecond of the last one.
    EXPECT_GE(dt, 0);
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

// With nothing to do the loop sleeps until the next timer instead of running
// a frame every 33 ms; while a hook animates, frames keep coming.
TEST(FrameLoop, SleepsWhileIdleAndWakesForTimersAndAnimation) {
  std::string error;
  auto engine = makeWindow(error);
  if (!engine) GTEST_SKIP() << "no video driver: " << error;
  int frames = 0;
  int animatingFrames = 0;
  bool animate = false;
  engine->addFrameHook([&](double dt) {
    ++frames;
    if (animate) {
      ++animatingFrames;
      EXPECT_LT(dt, 0.1) << "the first frame after a sleep does not jump by the sleep";
    }
    return animate;
  });
  bool fired = false;
  platform::Timers::current().after(600, [&] {
    fired = true;
    animate = true;
  });
  platform::Timers::current().after(900, [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(engine->run(), 0);
  EXPECT_TRUE(fired);
  // About 18 frames at 30 a second would have run in the idle 600 ms.
  EXPECT_LE(frames - animatingFrames, 4) << frames << " frames, " << animatingFrames << " animating";
  EXPECT_GE(animatingFrames, 5) << "frames at the frame rate while something moves";
}

// In a window the pixels of a picture are dropped once they are on the GPU
// (the window's renderer lives as long as the program); it still draws.
TEST(FrameLoop, AWindowKeepsPicturesOnlyOnTheGpu) {
  std::string error;
  auto engine = makeWindow(error);
  if (!engine) GTEST_SKIP() << "no video driver: " << error;
  engine->stage().setColor(0);
  auto texture = display::Texture::solid(20, 20, 0xFF0000);
  auto image = std::make_shared<display::Image>(texture);
  engine->stage().addChild(image);
  const int width = texture->source()->width();
  engine->render();
  EXPECT_EQ(texture->source()->surface(), nullptr) << "the pixels stay only on the GPU";
  EXPECT_EQ(texture->source()->width(), width);
  image->setX(40);
  engine->render();
  auto shot = engine->capture();
  ASSERT_TRUE(shot);
  const auto* px = static_cast<const std::uint8_t*>(shot->pixels) + 10 * shot->pitch + 50 * 4;
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
}

// An idle loop with no timer sleeps until an event comes, however long; a
// quit signal (SIGTERM, SIGINT, SIGHUP) posts one, so it ends the loop at
// once, as closing the window does.
TEST(FrameLoop, AnIdleLoopSleepsUntilASignalWakesIt) {
  platform::QuitSignals::install();
  for (int signal : platform::QuitSignals::SIGNALS) {
    platform::QuitSignals::clear();
    std::string error;
    auto engine = makeWindow(error);
    if (!engine) GTEST_SKIP() << "no video driver: " << error;
    std::thread raiser([signal] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1200));
      std::raise(signal);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine->run(), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    raiser.join();
    EXPECT_TRUE(engine->quitRequested()) << signal;
    EXPECT_LT(seconds, 1.2 + 0.4) << "the signal woke the loop (" << signal << ")";
    // The first two frames, then one wake for the signal: no polling between.
    EXPECT_LE(engine->loopWakes(), 3u) << signal;
  }
  platform::QuitSignals::clear();
  for (int signal : platform::QuitSignals::SIGNALS)
    std::signal(signal, SIG_DFL);
}
