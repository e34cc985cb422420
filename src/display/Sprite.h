#pragma once

#include "display/DisplayObjectContainer.h"

namespace display {

// The ordinary container that scenes and views are built of.
class Sprite : public DisplayObjectContainer {};

}  // namespace display
