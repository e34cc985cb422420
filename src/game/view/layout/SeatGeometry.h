#pragma once

#include <limits>
#include <vector>

#include "display/Point.h"
#include "display/Rectangle.h"

namespace poker {

// Where things sit around the table, as plain numbers: the seats on their
// lines, the fan of a seat's cards, the name panel's offset from its seat,
// the label points and the moves that keep name panels apart. Nothing here
// touches a display object.
namespace seat_geometry {

// The line of the table a seat sits on.
enum Line { BOTTOM = 0, LEFT = 1, TOP = 2, RIGHT = 3 };

struct SeatPlace {
  Line line = BOTTOM;
  double x = 0, y = 0, scale = 1;
  // Radians: the seat faces the table's centre.
  double rotation = 0;
};

// Where the k-th (1-based) of num seats sits along a line of the given length.
[[nodiscard]] double linePos(double length, double lineScale, int num, int k);
// The line of each seat for a seat count, in table order; empty outside 2 to 8.
[[nodiscard]] std::vector<Line> linesFor(int seats);
// Every seat's place on a game area of width x height, in table order (the human first); empty outside 2 to 8.
[[nodiscard]] std::vector<SeatPlace> seatPlaces(int seats, double width, double height);

struct FanCard {
  // The card's resting point and turn in the seat's coordinates.
  double x = 0, y = 0, rotation = 0;
  // Where it rests while raised for an exchange.
  double raisedX = 0, raisedY = 0;
};

// The fan of `cards` cards around a seat of horizontal scale `seatScale`;
// the human's fan is spread wider; `raise` is how far a selected card rises.
[[nodiscard]] std::vector<FanCard> fan(int cards, double seatScale, bool human, double raise);

// The name panel's centre relative to its seat (seat coordinates) for the seat count.
[[nodiscard]] display::Point panelOffset(int seats, Line line, bool human);

// OWN_HAND: the human's hand name above the fan while the round is played.
enum class Label { BET, ACTION, HAND, FOLD, OWN_HAND };
// The point of a seat label in the seat's coordinates.
[[nodiscard]] display::Point labelPoint(Label label, bool human);

// One shown name panel, its bounds in the game layer.
struct Panel {
  Line line = BOTTOM;
  display::Rectangle bounds;
};
struct PanelMove {
  // Along the layer's x axis.
  double shift = 0;
  // To the other end of its seat's row of cards.
  bool mirror = false;
};
// Room kept between a name panel and the screen's side.
constexpr double EDGE_GAP = 2;
// A top panel that would run off a side of a layer `width` wide moves in along
// the top; then a side panel that a top panel runs into is mirrored.
[[nodiscard]] std::vector<PanelMove> keepPanelsApart(const std::vector<Panel>& panels, double width);

// One rectangle for the label placer, in one coordinate space for all.
struct LabelBox {
  // Where it is drawn at its own place.
  display::Rectangle bounds;
  // The direction it may slide along (either way); a zero axis keeps it where it is.
  display::Point axis{0, 0};
  // Only in the way of others (a name panel, the header, a button that stays).
  bool fixed = false;
  // In the way only if it can be avoided: a card's rank index, which a label
  // may still cover when nothing else clears.
  bool soft = false;
  // Tried when nothing along `axis` clears the texts.
  display::Point fallbackAxis{0, 0};
  // How small it may be drawn where it fits nowhere at its full size; below
  // SHRINK_FIRST only where it fits nowhere at that size either.
  double minScale = 1;
  // How far it may move along either axis.
  double reach = std::numeric_limits<double>::infinity();
  // Room kept between it and any box that is not soft, beyond LABEL_GAP (the larger of the two boxes' margins).
  double margin = 0;
  // A label names no seat, so it is read as the nearest seat's: its centre
  // stays nearer `owner` than every one of `rivals` (no rivals, no such bound).
  display::Point owner{0, 0};
  std::vector<display::Point> rivals{};
};
// Room kept between placed texts.
constexpr double LABEL_GAP = 1;
// Steps a box shrinks by towards its `minScale`.
constexpr double LABEL_SCALE_STEP = 0.05;
// The size a box shrinks to, moving straight and then turning a corner,
// before it shrinks further.
constexpr double SHRINK_FIRST = 0.7;
// How far each box moves (nothing for fixed ones). In list order each movable
// box takes the least move along its axis or its fallback axis that clears
// every fixed box and every box placed before it, stays within its reach and
// keeps it inside `area` and nearer its owner than its rivals; failing that,
// the same at each smaller scale down to SHRINK_FIRST (or its `minScale`);
// failing that, the least such move that turns one corner (first along one
// axis, then the other) at those scales; failing that, the same two down to
// its `minScale`; failing all, the same clearing all but the soft ones;
// failing that it stays at its place and size, moved only as far as the area
// and its owner need.
struct LabelMove {
  display::Point by;
  // About the centre of its bounds.
  double scale = 1;
  // False when it still lies on a text that is not soft.
  bool clear = true;
  // False when it still lies on anything.
  bool clearOfAll = true;
};
[[nodiscard]] std::vector<LabelMove> placeLabels(const std::vector<LabelBox>& boxes, const display::Rectangle& area);

}  // namespace seat_geometry

}  // namespace poker
