/*
 * Keeps screens by id and shows one at a time as a child, sliding the old one out and the new one
 * in. showScreen() is the centre: it ends a running preparation or slide, updates the history,
 * announces the change, then swaps at once or starts a tween. completeTransition() puts things
 * back in order after a slide, whether it ran out or was cut short. prepareScreen() has a screen
 * drawn ahead of time, outside the visible area, and endPrepare() takes it out again.
 */
#include "uikit/ScreenNavigator.h"

#include <algorithm>

#include "display/Stage.h"
#include "tween/Tween.h"

namespace uikit {

namespace {
constexpr double DEFAULT_WIDTH = 320, DEFAULT_HEIGHT = 480;
}

ScreenNavigator::ScreenNavigator(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {}

// Screens and the stage can outlive the navigator, and their listeners hold a plain `this`, so
// they are removed here. The tween is killed for the same reason.
ScreenNavigator::~ScreenNavigator() {
  cancelStart();
  if (auto st = mPrepareStage.lock()) st->removeEventListener(mPrepareListener);
  if (mSlide) mSlide->kill();
  for (auto& [id, entry] : mItems) {
    for (auto l : entry.listeners)
      entry.item.screen->removeEventListener(l);
  }
}

void ScreenNavigator::addScreen(const std::string& id, Item item) {
  if (!item.screen) return;
  // An id used again replaces its screen. If that screen was active, the navigator is left showing
  // nothing and its history is emptied.
  removeScreen(id);
  Entry entry{std::move(item), {}};
  for (const auto& [type, target] : entry.item.events) {
    entry.listeners.push_back(
        entry.item.screen->addEventListener(type, [this, target = target](display::Event&) { showScreen(target); }));
  }
  mItems.emplace(id, std::move(entry));
}

void ScreenNavigator::removeScreen(const std::string& id) {
  auto it = mItems.find(id);
  if (it == mItems.end()) return;
  // Must come before the entry is erased: clearScreen() finds the active screen by looking its id
  // up in mItems.
  if (id == mActiveId) clearScreen();
  if (mPreparing == it->second.item.screen) endPrepare();
  for (auto l : it->second.listeners)
    it->second.item.screen->removeEventListener(l);
  std::erase(mHistory, id);
  mItems.erase(it);
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::getScreen(const std::string& id) const {
  auto it = mItems.find(id);
  return it == mItems.end() ? nullptr : it->second.item.screen;
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::activeScreen() const {
  return getScreen(mActiveId);
}

void ScreenNavigator::sizeScreen(display::DisplayObject& screen) {
  const double w = explicitWidth() >= 0 ? explicitWidth() : DEFAULT_WIDTH;
  const double h = explicitHeight() >= 0 ? explicitHeight() : DEFAULT_HEIGHT;
  if (auto* c = dynamic_cast<Control*>(&screen)) c->setSize(w, h);
}

std::vector<std::string> ScreenNavigator::screenIDs() const {
  std::vector<std::string> ids;
  for (const auto& [id, entry] : mItems)
    ids.push_back(id);
  return ids;
}

void ScreenNavigator::prepareScreen(const std::string& id) {
  auto screen = getScreen(id);
  display::Stage* st = stage();
  // One preparation runs at a time, and none during a slide. A screen that is already a child is
  // left where it is.
  if (!screen || !st || id == mActiveId || mSliding || mPreparing || screen->parent() == this) return;
  if (std::find(mPrepared.begin(), mPrepared.end(), id) != mPrepared.end()) return;
  mPrepared.push_back(id);
  sizeScreen(*screen);
  // Parked one full width to the right, where the clip rectangle set in layout() hides it.
  screen->setX(explicitWidth() >= 0 ? explicitWidth() : DEFAULT_WIDTH);
  addChildAt(screen, 0);
  mPreparing = screen;
  mPrepareFrames = 0;
  mPrepareStage = st->weakSelf();
  // Frames announce themselves before they draw: the second one comes after
  // the screen was drawn once.
  mPrepareListener = st->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) {
    if (++mPrepareFrames >= 2) endPrepare();
  });
}

void ScreenNavigator::endPrepare() {
  if (auto st = mPrepareStage.lock()) st->removeEventListener(mPrepareListener);
  mPrepareStage.reset();
  mPrepareListener = 0;
  auto screen = std::move(mPreparing);
  mPreparing.reset();
  // The parent check leaves a screen alone that was moved elsewhere meanwhile. The position is
  // reset either way.
  if (screen && screen->parent() == this && screen != activeScreen()) removeChild(screen.get());
  if (screen) screen->setX(0);
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::showScreen(const std::string& id) {
  auto next = getScreen(id);
  if (!next) return nullptr;
  if (id == mActiveId) return next;
  // Both must finish before the new screen is added: the first may detach this very screen, the
  // second settles which screen is leaving. An interrupted slide still sends its
  // TRANSITION_COMPLETE, ahead of the new CHANGE.
  endPrepare();
  finishTransition();
  // Kept alive: the screen that raised the event may be the one leaving.
  auto self = weakSelf().lock();
  auto previous = activeScreen();
  bool forward = true;
  // An id already in the history means going back, and what came after it is dropped: from [a, b,
  // c], showing a leaves [a] and slides backward. A new id is appended and slides forward, so no
  // id occurs twice.
  if (auto it = std::find(mHistory.begin(), mHistory.end(), id); it != mHistory.end()) {
    forward = false;
    mHistory.erase(it + 1, mHistory.end());
  } else {
    mHistory.push_back(id);
  }
  mActiveId = id;
  if (std::find(mPrepared.begin(), mPrepared.end(), id) == mPrepared.end()) mPrepared.push_back(id);
  sizeScreen(*next);
  next->setX(0);
  addChild(next);
  const bool first = !mShownOnce;
  mShownOnce = true;
  dispatchEventWith(CHANGE, false, id);
  dispatchEventWith(TRANSITION_START, false, id);
  // Without a slide, the start and complete events are still both sent, so listeners can rely on
  // the pair.
  if (mDuration <= 0 || (first && mSkipFirst)) {
    if (previous && previous != next) removeChild(previous.get());
    dispatchEventWith(TRANSITION_COMPLETE, false, id);
    return next;
  }
  startTransition(previous, next, forward);
  return next;
}

void ScreenNavigator::startTransition(const std::shared_ptr<display::DisplayObject>& from,
                                      const std::shared_ptr<display::DisplayObject>& to, bool forward) {
  const double w = explicitWidth() >= 0 ? explicitWidth() : DEFAULT_WIDTH;
  const double dir = forward ? 1 : -1;
  mLeaving = from;
  // No touches are taken during the slide; completeTransition() turns them on again.
  setTouchable(false);
  std::weak_ptr<display::DisplayObject> wTo = to, wFrom = from;
  auto apply = [wTo, wFrom, w, dir](double p) {
    // Going forward at width 320, the new screen runs from 320 to 0 and the old one from 0 to
    // -320; halfway they stand at 160 and -160. Going back mirrors the signs.
    if (auto t = wTo.lock()) t->setX(dir * w * (1 - p));
    if (auto f = wFrom.lock()) f->setX(-dir * w * p);
  };
  // Sets the starting positions now, because the tween has not begun and the new screen would
  // otherwise sit at 0 over the old one.
  apply(0);
  auto tween = tween::Tween::create(weakSelf(), mDuration, tween::Ease::quadOut);
  tween->fromTo(apply, 0, 1);
  tween->onComplete([this] { completeTransition(); });
  mSlide = tween;
  mSliding = true;
  display::Stage* st = stage();
  if (!st) {
    mTransition = juggler().add(tween);
    return;
  }
  mStartStage = st->weakSelf();
  // The tween joins the juggler at the next frame event. The listener removes itself first, so it
  // adds the tween once.
  mStartListener = st->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) {
    cancelStart();
    if (mSlide) mTransition = juggler().add(mSlide);
  });
}

void ScreenNavigator::cancelStart() {
  if (auto st = mStartStage.lock()) st->removeEventListener(mStartListener);
  mStartStage.reset();
  mStartListener = 0;
}

void ScreenNavigator::completeTransition() {
  // finishTransition() jumps the tween to its end and then calls this itself. The check makes a
  // second call harmless if the tween's completion callback has already run.
  if (!mSliding) return;
  cancelStart();
  mSliding = false;
  mTransition = 0;
  mSlide.reset();
  auto self = weakSelf().lock();
  if (mLeaving && mLeaving->parent() == this) removeChild(mLeaving.get());
  // The leaving screen ended a full width off and would keep that offset when used elsewhere.
  if (mLeaving) mLeaving->setX(0);
  mLeaving.reset();
  if (auto active = activeScreen()) active->setX(0);
  setTouchable(true);
  dispatchEventWith(TRANSITION_COMPLETE, false, mActiveId);
}

void ScreenNavigator::finishTransition() {
  if (!mSliding) return;
  cancelStart();
  // A copy keeps the tween alive while it jumps, since completing resets mSlide.
  auto slide = mSlide;
  if (mTransition) juggler().remove(mTransition);
  if (slide) slide->jumpToEnd();
  completeTransition();
}

std::shared_ptr<display::DisplayObject> ScreenNavigator::popScreen() {
  if (mHistory.size() < 2) return nullptr;
  // The id is in the history, so this slides backward: [a, b, c] shows b and leaves [a, b].
  return showScreen(mHistory[mHistory.size() - 2]);
}

void ScreenNavigator::clearScreen() {
  // Ending the slide first removes the leaving screen too, so only the active one is left to take
  // off.
  endPrepare();
  finishTransition();
  if (auto active = activeScreen()) removeChild(active.get());
  mActiveId.clear();
  mHistory.clear();
}

void ScreenNavigator::layout() {
  const double w = explicitWidth() >= 0 ? explicitWidth() : DEFAULT_WIDTH;
  const double h = explicitHeight() >= 0 ? explicitHeight() : DEFAULT_HEIGHT;
  // Reaches the screens that are children now, including a leaving or prepared one. Others get
  // their size when they are shown or prepared.
  for (const auto& child : children())
    sizeScreen(*child);
  setClipRect(display::Rectangle{0, 0, w, h});
  setActualSize(w, h);
}

}  // namespace uikit
