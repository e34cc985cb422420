#pragma once

namespace poker {

// The table aids switched on in the Extra store, read by the director once
// per settings change and handed to the views and steps that show them.
struct TableAids {
  bool amounts = false;
  bool handName = false;
  bool draws = false;
  bool showdown = false;
  bool confirmFold = false;
  bool sort = false;

  [[nodiscard]] bool operator==(const TableAids&) const = default;
};

}  // namespace poker
