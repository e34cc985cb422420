#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "display/Overlay.h"
#include "display/Painter.h"
#include "display/Stage.h"
#include "platform/EventPump.h"
#include "platform/InputEvent.h"
#include "platform/Window.h"

namespace platform {
class ManualClock;
}

namespace display {

// Binds a stage to a display surface and runs the frames: between frames it
// delivers input, fires timers, runs the frame hooks (tween jugglers and
// timelines) and redraws only when something in the tree changed. Headless,
// a virtual clock moves exactly one frame per step().
class DisplayEngine {
 public:
  // A hook gets the frame's time in seconds and says whether it still animates.
  using FrameHook = std::function<bool(double)>;

  static std::unique_ptr<DisplayEngine> create(const platform::WindowOptions& options, std::string* error = nullptr,
                                               double frameRate = 30);
  ~DisplayEngine();
  DisplayEngine(const DisplayEngine&) = delete;
  DisplayEngine& operator=(const DisplayEngine&) = delete;

  [[nodiscard]] Stage& stage() { return *mStage; }
  [[nodiscard]] const std::shared_ptr<Stage>& stagePtr() const { return mStage; }
  [[nodiscard]] Painter& painter() { return *mPainter; }
  [[nodiscard]] platform::Window& window() { return *mWindow; }
  [[nodiscard]] platform::EventPump& pump() { return mPump; }
  [[nodiscard]] double frameRate() const { return mFrameRate; }
  [[nodiscard]] bool headless() const { return mWindow->headless(); }

  // The part of the surface the stage is drawn into, in pixels. The stage's
  // design units are scaled by viewport width / stage width.
  void setViewport(const Rectangle& pixels);
  [[nodiscard]] const Rectangle& viewport() const { return mViewport; }
  [[nodiscard]] Matrix stageToPixels() const;
  [[nodiscard]] Point pixelsToStage(double x, double y) const;

  // Drawn over the stage, in pictures and dumps too, and given every input
  // event before the stage (the developer console); nullptr removes it. It
  // removes itself before it is destroyed.
  void setOverlay(Overlay* overlay);
  [[nodiscard]] Overlay* overlay() const { return mOverlay; }

  std::uint64_t addFrameHook(FrameHook hook);
  void removeFrameHook(std::uint64_t id);

  // Delivers one platform event to the stage. Here and in frame(), whatever
  // a listener, timer or hook throws is reported on stderr, never passed on.
  void handle(const platform::InputEvent& event);
  // Runs one frame of dt seconds; returns true when it drew.
  bool frame(double dt);
  // Draws the stage now and shows it.
  void render();
  // Lays out now what waits for the next frame (see Event::LAYOUT).
  void layOut();
  // Runs after each picture is shown (start-up measurements).
  void setPresentedHook(std::function<void()> hook) { mPresentedHook = std::move(hook); }
  // Headless, a frame that needs drawing is only counted: nobody sees the
  // off-screen surface, and capture() draws afresh. On (tests of the
  // painting itself), every such frame is painted as in a window.
  void setPaintHeadlessFrames(bool v) { mPaintHeadless = v; }
  // The real loop at the frame rate, until quit is requested (headless: the
  // virtual clock stepped at the real pace). Returns 0.
  int run();
  // Windowed: the same loop for `seconds` of real time (or until quit).
  // Headless: the virtual clock stepped by that many frames at once.
  void runFor(double seconds);
  // Windowed: handles every event already queued (none headless).
  void handlePending();
  // One turn of the windowed loop for a host that calls it on its own
  // schedule: the queued events, then a frame once one is due (timers due
  // sooner run at once, as in run()).
  void pass();
  // Headless: advance the virtual clock by one frame and run that frame.
  void step();
  // Stops early once a quit is requested.
  void stepFrames(int frames);
  [[nodiscard]] std::uint64_t frameCount() const { return mFrameCount; }
  // Frames in which the stage was redrawn (headless: needed redrawing).
  [[nodiscard]] std::uint64_t framesDrawn() const { return mFramesDrawn; }
  // The previous frame's hooks said something still animates.
  [[nodiscard]] bool isAnimating() const { return mAnimating; }
  // Nothing animates, nothing is left to draw, no touch is down and nobody
  // listens for frames: the loop may sleep until the next event or timer.
  [[nodiscard]] bool isIdle() const;
  // Times the window loop has woken (each pass: an event, a timer, a frame
  // due); an idle loop adds none.
  [[nodiscard]] std::uint64_t loopWakes() const { return mLoopWakes; }

  // Stopped (the app is in the background), hooks are not run and nothing
  // is drawn; timers and input still arrive.
  void start();
  void stop();
  [[nodiscard]] bool isStarted() const { return mStarted; }
  [[nodiscard]] bool isActive() const { return mActive; }
  void requestQuit() { mQuit = true; }
  // Asked by a quit event, requestQuit() or SIGINT/SIGTERM (QuitSignals).
  [[nodiscard]] bool quitRequested() const;

  // The stage drawn afresh into a picture of the surface's size.
  SurfacePtr capture();
  bool saveScreenshot(const std::string& path, std::string* error = nullptr);
  // Any object (its children and filter included, its own placement not)
  // drawn into a picture of its bounds at `scale` pixels per unit, on a
  // transparent ground; nullptr for an object without area.
  SurfacePtr drawToPicture(DisplayObject& object, double scale);
  static bool savePng(SDL_Surface* picture, const std::string& path, std::string* error = nullptr);
  // The tree: type, name, text, global bounds, visible, alpha, touchable, and
  // for images the texture's name; while an overlay shows, its object and
  // text lines under "overlay".
  [[nodiscard]] nlohmann::json dumpTree();
  static nlohmann::json dumpObject(DisplayObject& object);

 private:
  DisplayEngine() = default;
  void defaultViewport();
  void handleUnguarded(const platform::InputEvent& event);
  // What the overlay shows now (0 when nothing), to redraw when it changes.
  [[nodiscard]] std::uint64_t overlayRevision();
  // The windowed loop until quit or, when given, the SDL tick `until`.
  void loop(std::optional<std::uint64_t> until);

  std::unique_ptr<platform::Window> mWindow;
  std::unique_ptr<Painter> mPainter;
  std::shared_ptr<Stage> mStage;
  platform::EventPump mPump;
  std::shared_ptr<platform::ManualClock> mVirtualClock;
  Rectangle mViewport;
  Overlay* mOverlay = nullptr;
  std::uint64_t mOverlayDrawn = 0;
  std::map<std::uint64_t, FrameHook> mHooks;
  std::uint64_t mNextHook = 1;
  double mFrameRate = 30;
  std::uint64_t mFrameCount = 0;
  std::uint64_t mFramesDrawn = 0;
  std::uint64_t mLoopWakes = 0;
  // POKER_REPORT_WAKES=1: each wake is written to stderr with its wall-clock time.
  bool mReportWakes = false;
  bool mAnimating = false;
  bool mStarted = true;
  bool mActive = true;
  bool mQuit = false;
  std::uint64_t mPassLast = 0;  // pass(): when its last frame ran
  bool mPaintHeadless = false;
  std::function<void()> mPresentedHook;
};

}  // namespace display
