#pragma once

#include <iosfwd>

namespace poker {

// poker-cli --history: the recorded rounds of the current record store,
// oldest first, one action a line, or as one JSON object.
class HistoryReport {
 public:
  // Returns the exit code (0).
  static int run(bool json, std::ostream& out);
};

}  // namespace poker
