#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "display/DisplayObject.h"

namespace display {

// Holds children, drawn in order (later ones above earlier ones).
class DisplayObjectContainer : public DisplayObject {
 public:
  using Ptr = std::shared_ptr<DisplayObject>;

  ~DisplayObjectContainer() override;

  // Adding a child that has a parent moves it here. Returns the child.
  Ptr addChild(Ptr child);
  Ptr addChildAt(Ptr child, std::size_t index);
  // Returns the removed child (kept alive for the caller), or nullptr.
  Ptr removeChild(DisplayObject* child);
  Ptr removeChildAt(std::size_t index);
  void removeChildren();
  [[nodiscard]] Ptr getChildAt(std::size_t index) const;
  [[nodiscard]] Ptr getChildByName(const std::string& name) const;
  // -1 when `child` is not a direct child.
  [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObject* child, std::size_t index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  // True for this object and every descendant.
  [[nodiscard]] bool contains(const DisplayObject* object) const;
  [[nodiscard]] std::size_t numChildren() const { return mChildren.size(); }
  [[nodiscard]] const std::vector<Ptr>& children() const { return mChildren; }

  // A touch group is hit as one object: touches on children report it.
  [[nodiscard]] bool touchGroup() const { return mTouchGroup; }
  void setTouchGroup(bool v) { mTouchGroup = v; }

  // Children are drawn and hit only inside this rectangle of the container's
  // own space (scrolling lists). Under rotation the clip is the rectangle's
  // axis-aligned bounding box on screen.
  [[nodiscard]] const std::optional<Rectangle>& clipRect() const { return mClipRect; }
  void setClipRect(std::optional<Rectangle> rect);

  // The union of the children's bounds (cut to the clip rectangle); an empty
  // container is a point at its origin.
  [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
  [[nodiscard]] DisplayObject* hitTest(Point local) override;
  void dispose() override;
  [[nodiscard]] std::string typeName() const override { return "Sprite"; }
  void render(Painter& painter, const RenderState& state) override;

 private:
  void detach(DisplayObject* child);
  std::vector<Ptr> mChildren;
  bool mTouchGroup = false;
  std::optional<Rectangle> mClipRect;
};

}  // namespace display
