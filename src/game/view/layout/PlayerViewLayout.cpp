#include "game/view/layout/PlayerViewLayout.h"

#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "game/table/SeatGeometry.h"
#include "game/view/PlayerView.h"

namespace poker {

PlayerViewLayout::PlayerViewLayout(GameScene& scene, const std::vector<std::shared_ptr<PlayerView>>& players)
    : mScene(scene), mPlayers(players) {}

void PlayerViewLayout::recalcLayout() {
  auto& layer = *mScene.getGameLayer();
  const std::vector<seat_geometry::Line> positions = seat_geometry::linesFor(static_cast<int>(mPlayers.size()));
  if (positions.empty()) {
    for (const auto& p : mPlayers)
      layer.addChild(p);
    return;
  }
  // Side seats go lowest, then the top line, then the human: the top seats'
  // name panels lie over the side seats' cards and stay readable.
  for (const auto line : {seat_geometry::LEFT, seat_geometry::RIGHT, seat_geometry::TOP, seat_geometry::BOTTOM}) {
    for (std::size_t i = 0; i < mPlayers.size(); ++i) {
      if (positions[i] == line) layer.addChild(mPlayers[i]);
    }
  }
  const auto places = seat_geometry::seatPlaces(static_cast<int>(mPlayers.size()), mScene.getGameArea().width,
                                                mScene.getGameArea().height);
  for (std::size_t i = 0; i < mPlayers.size() && i < places.size(); ++i) {
    PlayerView& seat = *mPlayers[i];
    const seat_geometry::SeatPlace& place = places[i];
    seat.setLinePosition(place.line);
    seat.setPosition(place.x, place.y);
    seat.setScale(place.scale);
    seat.setRotation(place.rotation);
  }
}

}  // namespace poker
