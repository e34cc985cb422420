#include "game/view/layout/SeatGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace poker::seat_geometry {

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

// The fan: cards on an arc of an ellipse below the seat's origin.
constexpr double FAN_UNIT = 60;
constexpr double FAN_HUMAN_SPREAD = 1.1;
constexpr double FAN_RADIUS = 250;
constexpr double FAN_X_RADIUS = FAN_RADIUS * 1.25;
constexpr double FAN_Y_RADIUS = FAN_RADIUS * 0.7;
constexpr double RAISE_X = 1.05;

// Label points in the seat's coordinates: other seats, the human seat.
constexpr display::Point BET_POINT{0, -85}, BET_POINT_HUMAN{0, -75};
constexpr display::Point ACTION_POINT{0, -60}, ACTION_POINT_HUMAN{0, -57};
constexpr display::Point FOLD_POINT{0, -20}, FOLD_POINT_HUMAN{0, 0};
constexpr display::Point OWN_HAND_POINT{0, -95};

constexpr double degrees(double d) {
  return d * std::numbers::pi / 180;
}

struct PanelFactors {
  double fx, fy, hx, hy;
};

PanelFactors panelFactors(int seats, bool top) {
  switch (seats) {
    case 5:
      return {3, 0.9, 1.6, 0.8};
    case 6:
      return {4, 0.8, 1.7, 0.8};
    case 7:
      return {3.5, 0.85, 2, 0.7};
    case 8:
      return {3.5, 0.85, 1.5, 0.8};
    default:
      return {top ? 6.0 : 4.5, 0.8, 1.5, 0.8};
  }
}

// The fan's spacing factor for a hand of n cards.
double fanSpacing(int n) {
  if (n < 14) return 0.3 + (14 - n) * 0.025;
  if (n < 20) return 0.3 + (14 - n) * 0.016;
  return 0.3 - n * 0.0053;
}

struct Range {
  double lo, hi;
};
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr Range EMPTY{INF, -INF};

// Narrows `r` to the moves t between n1 / a and n2 / a along one coordinate;
// without a component along it (a == 0) the move keeps what `atRest` says.
void narrow(Range& r, double a, double n1, double n2, bool atRest) {
  if (a == 0) {
    if (!atRest) r = EMPTY;
    return;
  }
  const double t1 = std::min(n1 / a, n2 / a), t2 = std::max(n1 / a, n2 / a);
  r.lo = std::max(r.lo, t1);
  r.hi = std::min(r.hi, t2);
}

// The open range of moves t along `axis` for which `box` moved by t lies on `other`.
Range blockedRange(const display::Rectangle& box, display::Point axis, const display::Rectangle& other) {
  Range r{-INF, INF};
  narrow(r, axis.x, other.x - box.right(), other.right() - box.x, box.x < other.right() && box.right() > other.x);
  narrow(r, axis.y, other.y - box.bottom(), other.bottom() - box.y, box.y < other.bottom() && box.bottom() > other.y);
  return r;
}

// The closed range of moves that keep `box` inside `area`.
Range insideRange(const display::Rectangle& box, display::Point axis, const display::Rectangle& area) {
  Range r{-INF, INF};
  narrow(r, axis.x, area.x - box.x, area.right() - box.right(), box.x >= area.x && box.right() <= area.right());
  narrow(r, axis.y, area.y - box.y, area.bottom() - box.bottom(), box.y >= area.y && box.bottom() <= area.bottom());
  return r;
}

Range intersect(Range a, Range b) {
  return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// The closed range of moves t along `axis` that keep the centre of `box`
// nearer `label.owner` than every rival, by LABEL_GAP short of halfway.
Range ownerRange(const display::Rectangle& box, display::Point axis, const LabelBox& label) {
  Range r{-INF, INF};
  const display::Point c{box.x + box.width / 2, box.y + box.height / 2};
  const display::Point own = label.owner;
  for (const display::Point rival : label.rivals) {
    const double nx = rival.x - own.x, ny = rival.y - own.y, length = std::hypot(nx, ny);
    if (length == 0) continue;
    // How far the centre lies past the halfway line towards the rival, and how fast a move takes it there.
    const double past = ((c.x - (own.x + rival.x) / 2) * nx + (c.y - (own.y + rival.y) / 2) * ny) / length + LABEL_GAP;
    const double rate = (axis.x * nx + axis.y * ny) / length;
    if (rate == 0) {
      if (past > 0) return EMPTY;
    } else if (rate > 0) {
      r.hi = std::min(r.hi, -past / rate);
    } else {
      r.lo = std::max(r.lo, -past / rate);
    }
  }
  return r;
}

// The least move (by size) outside every blocked range and inside `inside`.
std::optional<double> leastClearMove(const std::vector<Range>& blocked, Range inside) {
  if (inside.lo > inside.hi) return std::nullopt;
  // The ends of `inside` too: a box that starts outside it moves just in.
  std::vector<double> candidates{0, inside.lo, inside.hi};
  for (const Range& b : blocked) {
    if (b.lo >= b.hi) continue;
    candidates.push_back(b.lo);
    candidates.push_back(b.hi);
  }
  std::sort(candidates.begin(), candidates.end(),
            [](double a, double b) { return std::abs(a) < std::abs(b) || (std::abs(a) == std::abs(b) && a > b); });
  for (double t : candidates) {
    if (!std::isfinite(t) || t < inside.lo || t > inside.hi) continue;
    const bool clear =
        std::none_of(blocked.begin(), blocked.end(), [t](const Range& b) { return t > b.lo && t < b.hi; });
    if (clear) return t;
  }
  return std::nullopt;
}

display::Rectangle scaledAboutCentre(const display::Rectangle& r, double scale) {
  if (scale == 1) return r;
  return {r.x + r.width * (1 - scale) / 2, r.y + r.height * (1 - scale) / 2, r.width * scale, r.height * scale};
}

// The shorter of two moves; on a tie the first.
std::optional<display::Point> nearer(std::optional<display::Point> a, std::optional<display::Point> b) {
  if (!a || (b && std::hypot(b->x, b->y) < std::hypot(a->x, a->y))) return b;
  return a;
}

// Places the movable boxes one after another against those already placed.
class Placer {
 public:
  Placer(const std::vector<LabelBox>& boxes, const display::Rectangle& area)
      : mBoxes(boxes), mArea(area), mPlaced(boxes.size()), mInTheWay(boxes.size(), false) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      mPlaced[i] = boxes[i].bounds;
      mInTheWay[i] = boxes[i].fixed || (boxes[i].axis.x == 0 && boxes[i].axis.y == 0);
    }
  }

  std::vector<LabelMove> placeAll() {
    std::vector<LabelMove> moves(mBoxes.size());
    for (std::size_t i = 0; i < mBoxes.size(); ++i) {
      if (mInTheWay[i]) continue;
      moves[i] = place(i);
      mPlaced[i] = scaledAboutCentre(mBoxes[i].bounds, moves[i].scale);
      mPlaced[i].x += moves[i].by.x;
      mPlaced[i].y += moves[i].by.y;
      mInTheWay[i] = true;
    }
    return moves;
  }

 private:
  // The moves within the box's reach that keep `bounds` inside the area and nearer its owner.
  Range allowed(std::size_t i, const display::Rectangle& bounds, display::Point axis) const {
    const Range reach{-mBoxes[i].reach, mBoxes[i].reach};
    return intersect(reach, intersect(insideRange(bounds, axis, mArea), ownerRange(bounds, axis, mBoxes[i])));
  }

  // What box i keeps clear of, with the room kept around each: every box
  // placed, or all but the soft ones.
  std::vector<display::Rectangle> obstacles(std::size_t i, bool withSoft) const {
    std::vector<display::Rectangle> out;
    for (std::size_t j = 0; j < mBoxes.size(); ++j) {
      if (j == i || !mInTheWay[j] || mPlaced[j].isEmpty() || (mBoxes[j].soft && !withSoft)) continue;
      const double gap = LABEL_GAP + (mBoxes[j].soft ? 0 : std::max(mBoxes[i].margin, mBoxes[j].margin));
      out.push_back(mPlaced[j].inflated(gap, gap));
    }
    return out;
  }

  // The least allowed move along `axis` of box i drawn at `bounds` clear of
  // everything placed, or of all but the soft boxes.
  std::optional<display::Point> along(std::size_t i, const display::Rectangle& bounds, display::Point axis,
                                      bool withSoft) const {
    if (axis.x == 0 && axis.y == 0) return std::nullopt;
    std::vector<Range> blocked;
    for (const display::Rectangle& other : obstacles(i, withSoft))
      blocked.push_back(blockedRange(bounds, axis, other));
    const std::optional<double> t = leastClearMove(blocked, allowed(i, bounds, axis));
    if (!t) return std::nullopt;
    return display::Point{*t * axis.x, *t * axis.y};
  }

  // The least move along `first` to a place from which the least move along
  // `second` clears: a corner turned where neither line is free.
  std::optional<display::Point> turning(std::size_t i, const display::Rectangle& bounds, display::Point first,
                                        display::Point second, bool withSoft) const {
    if ((first.x == 0 && first.y == 0) || (second.x == 0 && second.y == 0)) return std::nullopt;
    const Range keep = allowed(i, bounds, first);
    std::vector<double> starts{keep.lo, keep.hi};
    for (const display::Rectangle& other : obstacles(i, withSoft)) {
      const Range b = blockedRange(bounds, first, other);
      starts.push_back(b.lo);
      starts.push_back(b.hi);
    }
    std::optional<display::Point> best;
    for (const double t : starts) {
      if (!std::isfinite(t) || t < keep.lo || t > keep.hi) continue;
      const display::Rectangle from{bounds.x + t * first.x, bounds.y + t * first.y, bounds.width, bounds.height};
      const auto then = along(i, from, second, withSoft);
      if (!then) continue;
      const display::Point by{t * first.x + then->x, t * first.y + then->y};
      best = nearer(best, by);
    }
    return best;
  }

  // The least straight move of box i at some scale down to SHRINK_FIRST, then
  // the least move that turns a corner; then the same on down to its floor;
  // nullopt when none clears.
  std::optional<LabelMove> clearMove(std::size_t i, bool withSoft) const {
    const LabelBox& box = mBoxes[i];
    const double first = std::max(box.minScale, SHRINK_FIRST);
    for (const auto& [from, to] : {std::pair{1.0, first}, std::pair{first - LABEL_SCALE_STEP, box.minScale}}) {
      for (const bool corner : {false, true}) {
        for (double scale = from; scale >= to - 1e-9; scale -= LABEL_SCALE_STEP) {
          const display::Rectangle bounds = scaledAboutCentre(box.bounds, scale);
          const auto by =
              corner ? nearer(turning(i, bounds, box.axis, box.fallbackAxis, withSoft),
                              turning(i, bounds, box.fallbackAxis, box.axis, withSoft))
                     : nearer(along(i, bounds, box.axis, withSoft), along(i, bounds, box.fallbackAxis, withSoft));
          if (by) return LabelMove{*by, scale};
        }
      }
    }
    return std::nullopt;
  }

  LabelMove place(std::size_t i) const {
    const LabelBox& box = mBoxes[i];
    LabelMove move;
    // A text lying on another is worse than a label on a card's index, and
    // that is worse than a smaller label.
    for (const bool withSoft : {true, false}) {
      if (auto clear = clearMove(i, withSoft)) {
        clear->clearOfAll = withSoft;
        return *clear;
      }
    }
    move.clearOfAll = false;
    // Nothing clears: at least it stays on the screen and by its owner.
    Range keep = allowed(i, box.bounds, box.axis);
    if (keep.lo > keep.hi) keep = insideRange(box.bounds, box.axis, mArea);
    const double t = keep.lo <= keep.hi ? std::clamp(0.0, keep.lo, keep.hi) : 0;
    move.by = {t * box.axis.x, t * box.axis.y};
    move.clear = false;
    return move;
  }

  const std::vector<LabelBox>& mBoxes;
  display::Rectangle mArea;
  // Where each box ends up, the fixed ones first.
  std::vector<display::Rectangle> mPlaced;
  std::vector<bool> mInTheWay;
};

}  // namespace

std::vector<LabelMove> placeLabels(const std::vector<LabelBox>& boxes, const display::Rectangle& area) {
  return Placer(boxes, area).placeAll();
}

double linePos(double length, double lineScale, int num, int k) {
  return length * lineScale * k / (num + 1) + (length - length * lineScale) * 0.5;
}

std::vector<Line> linesFor(int seats) {
  switch (seats) {
    case 2:
      return {BOTTOM, TOP};
    case 3:
      return {BOTTOM, LEFT, TOP};
    case 4:
      return {BOTTOM, LEFT, TOP, RIGHT};
    case 5:
      return {BOTTOM, LEFT, TOP, TOP, RIGHT};
    case 6:
      return {BOTTOM, LEFT, LEFT, TOP, RIGHT, RIGHT};
    case 7:
      return {BOTTOM, LEFT, LEFT, TOP, TOP, RIGHT, RIGHT};
    case 8:
      return {BOTTOM, LEFT, LEFT, TOP, TOP, TOP, RIGHT, RIGHT};
    default:
      return {};
  }
}

std::vector<SeatPlace> seatPlaces(int seats, double width, double height) {
  const std::vector<Line> lines = linesFor(seats);
  std::array<int, 4> lineCount{};
  for (Line l : lines)
    ++lineCount[static_cast<std::size_t>(l)];
  std::array<int, 4> placed{};
  std::vector<SeatPlace> places;
  places.reserve(lines.size());
  for (Line line : lines) {
    const int num = lineCount[static_cast<std::size_t>(line)];
    const int index = ++placed[static_cast<std::size_t>(line)];
    const auto n = static_cast<std::size_t>(num - 1);
    SeatPlace p;
    p.line = line;
    switch (line) {
      case BOTTOM:
        p.x = width * BOTTOM_X;
        p.y = height * BOTTOM_Y;
        break;
      case LEFT:
        // Up the left edge: the first seat of the line is the lowest.
        p.y = linePos(height, SIDE_LINE_SCALE[n], num, num - index + 1) - SIDE_Y_SHIFT * height;
        p.scale = BASE_SCALE * SIDE_SEAT_SCALE[n];
        p.rotation = degrees(90);
        break;
      case RIGHT:
        p.x = width;
        p.y = linePos(height, SIDE_LINE_SCALE[n], num, index) - SIDE_Y_SHIFT * height;
        p.scale = BASE_SCALE * SIDE_SEAT_SCALE[n];
        p.rotation = degrees(-90);
        break;
      case TOP:
        p.x = linePos(width, TOP_LINE_SCALE[n], num, index);
        p.y = TOP_Y * height;
        p.scale = BASE_SCALE * TOP_SEAT_SCALE[n];
        p.rotation = degrees(180);
        break;
    }
    places.push_back(p);
  }
  return places;
}

std::vector<FanCard> fan(int cards, double seatScale, bool human, double raise) {
  const double step = FAN_UNIT * seatScale * fanSpacing(cards) * (human ? FAN_HUMAN_SPREAD : 1.0);
  std::vector<FanCard> out;
  out.reserve(static_cast<std::size_t>(std::max(cards, 0)));
  for (int i = 0; i < cards; ++i) {
    const double straight = step * i - step * (cards - 1) / 2;
    const double theta = std::atan2(FAN_RADIUS, straight);
    FanCard c;
    c.x = std::cos(theta) * FAN_X_RADIUS;
    c.y = FAN_Y_RADIUS - std::sin(theta) * FAN_Y_RADIUS;
    c.rotation = std::numbers::pi / 2 - theta;
    c.raisedX = c.x * RAISE_X;
    c.raisedY = c.y - raise;
    out.push_back(c);
  }
  return out;
}

display::Point panelOffset(int seats, Line line, bool human) {
  const bool top = line == TOP;
  const PanelFactors f = panelFactors(seats, top);
  double x = -18 * f.fx, y = -90 * f.fy;
  if (human) {
    x *= f.hx;
    y *= f.hy;
  }
  if (line == RIGHT) {
    y *= 1.15;
    x *= -1;
  }
  if (top && seats < 7) x *= -1;
  return {x, y};
}

display::Point labelPoint(Label label, bool human) {
  switch (label) {
    case Label::BET:
      return human ? BET_POINT_HUMAN : BET_POINT;
    case Label::FOLD:
      return human ? FOLD_POINT_HUMAN : FOLD_POINT;
    case Label::OWN_HAND:
      return OWN_HAND_POINT;
    case Label::ACTION:
    case Label::HAND:
      break;
  }
  return human ? ACTION_POINT_HUMAN : ACTION_POINT;
}

std::vector<PanelMove> keepPanelsApart(const std::vector<Panel>& panels, double width) {
  std::vector<PanelMove> moves(panels.size());
  std::vector<display::Rectangle> tops;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i].line != TOP) continue;
    // A long name on a top seat near a corner (the dealer's mark added) would
    // run off the screen's side: it is moved in along the top.
    display::Rectangle b = panels[i].bounds;
    const double shift = b.x < EDGE_GAP ? EDGE_GAP - b.x : std::min(0.0, width - EDGE_GAP - b.right());
    moves[i].shift = shift;
    b.x += shift;
    tops.push_back(b);
  }
  // With seven or eight seats the panel of an outer top seat can reach down
  // onto the panel of the side seat below it (more so on a squarer screen):
  // that side panel goes to the other end of its seat.
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i].line != LEFT && panels[i].line != RIGHT) continue;
    const display::Rectangle& b = panels[i].bounds;
    moves[i].mirror = std::any_of(tops.begin(), tops.end(), [&](const auto& t) { return t.intersects(b); });
  }
  return moves;
}

}  // namespace poker::seat_geometry
