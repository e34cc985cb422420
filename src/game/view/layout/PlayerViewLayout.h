#pragma once

#include <memory>
#include <vector>

namespace poker {

class GameScene;
class PlayerView;

// Places the seats around the table for two to eight seats: the human at the
// bottom, the others clockwise up the left edge, along the top and down the right.
class PlayerViewLayout {
 public:
  static constexpr int POSITION_BOTTOM = 0;
  static constexpr int POSITION_LEFT = 1;
  static constexpr int POSITION_TOP = 2;
  static constexpr int POSITION_RIGHT = 3;

  PlayerViewLayout(GameScene& scene, const std::vector<std::shared_ptr<PlayerView>>& players);

  void recalcLayout();
  // Where the k-th of num seats sits along a line of the given length.
  [[nodiscard]] static double calcLinePos(double length, double lineScale, int num, int k);
  // The line of each seat for a seat count, in table order; empty outside 2 to 8.
  [[nodiscard]] static std::vector<int> positionsFor(int playersNum);

 private:
  GameScene& mScene;
  const std::vector<std::shared_ptr<PlayerView>>& mPlayers;
};

}  // namespace poker
