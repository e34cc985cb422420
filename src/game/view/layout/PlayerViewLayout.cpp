#include "game/view/layout/PlayerViewLayout.h"

#include "game/view/PlayerView.h"
#include "game/view/TableStage.h"
#include "game/view/layout/SeatGeometry.h"

namespace poker {

PlayerViewLayout::PlayerViewLayout(const TableStage& stage, const std::vector<std::shared_ptr<PlayerView>>& players)
    : mStage(stage), mPlayers(players) {}

void PlayerViewLayout::recalcLayout() {
  auto& layer = *mStage.layer;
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
  const auto places =
      seat_geometry::seatPlaces(static_cast<int>(mPlayers.size()), mStage.gameArea().width, mStage.gameArea().height);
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
