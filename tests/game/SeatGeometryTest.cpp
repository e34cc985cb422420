#include "game/view/layout/SeatGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

namespace geo = poker::seat_geometry;

constexpr double W = 320, H = 440;

TEST(SeatGeometryTest, EverySeatCountPutsTheHumanAtTheBottomAndTheOthersClockwiseAroundTheTable) {
  for (int seats = 2; seats <= 8; ++seats) {
    SCOPED_TRACE(seats);
    const auto places = geo::seatPlaces(seats, W, H);
    ASSERT_EQ(places.size(), static_cast<std::size_t>(seats));
    EXPECT_EQ(places[0].line, geo::BOTTOM);
    EXPECT_DOUBLE_EQ(places[0].x, W / 2);
    EXPECT_DOUBLE_EQ(places[0].rotation, 0);
    // Up the left edge, then left to right along the top, then down the right edge.
    for (std::size_t i = 1; i < places.size(); ++i) {
      const auto& a = places[i - 1];
      const auto& b = places[i];
      EXPECT_LE(a.line == geo::BOTTOM ? 0 : a.line, b.line) << "seat " << i;
      if (a.line != b.line) continue;
      // Along its line a seat comes after the one before it.
      const double along = b.line == geo::LEFT ? a.y - b.y : b.line == geo::TOP ? b.x - a.x : b.y - a.y;
      EXPECT_GT(along, 0) << "seat " << i;
    }
    for (const auto& p : places) {
      EXPECT_GE(p.x, 0);
      EXPECT_LE(p.x, W);
      const double facing = p.line == geo::LEFT ? 90 : p.line == geo::TOP ? 180 : p.line == geo::RIGHT ? -90 : 0;
      EXPECT_NEAR(p.rotation, facing * std::numbers::pi / 180, 1e-12);
    }
  }
  EXPECT_TRUE(geo::seatPlaces(1, W, H).empty());
  EXPECT_TRUE(geo::seatPlaces(9, W, H).empty());
}

TEST(SeatGeometryTest, TheFanIsSymmetricAndTheHumansIsSpreadWider) {
  const auto other = geo::fan(5, 0.7, false, 30);
  const auto human = geo::fan(5, 0.7, true, 30);
  ASSERT_EQ(other.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(other[i].x, -other[4 - i].x, 1e-9);
    EXPECT_NEAR(other[i].y, other[4 - i].y, 1e-9);
    EXPECT_NEAR(other[i].rotation, -other[4 - i].rotation, 1e-9);
    EXPECT_DOUBLE_EQ(other[i].raisedY, other[i].y - 30);
  }
  EXPECT_NEAR(other[2].x, 0, 1e-9) << "the middle card stands upright";
  EXPECT_NEAR(other[2].rotation, 0, 1e-9);
  EXPECT_GT(other[1].x, other[0].x);
  EXPECT_GT(human[4].x - human[0].x, other[4].x - other[0].x);
  EXPECT_TRUE(geo::fan(0, 1, true, 30).empty());
}

TEST(SeatGeometryTest, PanelOffsetsAndLabelPoints) {
  struct Case {
    int seats;
    geo::Line line;
    bool human;
    display::Point offset;
  };
  // A right seat mirrors its panel; a top seat of fewer than seven mirrors it too.
  const std::vector<Case> cases = {
      {4, geo::BOTTOM, true, {-18 * 4.5 * 1.5, -90 * 0.8 * 0.8}},
      {4, geo::LEFT, false, {-18 * 4.5, -90 * 0.8}},
      {4, geo::RIGHT, false, {18 * 4.5, -90 * 0.8 * 1.15}},
      {4, geo::TOP, false, {18 * 6.0, -90 * 0.8}},
      {8, geo::TOP, false, {-18 * 3.5, -90 * 0.85}},
  };
  for (const auto& c : cases) {
    const display::Point p = geo::panelOffset(c.seats, c.line, c.human);
    EXPECT_NEAR(p.x, c.offset.x, 1e-9) << c.seats << " seats, line " << c.line;
    EXPECT_NEAR(p.y, c.offset.y, 1e-9) << c.seats << " seats, line " << c.line;
  }
  // The bet label above the action label, the fold mark nearest the cards; hand names where actions were.
  for (const bool human : {false, true}) {
    EXPECT_LT(geo::labelPoint(geo::Label::BET, human).y, geo::labelPoint(geo::Label::ACTION, human).y);
    EXPECT_LT(geo::labelPoint(geo::Label::ACTION, human).y, geo::labelPoint(geo::Label::FOLD, human).y);
    EXPECT_EQ(geo::labelPoint(geo::Label::HAND, human).y, geo::labelPoint(geo::Label::ACTION, human).y);
  }
}

TEST(SeatGeometryTest, TopPanelsMoveInFromTheSidesAndASidePanelTheyRunIntoIsMirrored) {
  const std::vector<geo::Panel> panels = {
      {geo::BOTTOM, {100, 300, 120, 20}}, {geo::LEFT, {0, 60, 80, 20}},  // under the moved top-left panel
      {geo::TOP, {-10, 50, 90, 20}},                                     // off the left side
      {geo::TOP, {140, 10, 40, 20}},                                     // inside
      {geo::TOP, {260, 10, 80, 20}},                                     // off the right side
      {geo::RIGHT, {240, 200, 80, 20}},                                  // clear of every top panel
  };
  const auto moves = geo::keepPanelsApart(panels, W);
  ASSERT_EQ(moves.size(), panels.size());
  EXPECT_DOUBLE_EQ(moves[2].shift, geo::EDGE_GAP + 10);
  EXPECT_DOUBLE_EQ(moves[3].shift, 0);
  EXPECT_DOUBLE_EQ(moves[4].shift, W - geo::EDGE_GAP - 340);
  EXPECT_TRUE(moves[1].mirror);
  EXPECT_FALSE(moves[5].mirror);
  EXPECT_DOUBLE_EQ(moves[0].shift, 0) << "only top panels move along the top";
  EXPECT_FALSE(moves[0].mirror);
  // Checked against the moved top panel: one the unmoved panel would have touched stays.
  const auto apart = geo::keepPanelsApart({{geo::TOP, {300, 10, 30, 20}}, {geo::RIGHT, {319, 25, 40, 20}}}, W);
  EXPECT_FALSE(apart[1].mirror);
}

}  // namespace

namespace {

// One movable label of 20 x 10 at (100, 100) sliding along x, among fixed
// boxes, on an area 200 x 200: where it goes and whether it is clear.
TEST(SeatGeometryTest, LabelPlacerTakesTheLeastMoveAlongTheAxisThatClearsTheOthers) {
  using display::Rectangle;
  const Rectangle area{0, 0, 200, 200};
  const Rectangle label{100, 100, 20, 10};
  const double gap = geo::LABEL_GAP;
  struct Case {
    const char* what;
    std::vector<geo::LabelBox> others;
    display::Point by;
    bool clear, clearOfAll;
  };
  const Case cases[] = {
      {"clear where it is", {{{130, 100, 10, 10}, {0, 0}, true}}, {0, 0}, true, true},
      {"a text over its right end: to the left", {{{115, 95, 30, 10}, {0, 0}, true}}, {-5 - gap, 0}, true, true},
      {"a text over its left end: to the right", {{{90, 105, 15, 10}, {0, 0}, true}}, {5 + gap, 0}, true, true},
      {"the nearer way is off the area", {{{5, 100, 120, 10}, {0, 0}, true}}, {25 + gap, 0}, true, true},
      {"a rank index is kept clear when it can be",
       {{{110, 100, 10, 10}, {0, 0}, true, true}},
       {-10 - gap, 0},
       true,
       true},
      {"an index it cannot leave is covered, a text is not",
       {{{0, 100, 200, 10}, {0, 0}, true, true}, {{115, 100, 10, 10}, {0, 0}, true}},
       {-5 - gap, 0},
       true,
       false},
      {"nothing clears: it stays", {{{0, 95, 200, 20}, {0, 0}, true}}, {0, 0}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<geo::LabelBox> boxes = c.others;
    boxes.push_back({label, {1, 0}});
    const auto moves = geo::placeLabels(boxes, area);
    ASSERT_EQ(moves.size(), boxes.size());
    EXPECT_NEAR(moves.back().by.x, c.by.x, 1e-9);
    EXPECT_NEAR(moves.back().by.y, c.by.y, 1e-9);
    EXPECT_EQ(moves.back().clear, c.clear);
    EXPECT_EQ(moves.back().clearOfAll, c.clearOfAll);
    for (std::size_t i = 0; i + 1 < moves.size(); ++i)
      EXPECT_EQ(moves[i].by.x, 0) << "a fixed box stays";
  }
}

TEST(SeatGeometryTest, LabelPlacerPlacesInOrderKeepsTheReachAndFallsBackToTheOtherAxis) {
  using display::Rectangle;
  const Rectangle area{0, 0, 200, 200};
  // Two labels at the same place: the second makes way for the first.
  auto moves = geo::placeLabels({{{50, 50, 20, 10}, {0, 1}}, {{50, 50, 20, 10}, {0, 1}}}, area);
  EXPECT_EQ(moves[0].by.y, 0);
  EXPECT_NEAR(std::abs(moves[1].by.y), 10 + geo::LABEL_GAP, 1e-9);
  // The whole row is taken along x: it goes along its fallback axis instead.
  geo::LabelBox row{{0, 48, 200, 20}, {0, 0}, true};
  geo::LabelBox label{{50, 50, 20, 10}, {1, 0}};
  label.fallbackAxis = {0, 1};
  moves = geo::placeLabels({row, label}, area);
  EXPECT_EQ(moves[1].by.x, 0);
  EXPECT_NEAR(moves[1].by.y, -(12 + geo::LABEL_GAP), 1e-9) << "up, the nearer way";
  EXPECT_TRUE(moves[1].clear);
  // An index is cleared by going farther when a text does not stand there;
  // with no room on the area it stays covered, a text never.
  geo::LabelBox wide{{50, 50, 20, 10}, {1, 0}};
  moves = geo::placeLabels({{{40, 50, 40, 10}, {0, 0}, true, true}, {{15, 50, 90, 10}, {0, 0}, true}, wide}, area);
  EXPECT_NEAR(moves[2].by.x, 105 + geo::LABEL_GAP - 50, 1e-9) << "past the text, to the right";
  EXPECT_TRUE(moves[2].clearOfAll);
  moves = geo::placeLabels({{{0, 50, 200, 10}, {0, 0}, true, true}, {{40, 50, 20, 10}, {0, 0}, true}, wide}, area);
  EXPECT_NEAR(moves[2].by.x, 60 + geo::LABEL_GAP - 50, 1e-9);
  EXPECT_TRUE(moves[2].clear);
  EXPECT_FALSE(moves[2].clearOfAll);
}

TEST(SeatGeometryTest, LabelPlacerShrinksALabelWithNoRoomDownToItsFloor) {
  // A 20-wide label between two indices spanning the area's height: room only
  // between them, along either axis.
  struct Case {
    const char* what;
    double gapRight;
    double minScale;
    double scale;
    bool clearOfAll;
  };
  const Case cases[] = {
      {"room at its size", 70, 0.7, 1, true},
      {"19.5 free: 0.95 fits", 66.5, 0.7, 0.95, true},
      {"it may not shrink", 66.5, 1, 1, false},
      {"room only below the floor", 57, 0.7, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    geo::LabelBox label{{50, 50, 20, 10}, {1, 0}};
    label.fallbackAxis = {0, 1};
    label.minScale = c.minScale;
    const auto moves = geo::placeLabels(
        {{{0, 0, 45, 200}, {0, 0}, true, true}, {{c.gapRight, 0, 200 - c.gapRight, 200}, {0, 0}, true, true}, label},
        {0, 0, 200, 200});
    EXPECT_NEAR(moves[2].scale, c.scale, 1e-9);
    EXPECT_EQ(moves[2].clearOfAll, c.clearOfAll);
    EXPECT_TRUE(moves[2].clear);
    if (!c.clearOfAll) continue;
    const double width = 20 * c.scale, left = 60 - width / 2 + moves[2].by.x;
    EXPECT_GE(left, 45 + geo::LABEL_GAP);
    EXPECT_LE(left + width, c.gapRight - geo::LABEL_GAP);
  }
}

TEST(SeatGeometryTest, LabelPlacerKeepsALabelNearerItsOwnSeatThanAnyOther) {
  // A label below its seat at (50, 20) slides down out of a text across the
  // area; a rival seat at (50, 120) puts the halfway line at y 70.
  struct Case {
    const char* what;
    double textBottom;
    bool rival;
    double byY;
    bool clear;
  };
  const Case cases[] = {
      {"clear well on its side", 30, true, 16, true},
      {"clear just short of halfway", 62, true, 48, true},
      {"clear only past halfway: it stays", 66, true, 0, false},
      {"with no rival it goes as far as it must", 66, false, 52, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    geo::LabelBox label{{40, 15, 20, 10}, {0, 1}};
    label.owner = {50, 20};
    if (c.rival) label.rivals = {{50, 120}};
    const auto moves = geo::placeLabels({{{0, 0, 200, c.textBottom}, {0, 0}, true}, label}, {0, 0, 200, 200});
    EXPECT_NEAR(moves[1].by.x, 0, 1e-9);
    EXPECT_NEAR(moves[1].by.y, c.byY, 1e-9);
    EXPECT_EQ(moves[1].clear, c.clear);
  }
}

TEST(SeatGeometryTest, LabelPlacerTurnsACornerWhereNeitherLineIsFree) {
  // Its row is full and below it a text reaches to x 120: the free place is
  // down and to the right of it.
  geo::LabelBox label{{40, 15, 20, 10}, {0, 1}};
  label.fallbackAxis = {1, 0};
  const auto moves =
      geo::placeLabels({{{0, 0, 200, 40}, {0, 0}, true}, {{0, 50, 120, 150}, {0, 0}, true}, label}, {0, 0, 200, 200});
  EXPECT_NEAR(moves[2].by.x, 80 + geo::LABEL_GAP, 1e-9);
  EXPECT_NEAR(moves[2].by.y, 25 + geo::LABEL_GAP, 1e-9);
  EXPECT_TRUE(moves[2].clearOfAll);
}

}  // namespace
