#pragma once

#include <memory>

#include "display/DisplayObjectContainer.h"

namespace uikit {

// Where the kit shows things above everything (callouts, alerts, drop-down
// lists): the given container, or the topmost container below the stage
// that holds `from` (the app's root, which screen fitting may move and
// scale), or the stage itself.
std::shared_ptr<display::DisplayObjectContainer> overlayParent(
    display::DisplayObject& from, const std::weak_ptr<display::DisplayObjectContainer>& given = {});

}  // namespace uikit
