/*
 * Keeps listeners in the order they were added and calls those whose type matches the event. Each
 * listener sits in a shared slot, so a removal has two parts: the slot is flagged for a dispatch
 * already under way, then dropped from the list for later ones.
 */
#include "display/EventDispatcher.h"

#include <algorithm>

namespace display {

namespace {
// One counter serves all dispatchers and starts at 1, so 0 is no listener's id and an id given to
// the wrong object removes nothing.
ListenerId nextListenerId() {
  static ListenerId next = 1;
  return next++;
}
}  // namespace

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  auto slot = std::make_shared<Slot>(Slot{nextListenerId(), type, std::move(listener)});
  mSlots.push_back(slot);
  return slot->id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(mSlots.begin(), mSlots.end(), [id](const auto& s) { return s->id == id; });
  if (it == mSlots.end()) return false;
  (*it)->removed = true;
  mSlots.erase(it);
  return true;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  std::erase_if(mSlots, [&type](const auto& s) {
    if (s->type != type) return false;
    s->removed = true;
    return true;
  });
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& s : mSlots)
    s->removed = true;
  mSlots.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(mSlots.begin(), mSlots.end(), [&type](const auto& s) { return s->type == type; });
}

void EventDispatcher::invokeListeners(Event& event) {
  // A snapshot, so listeners added now wait for the next event and removed
  // ones (flagged) are skipped; the slots stay alive while their listener runs.
  std::vector<std::shared_ptr<Slot>> snapshot;
  for (const auto& s : mSlots) {
    if (s->type == event.type()) snapshot.push_back(s);
  }
  // The loop below uses the snapshot and the event but no member, so a listener may destroy this
  // dispatcher.
  event.mCurrentTarget = this;
  for (const auto& s : snapshot) {
    if (s->removed) continue;
    s->fn(event);
    if (event.isImmediatePropagationStopped()) break;
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.mTarget = this;
  invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
  Event e(type, bubbles, std::move(data));
  dispatchEvent(e);
}

}  // namespace display
