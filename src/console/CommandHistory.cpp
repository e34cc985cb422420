/*
 * Recalls entered lines through mIndex, which add() parks one past the newest line.
 */
#include "console/CommandHistory.h"

#include <algorithm>

namespace poker {

void CommandHistory::add(std::string line) {
  mLines.push_back(std::move(line));
  mIndex = static_cast<int>(mLines.size());
}

std::optional<std::string> CommandHistory::older() {
  const int size = static_cast<int>(mLines.size());
  if (size == 0) return std::nullopt;
  // With 3 lines mIndex starts at 3, so repeated calls give 2, 1, 0 and then stay at 0.
  mIndex = std::clamp(mIndex - 1, 0, size - 1);
  return mLines[static_cast<std::size_t>(mIndex)];
}

std::optional<std::string> CommandHistory::newer() {
  const int size = static_cast<int>(mLines.size());
  if (size == 0 || mIndex >= size) return std::nullopt;
  ++mIndex;
  return mIndex >= size ? std::string() : mLines[static_cast<std::size_t>(mIndex)];
}

}  // namespace poker
