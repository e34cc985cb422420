#pragma once

#include <memory>

#include "game/view/button/ButtonManager.h"

namespace poker {

struct RecvDataSubGameInfo;

// The human's betting buttons: fold, check or call, bet or raise.
class BettingButtonManager : public ButtonManager {
 public:
  explicit BettingButtonManager(GameScene& scene);
  ~BettingButtonManager() override;

  // The game-info of the reply that opened the human's betting turn.
  void setGameInfo(std::shared_ptr<RecvDataSubGameInfo> gameInfo);

 protected:
  std::shared_ptr<RecvDataSubGameInfo> mGameInfo;
};

}  // namespace poker
