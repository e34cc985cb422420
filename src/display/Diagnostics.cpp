/*
 * Remembers reported keys in one process-wide set; a key already in it prints nothing, even when
 * the message differs.
 */
#include "display/Diagnostics.h"

#include <iostream>
#include <set>

namespace display {

namespace {
std::set<std::string>& reported() {
  static std::set<std::string> keys;
  return keys;
}
}  // namespace

void reportOnce(const std::string& key, const std::string& message) {
  if (reported().insert(key).second) std::cerr << "display: " << message << '\n';
}

void resetReports() {
  reported().clear();
}
std::size_t reportCount() {
  return reported().size();
}

}  // namespace display
