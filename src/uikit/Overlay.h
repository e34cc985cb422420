#pragma once

#include <memory>

#include "display/DisplayObjectContainer.h"
#include "display/Filter.h"

namespace uikit {

// Where the kit shows things above everything (callouts, alerts, drop-down
// lists): the given container, or the topmost ancestor of `from` below the
// stage (the app's root, which screen fitting may move and scale), or the
// stage when `from` sits on it directly; nullptr when `from` has no parent.
std::shared_ptr<display::DisplayObjectContainer> overlayParent(
    display::DisplayObject& from, const std::weak_ptr<display::DisplayObjectContainer>& given = {});

}  // namespace uikit

namespace uikit {

// The stage's whole area in the space of `container` (where an overlay may
// lie), or a rectangle at the origin of 320 x 480 when it is not on a stage.
display::Rectangle overlayArea(display::DisplayObjectContainer& container);

}  // namespace uikit

namespace uikit {

// The soft shadow under things shown above the screen (callouts, drop-down lists).
const std::shared_ptr<display::DropShadowFilter>& popupShadow();

}  // namespace uikit
