#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Event.h"

namespace display {

using ListenerId = std::uint64_t;

// Listeners by event type. addEventListener returns the id to remove the
// listener by; a listener may remove itself, others or its owner while it runs.
class EventDispatcher {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  virtual ~EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const std::string& type, Listener listener);
  bool removeEventListener(ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  [[nodiscard]] bool hasEventListener(const std::string& type) const;

  // Delivers the event to this object's listeners only (no bubbling); display
  // objects override dispatchEvent to walk up their ancestors.
  virtual void dispatchEvent(Event& event);
  void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

 protected:
  // Runs this object's listeners of event.type() as the current target.
  void invokeListeners(Event& event);
  static void setTarget(Event& event, EventDispatcher* target) { event.mTarget = target; }

 private:
  struct Slot {
    ListenerId id;
    std::string type;
    Listener fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Slot>> mSlots;
};

}  // namespace display
