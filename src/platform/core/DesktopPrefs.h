#pragma once

#include <memory>
#include <optional>

namespace platform {

// The desktop's own preferences that the app follows by default.
class DesktopPrefs {
 public:
  virtual ~DesktopPrefs() = default;
  // Whether the desktop asks programs for less animation; nothing when it
  // offers no such preference.
  [[nodiscard]] virtual std::optional<bool> reduceMotion() const = 0;

  // Until the app installs the desktop's reader: no preference (headless runs, tests).
  static DesktopPrefs& current();
  static void install(std::shared_ptr<DesktopPrefs> prefs);
};

class NoDesktopPrefs final : public DesktopPrefs {
 public:
  [[nodiscard]] std::optional<bool> reduceMotion() const override { return std::nullopt; }
};

}  // namespace platform
