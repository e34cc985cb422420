#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "display/DisplayObjectContainer.h"
#include "display/TouchEvent.h"

namespace display {

// The root of a display tree, sized in design units. It turns touches into
// TouchEvents on the object hit (bubbling up), and hears keys, resizes and
// activation as events of its own. Touches that hit nothing go to the stage.
class Stage : public DisplayObjectContainer {
 public:
  Stage(double width, double height) : mStageWidth(width), mStageHeight(height) {}

  [[nodiscard]] double stageWidth() const { return mStageWidth; }
  [[nodiscard]] double stageHeight() const { return mStageHeight; }
  void setStageSize(double width, double height);
  [[nodiscard]] std::uint32_t color() const { return mColor; }
  void setColor(std::uint32_t rgb);

  // A touch at a point in stage units. The object under the finger when it
  // began receives every later phase of the same touch id.
  void processTouch(int id, TouchPhase phase, double x, double y);
  // The mouse pointer's shape for what lies under (x, y).
  void updatePointer(double x, double y);
  // Forgets every touch in progress (the app went to the background).
  void cancelTouches();
  [[nodiscard]] std::size_t activeTouches() const { return mTouches.size(); }

  // The whole stage is touchable, so touches on empty space reach it.
  [[nodiscard]] DisplayObject* hitTest(Point local) override;
  [[nodiscard]] std::string typeName() const override { return "Stage"; }

  // True when something changed since markRendered().
  [[nodiscard]] bool needsRender() const { return revision() != mRenderedRevision; }
  void markRendered() { mRenderedRevision = revision(); }
  // Forces the next frame to be drawn (the surface was lost or resized).
  void invalidate() { markContentChanged(); }

 private:
  struct Tracked {
    std::weak_ptr<DisplayObject> target;
    double x = 0, y = 0;
  };
  double mStageWidth;
  double mStageHeight;
  std::uint32_t mColor = 0;
  std::map<int, Tracked> mTouches;
  std::uint64_t mRenderedRevision = 0;
};

}  // namespace display
