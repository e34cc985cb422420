#pragma once

#include <cstdint>
#include <string>

namespace poker {

// The leaderboard calls of the app over platform::GameCenter. Without Game
// Center (Android, desktop), or before the player has signed in, every call
// is dropped without notice.
class GameCenterService {
 public:
  static constexpr const char* BEST_GAME_SCORE_LEADERBOARD = "com.tarnwick.leaderboard.best_game_score";

  // Asks Game Center to sign the local player in, when the device has it.
  static void gameCenterAuthenticateLocalPlayer();
  // Supported and signed in.
  [[nodiscard]] static bool gameCenterIsAvailable();
  static void gameCenterReportScore(const std::string& id, std::int64_t value);
  static void gameCenterShowLeaderboard(const std::string& key);
};

}  // namespace poker
