#pragma once

#include <optional>
#include <string>
#include <vector>

namespace poker {

// The lines entered on the console, walked with Up (older) and Down (newer).
class CommandHistory {
 public:
  // Adds a line and puts the walk past the newest.
  void add(std::string line);
  // The line one older than the last recalled (the oldest stays); none when empty.
  std::optional<std::string> older();
  // The line one newer; past the newest an empty line; none when there is
  // nothing newer to go to.
  std::optional<std::string> newer();
  [[nodiscard]] const std::vector<std::string>& lines() const { return mLines; }

 private:
  std::vector<std::string> mLines;
  int mIndex = -1;
};

}  // namespace poker
