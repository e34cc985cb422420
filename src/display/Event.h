#pragma once

#include <any>
#include <string>

namespace display {

class EventDispatcher;

// A named event. Display objects report to their parents with events that
// bubble ("triggered", "click", touches); stopPropagation ends the walk up.
class Event {
 public:
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* TRIGGERED = "triggered";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  // On the stage in a frame that is about to be drawn, after its enterFrame
  // listeners; unlike enterFrame, listening does not keep frames coming.
  static constexpr const char* RENDER = "render";
  // On the stage after the enterFrame listeners of every frame, and whenever
  // something must see the layout as it would be drawn (a scripted touch or
  // dump): what waits to be laid out is laid out. Listening keeps frames coming.
  static constexpr const char* LAYOUT = "layout";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* COMPLETE = "complete";

  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : mType(std::move(type)), mBubbles(bubbles), mData(std::move(data)) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  [[nodiscard]] const std::string& type() const { return mType; }
  [[nodiscard]] bool bubbles() const { return mBubbles; }
  [[nodiscard]] const std::any& data() const { return mData; }
  [[nodiscard]] EventDispatcher* target() const { return mTarget; }
  [[nodiscard]] EventDispatcher* currentTarget() const { return mCurrentTarget; }

  // No ancestor hears the event; the listeners of the current object still do.
  void stopPropagation() { mStopped = true; }
  // Not even the remaining listeners of the current object hear it.
  void stopImmediatePropagation() {
    mStopped = true;
    mStoppedNow = true;
  }
  [[nodiscard]] bool isPropagationStopped() const { return mStopped; }
  [[nodiscard]] bool isImmediatePropagationStopped() const { return mStoppedNow; }

  template <class T>
  [[nodiscard]] T* as() {
    return dynamic_cast<T*>(this);
  }

 private:
  friend class EventDispatcher;
  std::string mType;
  bool mBubbles;
  std::any mData;
  EventDispatcher* mTarget = nullptr;
  EventDispatcher* mCurrentTarget = nullptr;
  bool mStopped = false;
  bool mStoppedNow = false;
};

}  // namespace display
