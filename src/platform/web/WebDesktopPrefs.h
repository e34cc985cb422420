#pragma once

#include "platform/core/DesktopPrefs.h"

namespace platform {

// The browser's "prefers-reduced-motion" (which a phone's own setting sets).
class WebDesktopPrefs final : public DesktopPrefs {
 public:
  [[nodiscard]] std::optional<bool> reduceMotion() const override;
};

}  // namespace platform
