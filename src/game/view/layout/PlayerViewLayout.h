#pragma once

#include <memory>
#include <vector>

namespace poker {

struct TableStage;
class PlayerView;

// Puts the seats where the seat geometry places them for two to eight seats,
// stacked so that the top seats' name panels lie over the side seats' cards.
class PlayerViewLayout {
 public:
  PlayerViewLayout(const TableStage& stage, const std::vector<std::shared_ptr<PlayerView>>& players);

  void recalcLayout();

 private:
  const TableStage& mStage;
  const std::vector<std::shared_ptr<PlayerView>>& mPlayers;
};

}  // namespace poker
