/*
 * Lays controls out lazily and in batches. A change marks a control invalid and queues it under
 * its stage, where a shared layout listener later validates those waiting. Asking for a size or
 * rendering validates at once, so a queued control may already be up to date when its turn comes.
 * When a layout yields a new size, the nearest enclosing control is invalidated in turn, so size
 * changes climb the tree. The waiting lists, the default theme and the layout count are shared by
 * all controls.
 */
#include "uikit/Control.h"

#include <map>
#include <vector>

#include "display/ContentScale.h"
#include "display/Stage.h"

namespace uikit {

namespace {

std::uint64_t& layouts() {
  static std::uint64_t n = 0;
  return n;
}

const std::shared_ptr<const Theme>& defaultTheme() {
  static const auto theme = Theme::light();
  return theme;
}

// Controls waiting for their layout, per stage: one layout listener lays
// them all out before the frame is drawn, then removes itself.
struct Pending {
  std::weak_ptr<display::DisplayObject> stage;
  display::ListenerId listener = 0;
  // Weak, so waiting for a layout does not keep a removed control alive.
  std::vector<std::weak_ptr<display::DisplayObject>> controls;
};
std::map<display::Stage*, Pending>& pendingByStage() {
  static std::map<display::Stage*, Pending> m;
  return m;
}

void flush(display::Stage* stage) {
  auto& all = pendingByStage();
  auto it = all.find(stage);
  if (it == all.end()) return;
  // Layouts may queue more controls; take the list first.
  while (!it->second.controls.empty()) {
    // Moved out because validate() can reach queue(), and a push_back on the list being walked
    // would break the loop.
    auto controls = std::move(it->second.controls);
    it->second.controls.clear();
    for (auto& w : controls) {
      if (auto c = std::dynamic_pointer_cast<Control>(w.lock())) c->validate();
    }
    // A layout may have changed the map, so the iterator is looked up again before use.
    it = all.find(stage);
    if (it == all.end()) return;
  }
  // Listener and entry go together; the next queue() then finds no listener and registers a new
  // one.
  stage->removeEventListener(it->second.listener);
  all.erase(it);
}

}  // namespace

Control::Control(std::shared_ptr<const Theme> theme) : mTheme(theme ? std::move(theme) : defaultTheme()) {
  addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) {
    if (mFollowsResize) listenToStage();
    // queue() does nothing off stage, so a control invalidated before it was added gets queued
    // here.
    if (mInvalid) queue();
  });
  addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { stopListeningToStage(); });
}

Control::~Control() {
  stopListeningToStage();
}

void Control::setFollowsStageResize(bool v) {
  mFollowsResize = v;
  if (v) {
    listenToStage();
  } else {
    stopListeningToStage();
  }
}

void Control::listenToStage() {
  display::Stage* st = stage();
  // Already listening to this stage: a second listener would run onStageResize() twice per resize.
  if (!st || mResizeStage.lock().get() == st) return;
  stopListeningToStage();
  mResizeStage = st->weakSelf();
  mResizeListener = st->addEventListener(display::Event::RESIZE, [this](display::Event&) { onStageResize(); });
}

void Control::stopListeningToStage() {
  if (auto st = mResizeStage.lock()) st->removeEventListener(mResizeListener);
  mResizeStage.reset();
  mResizeListener = 0;
}

std::uint64_t Control::layoutCount() {
  return layouts();
}

void Control::setTheme(std::shared_ptr<const Theme> theme) {
  mTheme = theme ? std::move(theme) : defaultTheme();
  invalidate();
}

void Control::setSize(double width, double height) {
  if (width == mExplicitWidth && height == mExplicitHeight) return;
  mExplicitWidth = width;
  mExplicitHeight = height;
  invalidate();
}

void Control::setWidth(double w) {
  setSize(w, mExplicitHeight);
}

void Control::setHeight(double h) {
  setSize(mExplicitWidth, h);
}

double Control::controlWidth() {
  // Inside this control's own layout validate() returns at once, and the size read is the last one
  // set.
  validate();
  return mActualWidth;
}

double Control::controlHeight() {
  validate();
  return mActualHeight;
}

void Control::setIsEnabled(bool v) {
  if (v == mEnabled) return;
  mEnabled = v;
  setAlpha(v ? 1 : 0.5);
  setTouchable(v);
  invalidate();
}

void Control::invalidate() {
  // Changes made by initialize() or layout() themselves, including a child reporting a new size,
  // must not queue the control again.
  if (mValidating) return;
  const bool was = mInvalid;
  mInvalid = true;
  if (!was) queue();
}

void Control::queue() {
  display::Stage* st = stage();
  if (!st) return;
  auto& pending = pendingByStage()[st];
  if (pending.stage.expired() || pending.stage.lock().get() != st) {
    // A stage of the same address that went away left this entry behind.
    pending = Pending{};
    pending.stage = st->weakSelf();
  }
  if (!pending.listener) {
    pending.listener = st->addEventListener(display::Event::LAYOUT, [st](display::Event&) { flush(st); });
  }
  pending.controls.push_back(weakSelf());
}

void Control::validate() {
  if (mValidating) return;
  if (!mInitialized) {
    mInitialized = true;
    mValidating = true;
    initialize();
    mValidating = false;
    // Forces the first layout, since invalidate() was ignored during initialize().
    mInvalid = true;
  }
  if (!mInvalid) return;
  // Must come before mLayoutScale is updated: the walk stops at a control whose scale is already
  // current, so it would end here and leave the children stale.
  if (mLayoutScale != display::contentScaleFactor()) invalidateForScale(*this);
  mValidating = true;
  ++layouts();
  mLayoutScale = display::contentScaleFactor();
  layout();
  mValidating = false;
  mInvalid = false;
}

void Control::setActualSize(double width, double height) {
  // An unchanged size ends the climb: setting 100 by 40 again leaves the enclosing control valid.
  if (width == mActualWidth && height == mActualHeight) return;
  mActualWidth = width;
  mActualHeight = height;
  // The enclosing control places this one by its size.
  for (auto* p = parent(); p; p = p->parent()) {
    if (auto* c = dynamic_cast<Control*>(p)) {
      c->invalidate();
      break;
    }
  }
}

void Control::render(display::Painter& painter, const display::RenderState& state) {
  // A scale change queues nothing by itself; it is noticed here, and the flag is set directly
  // because validate() follows.
  if (mLayoutScale != display::contentScaleFactor()) mInvalid = true;
  validate();
  display::Sprite::render(painter, state);
}

void Control::invalidateForScale(display::DisplayObject& object) {
  // The controls inside measure themselves anew when this one asks for their
  // size, so it places them by their size at the new scale, not the old one.
  if (auto* c = dynamic_cast<Control*>(&object)) {
    if (c->mLayoutScale == display::contentScaleFactor()) return;
    c->mInvalid = true;
  }
  if (auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object)) {
    for (std::size_t i = 0; i < container->numChildren(); ++i)
      invalidateForScale(*container->getChildAt(i));
  }
}

}  // namespace uikit
