/*
 * Builds the shared execute, pass and cancel set under its own execute label and keeps the latest
 * game info, replaced whole by setGameInfo().
 */
#include "game/view/button/BettingButtonManager.h"

#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

BettingButtonManager::BettingButtonManager(GameScene& scene) : ButtonManager(scene, "出  す") {}

BettingButtonManager::~BettingButtonManager() = default;

void BettingButtonManager::setGameInfo(std::shared_ptr<RecvDataSubGameInfo> gameInfo) {
  mGameInfo = std::move(gameInfo);
}

}  // namespace poker
