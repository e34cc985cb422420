#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Quad.h"
#include "uikit/Control.h"
#include "uikit/Header.h"

namespace uikit {

// Distances of a child's edges to the content area's edges, in design units.
// A child with both left and right (or top and bottom) set is stretched;
// with one of them it is placed against that edge; with none it keeps its
// position, taken from the content area's origin.
struct Anchors {
  std::optional<double> top, right, bottom, left;
  static Anchors fill() { return {0.0, 0.0, 0.0, 0.0}; }
};

// A screen with a header bar on top and a content area below it whose
// children are laid out by anchors. Subclasses build their content in
// initialize() (the first time the screen reaches the stage: the navigator
// shows it).
class PanelScreen : public Control {
 public:
  explicit PanelScreen(std::shared_ptr<const Theme> theme = nullptr);

  [[nodiscard]] const std::shared_ptr<Header>& header() const { return mHeader; }
  void setTitle(std::string title) { mHeader->setTitle(std::move(title)); }
  // Adds a child to the content area, laid out by its anchors.
  void addContent(std::shared_ptr<display::DisplayObject> child, Anchors anchors = {});
  void removeContent(display::DisplayObject* child);
  // The content area in the screen's own space (below the header).
  [[nodiscard]] display::Rectangle contentBounds();
  // The container of the content (its origin is the content area's origin).
  [[nodiscard]] const std::shared_ptr<display::Sprite>& content() const { return mContent; }

  [[nodiscard]] std::string typeName() const override { return "PanelScreen"; }

 protected:
  // Subclasses that override call PanelScreen::layout().
  void layout() override;

 private:
  struct Anchored {
    std::weak_ptr<display::DisplayObject> child;
    Anchors anchors;
  };
  std::shared_ptr<display::Quad> mGround;
  std::shared_ptr<Header> mHeader;
  std::shared_ptr<display::Sprite> mContent;
  std::vector<Anchored> mAnchored;
};

}  // namespace uikit
