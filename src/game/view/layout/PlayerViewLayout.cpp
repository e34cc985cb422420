/*
 * Turns a seat count into positions, scales and rotations around the table edge. recalcLayout()
 * looks up each seat's line, adds the seats to the layer in stacking order, counts the seats per
 * line and then places each by its index on that line. The counts must be complete first, since
 * they pick the spacing and scale.
 */
#include "game/view/layout/PlayerViewLayout.h"

#include <array>
#include <numbers>

#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "game/view/PlayerView.h"

namespace poker {

namespace {

constexpr double BOTTOM_X = 0.5;
constexpr double BOTTOM_Y = 0.76;
constexpr double SIDE_Y_SHIFT = 0.13;
constexpr double TOP_Y = 0.03;
constexpr double BASE_SCALE = 0.7;
// Indexed by the number of seats on the line, 1 to 3.
constexpr std::array<double, 3> SIDE_LINE_SCALE = {1.2, 0.8, 0.7};
constexpr std::array<double, 3> SIDE_SEAT_SCALE = {1, 0.8, 0.6};
constexpr std::array<double, 3> TOP_LINE_SCALE = {1.2, 1.2, 1.25};
constexpr std::array<double, 3> TOP_SEAT_SCALE = {1, 0.9, 0.78};

constexpr double degrees(double d) {
  return d * std::numbers::pi / 180;
}

}  // namespace

// mPlayers is a reference, so the caller's vector must outlive this object; seats added later are
// seen at the next recalcLayout().
PlayerViewLayout::PlayerViewLayout(GameScene& scene, const std::vector<std::shared_ptr<PlayerView>>& players)
    : mScene(scene), mPlayers(players) {}

double PlayerViewLayout::calcLinePos(double length, double lineScale, int num, int k) {
  return length * lineScale * k / (num + 1) + (length - length * lineScale) * 0.5;
}

// No line gets more than three seats here, which is the size of the scale tables.
std::vector<int> PlayerViewLayout::positionsFor(int playersNum) {
  constexpr int B = POSITION_BOTTOM, L = POSITION_LEFT, T = POSITION_TOP, R = POSITION_RIGHT;
  switch (playersNum) {
    case 2:
      return {B, T};
    case 3:
      return {B, L, T};
    case 4:
      return {B, L, T, R};
    case 5:
      return {B, L, T, T, R};
    case 6:
      return {B, L, L, T, R, R};
    case 7:
      return {B, L, L, T, T, R, R};
    case 8:
      return {B, L, L, T, T, T, R, R};
    default:
      return {};
  }
}

void PlayerViewLayout::recalcLayout() {
  auto& layer = *mScene.getGameLayer();
  const std::vector<int> positions = positionsFor(static_cast<int>(mPlayers.size()));
  if (positions.empty()) {
    for (const auto& p : mPlayers)
      layer.addChild(p);
    return;
  }
  // Side seats go lowest, then the top line, then the human: the top seats'
  // name panels lie over the side seats' cards and stay readable.
  for (const int line : {POSITION_LEFT, POSITION_RIGHT, POSITION_TOP, POSITION_BOTTOM}) {
    for (std::size_t i = 0; i < mPlayers.size(); ++i) {
      if (positions[i] == line) layer.addChild(mPlayers[i]);
    }
  }
  const double w = mScene.getGameArea().width, h = mScene.getGameArea().height;
  std::array<int, 4> lineCount{};
  for (int p : positions)
    ++lineCount[static_cast<std::size_t>(p)];
  std::array<int, 4> placed{};
  for (std::size_t i = 0; i < mPlayers.size(); ++i) {
    PlayerView& seat = *mPlayers[i];
    const int line = positions[i];
    const int num = lineCount[static_cast<std::size_t>(line)];
    const int index = ++placed[static_cast<std::size_t>(line)];
    // The seat itself is counted, so num is at least 1 and the subtraction can't wrap.
    const auto n = static_cast<std::size_t>(num - 1);
    double x = 0, y = 0, scale = 1, rotation = 0;
    switch (line) {
      case POSITION_BOTTOM:
        x = w * BOTTOM_X;
        y = h * BOTTOM_Y;
        break;
      case POSITION_LEFT:
        x = 0;
        // Counts backwards so the first left seat is the lower one. With two seats and height
        // 1000, index 1 uses k 2 and lands at about 503, index 2 at about 237; the right side runs
        // downwards instead.
        y = calcLinePos(h, SIDE_LINE_SCALE[n], num, num - index + 1) - SIDE_Y_SHIFT * h;
        scale = BASE_SCALE * SIDE_SEAT_SCALE[n];
        rotation = degrees(90);
        break;
      case POSITION_RIGHT:
        x = w;
        y = calcLinePos(h, SIDE_LINE_SCALE[n], num, index) - SIDE_Y_SHIFT * h;
        scale = BASE_SCALE * SIDE_SEAT_SCALE[n];
        rotation = degrees(-90);
        break;
      default:
        // Three seats on width 1000 land at 187.5, 500 and 812.5, each scaled to 0.7 x 0.78 =
        // 0.546.
        x = calcLinePos(w, TOP_LINE_SCALE[n], num, index);
        y = TOP_Y * h;
        scale = BASE_SCALE * TOP_SEAT_SCALE[n];
        rotation = degrees(180);
        break;
    }
    seat.setLinePosition(line);
    seat.setPosition(x, y);
    seat.setScale(scale);
    seat.setRotation(rotation);
  }
}

}  // namespace poker
