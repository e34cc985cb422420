/*
 * Runs the frame loop: it feeds input to the stage, advances timers, hooks and listeners, and
 * draws only when the tree or the overlay has changed. run(), runFor(), pass() and step() differ
 * in how they pace themselves, but all of them end in frame(). With a window the time comes from
 * SDL's ticks; a headless engine installs a virtual clock that step() moves by one frame. Until
 * start() is called, frame() runs the timers only, and touches and the wheel are dropped.
 */
#include "display/DisplayEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <vector>

#include "display/AssetManager.h"
#include "display/Diagnostics.h"
#include "display/Image.h"
#include "display/Matrix.h"
#include "display/TextField.h"
#include "platform/QuitSignals.h"
#include "platform/core/Clock.h"
#include "platform/core/SlicedWork.h"
#include "platform/core/Timers.h"
#include "tween/Juggler.h"

namespace display {

std::unique_ptr<DisplayEngine> DisplayEngine::create(const platform::WindowOptions& options, std::string* error,
                                                     double frameRate) {
  if (options.headless) {
    // Headless runs are silent unless the caller chose a driver (tests use "disk").
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  std::unique_ptr<DisplayEngine> e(new DisplayEngine());
  e->mWindow = platform::Window::create(options, error);
  if (!e->mWindow) return nullptr;
  // Only a value that begins with '1' counts; loop() then writes a line to stderr each time it
  // wakes.
  const char* reportWakes = std::getenv("POKER_REPORT_WAKES");
  e->mReportWakes = reportWakes && *reportWakes == '1';
  TextureSource::setReleasePixelsAfterUpload(!options.headless);
  // Headless runs are stepped frame by frame and must load the same way each time.
  AssetManager::setWaitForWorker(options.headless);
  platform::SlicedWork::setLockstep(options.headless);
  e->mPainter = std::make_unique<Painter>(e->mWindow->renderer());
  // A rate of zero or less becomes 30, so the divisions by mFrameRate below cannot divide by zero.
  e->mFrameRate = frameRate > 0 ? frameRate : 30;
  e->mStage = std::make_shared<Stage>(e->mWindow->pixelWidth(), e->mWindow->pixelHeight());
  e->mPump.setWindowSize(e->mWindow->pixelWidth(), e->mWindow->pixelHeight());
  e->mPump.setPointScale(e->mWindow->pointScaleX(), e->mWindow->pointScaleY());
  e->defaultViewport();
  // The app's tweens and timelines move with the frames.
  e->addFrameHook([](double dt) {
    // The result tells frame() whether something is still moving, which keeps loop() from its long
    // sleep while tweens run.
    auto& juggler = tween::Juggler::main();
    juggler.advance(dt);
    return juggler.isRunning();
  });
  if (options.headless) {
    e->mVirtualClock = std::make_shared<platform::ManualClock>();
    platform::Clock::install(e->mVirtualClock);
  }
  return e;
}

DisplayEngine::~DisplayEngine() {
  mPainter.reset();  // drops the textures made for the renderer while it exists
  // An engine with a window installed no clock, so it leaves the current one alone.
  if (mVirtualClock) platform::Clock::install(nullptr);
}

void DisplayEngine::defaultViewport() {
  mViewport = {0, 0, static_cast<double>(mWindow->pixelWidth()), static_cast<double>(mWindow->pixelHeight())};
  mStage->invalidate();
}

void DisplayEngine::setViewport(const Rectangle& pixels) {
  mViewport = pixels;
  mStage->invalidate();
}

// The width alone sets the scale for both axes. A stage 800 wide in a viewport 1600 wide at x =
// 100 gives s = 2, so stage x 10 lands on pixel 10 * 2 + 100 = 120. A stage without width gets 1,
// which avoids a division by zero.
Matrix DisplayEngine::stageToPixels() const {
  const double s = mStage->stageWidth() > 0 ? mViewport.width / mStage->stageWidth() : 1;
  return Matrix{s, 0, 0, s, mViewport.x, mViewport.y};
}

Point DisplayEngine::pixelsToStage(double x, double y) const {
  return stageToPixels().inverted().transform(x, y);
}

// Ids count up and are not handed out again, so an old id cannot remove somebody else's hook.
std::uint64_t DisplayEngine::addFrameHook(FrameHook hook) {
  const std::uint64_t id = mNextHook++;
  mHooks.emplace(id, std::move(hook));
  return id;
}

void DisplayEngine::removeFrameHook(std::uint64_t id) {
  mHooks.erase(id);
}

namespace {
// Nothing thrown by a listener, timer or hook may end the frame loop: it is
// reported (once per message) and the loop goes on.
template <class F>
void guarded(const char* where, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    reportOnce(std::string("exception:") + where + e.what(), std::string("error in ") + where + ": " + e.what());
  } catch (...) {
    // There is no message to tell such errors apart, so they are reported once per place.
    reportOnce(std::string("exception:") + where, std::string("unknown error in ") + where);
  }
}
}  // namespace

void DisplayEngine::handle(const platform::InputEvent& ev) {
  guarded("input handling", [&] { handleUnguarded(ev); });
}

// The engine keeps the bare pointer and does not own the overlay: unset it here before the overlay
// is destroyed.
void DisplayEngine::setOverlay(Overlay* overlay) {
  mOverlay = overlay;
  mOverlayDrawn = 0;
  // Without this, removing the overlay would go unnoticed: the revision of no overlay is 0, the
  // same as mOverlayDrawn now, and the old picture would stay on the screen.
  mStage->invalidate();
}

// Gives 0 while nothing is shown. An overlay last drawn at revision 7 that then hides gives 0,
// which differs from 7, so frame() draws once more without it.
std::uint64_t DisplayEngine::overlayRevision() {
  DisplayObject* shown = mOverlay ? mOverlay->overlayObject() : nullptr;
  return shown ? shown->revision() : 0;
}

void DisplayEngine::handleUnguarded(const platform::InputEvent& ev) {
  using T = platform::InputEvent::Type;
  // The overlay is asked first for each kind of event, resize and quit included; what it takes
  // goes no further.
  if (mOverlay && mOverlay->takeInput(ev)) return;
  switch (ev.type) {
    case T::TOUCH_DOWN:
    case T::TOUCH_MOVE:
    case T::TOUCH_UP:
    case T::HOVER: {
      if (!mStarted) return;
      const Point p = pixelsToStage(ev.x, ev.y);
      const TouchPhase phase = ev.type == T::TOUCH_DOWN   ? TouchPhase::BEGAN
                               : ev.type == T::TOUCH_MOVE ? TouchPhase::MOVED
                               : ev.type == T::TOUCH_UP   ? TouchPhase::ENDED
                                                          : TouchPhase::HOVER;
      mStage->processTouch(ev.touchId, phase, p.x, p.y);
      return;
    }
    case T::WHEEL: {
      if (!mStarted) return;
      const Point p = pixelsToStage(ev.x, ev.y);
      DisplayObject* hit = mStage->hitTest(p);
      if (!hit) return;
      // Holds the object while its listeners run, since one of them may take it out of the tree.
      auto keep = hit->weakSelf().lock();
      WheelEvent w(ev.wheelX, ev.wheelY, p.x, p.y);
      hit->dispatchEvent(w);
      return;
    }
    case T::KEY_DOWN:
    case T::KEY_UP: {
      KeyboardEvent k(ev.type == T::KEY_DOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, ev.key, ev.keyName,
                      ev.isBack);
      mStage->dispatchEvent(k);
      return;
    }
    case T::TEXT: {
      TextInputEvent t(ev.text);
      mStage->dispatchEvent(t);
      return;
    }
    case T::RESIZE: {
      if (ev.width <= 0 || ev.height <= 0) return;
      if (mWindow->headless()) {
        // The painter is dropped before the resize and made again from the renderer the window has
        // afterwards. This comes before the test of ok, so the engine has a painter after a failed
        // resize too.
        mPainter.reset();
        std::string error;
        const bool ok = mWindow->resize(ev.width, ev.height, &error);
        mPainter = std::make_unique<Painter>(mWindow->renderer());
        if (!ok) return;
      } else {
        mWindow->noteSize(ev.width, ev.height);
      }
      mPump.setWindowSize(mWindow->pixelWidth(), mWindow->pixelHeight());
      mPump.setPointScale(mWindow->pointScaleX(), mWindow->pointScaleY());
      // The viewport goes back to the whole window before the event is sent, so a listener that
      // calls setViewport() has the last word.
      defaultViewport();
      ResizeEvent r(mWindow->pixelWidth(), mWindow->pixelHeight());
      mStage->dispatchEvent(r);
      // Stopped (a window without focus), no frame draws: the new size is
      // shown at once instead of a stretched or empty window.
      if (!mStarted && !mWindow->headless()) render();
      return;
    }
    case T::ACTIVATE:
    case T::DEACTIVATE: {
      const bool active = ev.type == T::ACTIVATE;
      // A repeated state is ignored, so listeners get one event per change.
      if (active == mActive) return;
      mActive = active;
      // Touches under way are cancelled before the listeners hear that the window lost its focus.
      if (!active) mStage->cancelTouches();
      mStage->dispatchEventWith(active ? Event::ACTIVATE : Event::DEACTIVATE);
      return;
    }
    case T::QUIT:
      mQuit = true;
      return;
  }
}

// Returns true when a frame was drawn, or counted as drawn in a headless run that does not paint.
// The count goes up and the timers run even while stopped, so work driven by timers, such as
// loading, goes on.
bool DisplayEngine::frame(double dt) {
  ++mFrameCount;
  guarded("a timer", [] { platform::Timers::current().update(); });
  if (!mStarted) return false;
  bool animating = false;
  // Copied ids: a hook may remove itself or add others.
  std::vector<std::uint64_t> ids;
  ids.reserve(mHooks.size());
  for (const auto& [id, h] : mHooks)
    ids.push_back(id);
  for (auto id : ids) {
    auto it = mHooks.find(id);
    // An earlier hook of this frame may have removed this one. A hook added meanwhile is not among
    // the ids and first runs in the next frame.
    if (it == mHooks.end()) continue;
    // The copy is called, so a hook that removes itself is not destroyed while it runs.
    FrameHook hook = it->second;
    guarded("a frame hook", [&] {
      if (hook && hook(dt)) animating = true;
    });
  }
  mAnimating = animating;
  if (mStage->hasEventListener(Event::ENTER_FRAME)) {
    guarded("an enterFrame listener", [&] { mStage->dispatchEventWith(Event::ENTER_FRAME, false, dt); });
  }
  // Layout comes after the hooks and enterFrame have moved things and before the test for a
  // redraw, so what it changes is drawn in this same frame.
  layOut();
  if (!mStage->needsRender() && overlayRevision() == mOverlayDrawn) return false;
  if (mStage->hasEventListener(Event::RENDER)) {
    guarded("a render listener", [&] { mStage->dispatchEventWith(Event::RENDER, false, dt); });
  }
  // Does the bookkeeping of a draw without painting; if the stage were not marked, it would ask
  // for a redraw in each frame. The presented hook is not called here.
  if (mWindow->headless() && !mPaintHeadless) {
    mStage->markRendered();
    mOverlayDrawn = overlayRevision();
    ++mFramesDrawn;
    return true;
  }
  bool drawn = false;
  guarded("drawing", [&] {
    render();
    drawn = true;
  });
  if (!drawn) {  // do not retry a failing draw every frame
    mStage->markRendered();
    mOverlayDrawn = overlayRevision();
  }
  return drawn;
}

void DisplayEngine::render() {
  DisplayObject* shown = mOverlay ? mOverlay->overlayObject() : nullptr;
  // The overlay is drawn over the tree on its own, so with one the tree is drawn whole.
  mPainter->setKeepFrames(shown == nullptr);
  mPainter->renderTree(*mStage, stageToPixels(), mStage->color());
  if (shown) {
    // The overlay gets a fresh state instead of stageToPixels(), so it is laid out in window
    // pixels and ignores the viewport.
    mPainter->renderObject(*shown, RenderState{});
    mPainter->flush();
  }
  mOverlayDrawn = overlayRevision();
  mWindow->present();
  // Marked before the hook below runs, so a change the hook makes to the tree still counts and is
  // drawn in the next frame.
  mStage->markRendered();
  ++mFramesDrawn;
  if (mPresentedHook) {
    auto hook = mPresentedHook;  // it may clear itself
    hook();
  }
}

int DisplayEngine::run() {
  const double frameMs = 1000.0 / mFrameRate;
  if (mWindow->headless()) {
    // No window, no events: the virtual clock runs at the real pace.
    while (!quitRequested()) {
      step();
      // At 30 frames a second this waits 33 ms, the fraction being cut off, on top of the time the
      // step took.
      SDL_Delay(static_cast<Uint32>(frameMs));
    }
    return 0;
  }
  loop(std::nullopt);
  return 0;
}

// Headless, the time becomes a number of steps done without waiting: 2 seconds at 30 frames a
// second are 60 steps. With a window it is a deadline, and a negative time counts as 0.
void DisplayEngine::runFor(double seconds) {
  if (mWindow->headless()) {
    stepFrames(static_cast<int>(std::lround(seconds * mFrameRate)));
    return;
  }
  loop(SDL_GetTicks64() + static_cast<std::uint64_t>(std::llround(std::max(0.0, seconds) * 1000)));
}

void DisplayEngine::handlePending() {
  if (mWindow->headless()) return;
  while (auto ev = mPump.next(0))
    handle(*ev);
}

// One turn for a host that has its own loop: it takes the waiting events, runs at most one frame
// and does not wait.
void DisplayEngine::pass() {
  handlePending();
  const double frameMs = 1000.0 / mFrameRate;
  const std::uint64_t now = SDL_GetTicks64();
  // The first call acts as if the last frame were one frame ago. At 30 frames a second that is 33
  // ms, and 33 + 0.5 reaches 33.3, so it is due. The inner min keeps the unsigned subtraction from
  // wrapping when the ticks are still below one frame.
  if (mPassLast == 0) mPassLast = now - std::min(now, static_cast<std::uint64_t>(frameMs));
  // Half a millisecond early still counts: the host's schedule jitters.
  const bool due = static_cast<double>(now - mPassLast) + 0.5 >= frameMs;
  // Ahead of time a frame runs only for a timer that is due now, which millisToNext() tells by 0.
  if (!due && platform::Timers::current().millisToNext() != 0) return;
  // After a long pause the animations advance by a quarter of a second at most instead of jumping.
  frame(std::min(0.25, static_cast<double>(now - mPassLast) / 1000.0));
  mPassLast = now;
}

void DisplayEngine::loop(std::optional<std::uint64_t> until) {
  const double frameMs = 1000.0 / mFrameRate;
  std::uint64_t last = SDL_GetTicks64();
  // Kept as a double so that the fraction of a frame such as 33.3 ms is not lost from one frame to
  // the next.
  double next = static_cast<double>(last) + frameMs;
  bool idle = false;
  while (!quitRequested() && (!until || SDL_GetTicks64() < *until)) {
    const double untilFrame = next - static_cast<double>(SDL_GetTicks64());
    // Rounded up so the wait does not end short of the frame: 7.2 ms left waits 8, while less than
    // 1 ms left does not wait.
    int timeout = untilFrame >= 1 ? static_cast<int>(std::ceil(untilFrame)) : 0;
    // A frame runs at once when a timer is due, so that a chain of zero-delay
    // steps (loading, building a scene) is not paced by the frame rate.
    const std::int64_t toTimer = platform::Timers::current().millisToNext();
    if (toTimer >= 0 && toTimer < timeout) timeout = static_cast<int>(toTimer);
    if (idle) {
      // Nothing moves and nothing waits to be drawn: sleep until an event
      // comes (a quit signal posts one) or the next timer is due, instead of
      // waking every frame; with no timer, for as long as it takes.
      timeout = toTimer < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(toTimer, INT_MAX));
    }
    if (until) {
      const auto left = static_cast<int>(
          std::max<std::int64_t>(0, static_cast<std::int64_t>(*until) - static_cast<std::int64_t>(SDL_GetTicks64())));
      // The wait must not outlast the deadline; an endless one (-1) is replaced by the time left.
      timeout = timeout < 0 ? left : std::min(timeout, left);
    }
    // Then take all pending events, so a stream of them cannot starve the
    // frames.
    if (auto ev = mPump.next(timeout)) {
      handle(*ev);
      while (auto more = mPump.next(0))
        handle(*more);
    }
    ++mLoopWakes;
    if (mReportWakes) {
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      std::fprintf(stderr, "poker: loop woke at %lld ms since the epoch\n", static_cast<long long>(ms));
    }
    const std::uint64_t now = SDL_GetTicks64();
    if (idle) {
      // Woken up: the first frame advances by one frame, not by the sleep.
      idle = false;
      // After 10 seconds asleep, at 33 ms a frame, last becomes now - 33, so dt is 0.033 and not
      // the 0.25 limit. The max keeps the real time of the last frame when the sleep was shorter
      // than a frame.
      last = std::max(last, now - std::min(now, static_cast<std::uint64_t>(frameMs)));
      // A frame time still ahead is kept, so a stream of events does not push the frames above
      // their rate.
      next = std::max(next, static_cast<double>(now));
    }
    const bool early = static_cast<double>(now) + 0.5 < next;
    // Woken early by an event with no timer due: the input has been handled, and what it changed
    // is drawn at the next regular frame.
    if (early && platform::Timers::current().millisToNext() != 0) continue;
    const double dt = std::min(0.25, static_cast<double>(now - last) / 1000.0);
    // Moves on for early frames as well, so no stretch of time is counted twice in dt. The
    // schedule in next is left alone by them, so frames run for timers do not shift the regular
    // pace.
    last = now;
    if (!early) {
      next += frameMs;
      if (next < static_cast<double>(now)) next = static_cast<double>(now) + frameMs;  // after a stall, no burst
    }
    frame(dt);
    idle = isIdle();
  }
}

// Listeners for enterFrame and layout expect a call in each frame, so one of them is enough to
// keep the loop awake, as is a touch in progress. Timers are not asked about here, because loop()
// bounds its sleep by the next one.
bool DisplayEngine::isIdle() const {
  return !mAnimating && !mStage->needsRender() && mStage->activeTouches() == 0 &&
         !mStage->hasEventListener(Event::ENTER_FRAME) && !mStage->hasEventListener(Event::LAYOUT);
}

void DisplayEngine::layOut() {
  if (mStage->hasEventListener(Event::LAYOUT)) {
    guarded("a layout listener", [&] { mStage->dispatchEventWith(Event::LAYOUT); });
  }
}

bool DisplayEngine::quitRequested() const {
  return mQuit || platform::QuitSignals::raised();
}

void DisplayEngine::step() {
  if (mVirtualClock) {
    // Worked out from the frame number instead of adding up rounded steps, so no error builds up:
    // at 30 frames a second the clock reads 33, 67, 100 ms. The + 1 is there because frame()
    // raises the count only afterwards.
    mVirtualClock->set(std::llround(static_cast<double>(mFrameCount + 1) * 1000.0 / mFrameRate));
  }
  frame(1.0 / mFrameRate);
}

// A quit request ends the run early, so fewer frames than asked for may be stepped.
void DisplayEngine::stepFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested(); ++i)
    step();
}

void DisplayEngine::start() {
  if (mStarted) return;
  mStarted = true;
  // Asks for a draw even if the tree did not change while stopped.
  mStage->invalidate();
}

void DisplayEngine::stop() {
  mStarted = false;
  // handleUnguarded() drops touches while stopped, so one still held would never see its end.
  mStage->cancelTouches();
}

SurfacePtr DisplayEngine::capture() {
  const std::uint32_t bg = mStage->color();
  // The stage through its own placement, then the overlay in pixels.
  struct Composite : DisplayObject {
    Stage* stage = nullptr;
    DisplayObject* overlay = nullptr;
    Matrix stageToPixels;
    void render(Painter& painter, const RenderState& state) override {
      RenderState s = state;
      // Set on a copy, replacing the matrix that came in, so the overlay below still gets the
      // untouched state.
      s.matrix = stageToPixels;
      stage->render(painter, s);
      if (overlay) painter.renderObject(*overlay, state);
    }
  };
  // Lives only for this call and borrows the stage and overlay by pointer; neither is moved in the
  // tree.
  Composite all;
  all.stage = mStage.get();
  all.overlay = mOverlay ? mOverlay->overlayObject() : nullptr;
  all.stageToPixels = stageToPixels();
  return mPainter->renderToSurface(all, Matrix{}, mWindow->pixelWidth(), mWindow->pixelHeight(), &bg);
}

bool DisplayEngine::saveScreenshot(const std::string& path, std::string* error) {
  SurfacePtr s = capture();
  if (!s) {
    if (error) *error = "cannot draw the stage";
    return false;
  }
  return savePng(s.get(), path, error);
}

SurfacePtr DisplayEngine::drawToPicture(DisplayObject& object, double scale) {
  const Rectangle b = object.getBounds(&object);
  // An object without an area, or a scale of zero or less, gives no picture, so callers must
  // expect nullptr.
  if (scale <= 0 || b.width <= 0 || b.height <= 0) return nullptr;
  // Rounded up so that a part of a pixel at the edge is not cut off: 10.2 wide at scale 2 is 20.4
  // and gives 21.
  const int w = static_cast<int>(std::ceil(b.width * scale)), h = static_cast<int>(std::ceil(b.height * scale));
  // The top left of the bounds is moved to (0, 0) first and scaled after; the other way round the
  // shift would be in unscaled units and miss the corner.
  const Matrix toPixels = Matrix::translation(-b.x, -b.y).then(Matrix::scaling(scale, scale));
  // Drawn through the painter's object path so that its filter is applied;
  // its own placement is undone first, as the picture is in its own space.
  struct Holder : DisplayObject {
    DisplayObject* inner = nullptr;
    void render(Painter& painter, const RenderState& state) override {
      RenderState s = state;
      s.matrix = inner->transformationMatrix().inverted().then(state.matrix);
      painter.renderObject(*inner, s);
    }
  };
  Holder holder;
  holder.inner = &object;
  return mPainter->renderToSurface(holder, toPixels, w, h);
}

bool DisplayEngine::savePng(SDL_Surface* picture, const std::string& path, std::string* error) {
  if (!picture) {
    if (error) *error = "no picture";
    return false;
  }
  // IMG_SavePNG returns 0 on success. The surface is only read and stays with the caller.
  if (IMG_SavePNG(picture, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

nlohmann::json DisplayEngine::dumpObject(DisplayObject& o) {
  const Rectangle b = o.getBounds(nullptr);
  // How far it is turned on the stage, in degrees (0 reads upright).
  const Matrix m = o.getTransformationMatrix(nullptr);
  // The angle comes from where the x axis points: a quarter turn has a = 0 and b = 1, which gives
  // 90. Rounding to thousandths hides floating point noise, and a result of -0 is written as 0.0
  // below.
  const double degrees = std::round(std::atan2(m.b, m.a) * 180 / std::numbers::pi * 1000) / 1000;
  nlohmann::json j = {{"type", o.typeName()},
                      {"name", o.name()},
                      {"bounds", {b.x, b.y, b.width, b.height}},
                      {"visible", o.visible()},
                      {"alpha", o.alpha()},
                      {"touchable", o.touchable()},
                      {"rotation", degrees == 0 ? 0.0 : degrees}};
  // The keys from here on depend on the type, so a reader of the dump must expect text, texture
  // and children to be absent.
  if (auto* t = dynamic_cast<TextField*>(&o)) j["text"] = t->text();
  if (auto* i = dynamic_cast<Image*>(&o)) j["texture"] = i->texture() ? i->texture()->name() : "";
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : c->children())
      children.push_back(dumpObject(*child));
    j["children"] = std::move(children);
  }
  return j;
}

// The overlay is not part of the stage's tree, so it is added under its own key, and only while it
// shows something.
nlohmann::json DisplayEngine::dumpTree() {
  nlohmann::json tree = dumpObject(*mStage);
  if (DisplayObject* shown = mOverlay ? mOverlay->overlayObject() : nullptr) {
    nlohmann::json overlay = dumpObject(*shown);
    overlay["lines"] = mOverlay->overlayLines();
    tree["overlay"] = std::move(overlay);
  }
  return tree;
}

}  // namespace display
