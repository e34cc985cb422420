#pragma once

#include <string>
#include <vector>

namespace poker {

// What the score screen shows: its groups and rows in order, and how a
// stored statistic is written.
class ScoreRows {
 public:
  static constexpr const char* GAME_CENTER_LABEL = "Game Center";

  enum class Kind { VALUE, PAIR, GAME_CENTER, RESET };

  struct Row {
    // Message id, except the Game Center row's fixed label.
    std::string label;
    Kind kind = Kind::VALUE;
    // One key for a value, the human's and everyone's for a pair.
    std::vector<std::string> keys;
    // Message id of the unit; empty for none.
    std::string unit;
  };
  struct Group {
    // Message id of the header; empty for none.
    std::string header;
    std::vector<Row> rows;
  };

  // The groups in order; the Game Center row is the first group's second row
  // only when `gameCenter`. The common rows are not part of it.
  [[nodiscard]] static std::vector<Group> groups(bool gameCenter);

  // The stored value truncated to a 32-bit integer; win rates are then
  // divided by 100 in shortest decimal form (3333 gives 33.33, 500 gives 5).
  [[nodiscard]] static std::string format(const std::string& key, double stored);
  [[nodiscard]] static bool isRate(const std::string& key);
};

}  // namespace poker
