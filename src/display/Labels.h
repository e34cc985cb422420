#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "display/Filter.h"
#include "display/FontRegistry.h"
#include "display/TextField.h"

namespace display {

// The outline drawn around labels by default: a black glow, alpha 1,
// blur 2 x 2, strength 128.
[[nodiscard]] const std::shared_ptr<GlowFilter>& sharedOutline();

// A bold label that sizes itself to its text. With isOutline the given
// filter, or the shared outline when none is given, is drawn around it.
[[nodiscard]] std::shared_ptr<TextField> createTextField(double size = 25, std::uint32_t color = 0xFFFFFF,
                                                         const std::string& font = FontRegistry::BOLD,
                                                         bool isOutline = true,
                                                         std::shared_ptr<Filter> filter = nullptr);

}  // namespace display
