#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

// One moment of a recorded round as the replayer shows it.
struct ReplayStep {
  // The step in words, in the current language ("Taro raises 200").
  std::string line;
  // The seat that acted; -1 for the deal.
  std::int32_t seat = -1;
  std::int64_t pot = 0;
  std::vector<std::int64_t> money;
  std::vector<bool> folded;
  // The cards known at this step, by seat: empty for cards nobody has seen.
  std::vector<std::vector<std::string>> cards;
};

// Plays a recorded round again from its seats' start money by the betting
// rules alone (what a call or raise pays follows from the bets before it),
// so its end money can be compared with what the round recorded.
class HandReplay {
 public:
  // The deal, every action, the showdown hands and the payouts; a round
  // that is not of the recorded shape gives the steps read up to the fault.
  [[nodiscard]] static std::vector<ReplayStep> steps(const nlohmann::json& round);
  // Every seat's money after the last step; empty for a round without seats.
  [[nodiscard]] static std::vector<std::int64_t> endMoney(const nlohmann::json& round);
};

}  // namespace poker
