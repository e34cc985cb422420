#pragma once

#include <filesystem>

#include "platform/ShareDir.h"

// The generated data folder, found as the app finds it.
inline std::filesystem::path shareDir() {
  return platform::shareDir();
}
