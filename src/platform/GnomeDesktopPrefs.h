#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DesktopPrefs.h"

namespace platform {

// Runs a program found on PATH with these arguments (no shell), its input and
// errors on /dev/null, and returns what it printed when it exited with status
// 0 within `seconds`; otherwise nothing (a program still running is killed).
[[nodiscard]] std::optional<std::string> runProgram(const std::vector<std::string>& argv, double seconds);

// GNOME's "enable-animations", read through the settings portal (gdbus, else
// dbus-send), else through gsettings: the first that answers with a boolean.
// Read once, on first use.
class GnomeDesktopPrefs final : public DesktopPrefs {
 public:
  using Runner = std::function<std::optional<std::string>(const std::vector<std::string>& argv)>;
  // How long one of the programs may take.
  static constexpr double PROGRAM_SECONDS = 1;

  GnomeDesktopPrefs();
  explicit GnomeDesktopPrefs(Runner run) : mRun(std::move(run)) {}

  [[nodiscard]] std::optional<bool> reduceMotion() const override;

  // The last "true" or "false" word of a program's output.
  [[nodiscard]] static std::optional<bool> lastBoolean(const std::string& output);

 private:
  Runner mRun;
  mutable std::once_flag mRead;
  mutable std::optional<bool> mReduce;
};

}  // namespace platform
