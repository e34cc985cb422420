#pragma once

#include <memory>

#include "display/DisplayObject.h"
#include "display/Image.h"
#include "uikit/Control.h"

namespace uikit {

// A box around some content with an arrow pointing at an origin object,
// shown above everything: below the origin when it fits there, else above.
// It closes on a touch that begins outside it and, by default, on one that
// begins on it, and when its origin leaves the stage. "close" when it closes.
class Callout : public Control {
 public:
  static constexpr const char* CLOSE = "close";
  static constexpr double PADDING = 8;
  static constexpr double ARROW_WIDTH = 18;
  static constexpr double ARROW_HEIGHT = 9;
  static constexpr double MARGIN = 6;  // to the edges of the parent

  // Shows a callout on the overlay parent (see overlayParent) and returns it.
  static std::shared_ptr<Callout> show(std::shared_ptr<display::DisplayObject> content,
                                       std::shared_ptr<display::DisplayObject> origin,
                                       std::shared_ptr<const Theme> theme = nullptr,
                                       std::shared_ptr<display::DisplayObjectContainer> parent = nullptr);

  Callout(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<display::DisplayObject> origin,
          std::shared_ptr<const Theme> theme = nullptr);
  ~Callout() override;

  void close();
  [[nodiscard]] bool isOpen() const { return parent() != nullptr; }
  [[nodiscard]] const std::shared_ptr<display::DisplayObject>& content() const { return mContent; }
  // Whether the arrow points up (the callout is below its origin).
  [[nodiscard]] bool isBelowOrigin() const { return mBelow; }
  void setCloseOnTouchBeganOutside(bool v) { mCloseOutside = v; }
  void setCloseOnTouchBeganInside(bool v) { mCloseInside = v; }

  [[nodiscard]] std::string typeName() const override { return "Callout"; }

 protected:
  void initialize() override;
  void layout() override;

 private:
  void onStageTouch(display::Event& e);

  std::shared_ptr<display::DisplayObject> mContent;
  std::weak_ptr<display::DisplayObject> mOrigin;
  std::shared_ptr<display::Image> mBox;
  std::shared_ptr<display::Image> mArrow;
  std::weak_ptr<display::DisplayObject> mStage;
  display::ListenerId mStageListener = 0;
  display::ListenerId mOriginListener = 0;
  bool mBelow = true;
  bool mCloseOutside = true;
  bool mCloseInside = true;
};

}  // namespace uikit
