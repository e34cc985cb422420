#pragma once

#include <string>

namespace display {

// Writes the message to stderr the first time `key` is reported, so a missing
// texture or font asked for every frame is reported once.
void reportOnce(const std::string& key, const std::string& message);
// Forgets what was reported (tests).
void resetReports();
// How many distinct problems were reported so far.
[[nodiscard]] std::size_t reportCount();

}  // namespace display
