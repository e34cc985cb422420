/*
 * Guards the calls to platform::GameCenter: signing in needs only support, while scores and the
 * leaderboard also need a signed-in player. The check is made anew on each call, and a score
 * reported too early is not kept for later.
 */
#include "common/GameCenterService.h"

#include "platform/core/GameCenter.h"

namespace poker {

void GameCenterService::gameCenterAuthenticateLocalPlayer() {
  auto& gameCenter = platform::GameCenter::current();
  if (gameCenter.isSupported()) gameCenter.authenticateLocalPlayer();
}

bool GameCenterService::gameCenterIsAvailable() {
  const auto& gameCenter = platform::GameCenter::current();
  return gameCenter.isSupported() && gameCenter.isAuthenticated();
}

void GameCenterService::gameCenterReportScore(const std::string& id, std::int64_t value) {
  if (gameCenterIsAvailable()) platform::GameCenter::current().reportScore(id, value);
}

void GameCenterService::gameCenterShowLeaderboard(const std::string& key) {
  if (gameCenterIsAvailable()) platform::GameCenter::current().showStandardLeaderboard(key);
}

}  // namespace poker
