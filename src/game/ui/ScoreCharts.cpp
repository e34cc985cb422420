/*
 * Draws three charts of the game log as trees of quads and labels, each under one sprite that
 * takes no touches. A public function picks its entries with lastGames, puts up a title, returns
 * early with a notice when there are none, and otherwise turns the entries into numbers that Chart
 * places as lines, points or bars. The title has to come first: it measures its label and sets the
 * top from which the axes, lines and notice are placed. The Chart lives for one call, while the
 * sprite it shares outlives it.
 */
#include "game/ui/ScoreCharts.h"

#include <algorithm>
#include <cmath>

#include "Translate.h"
#include "display/Quad.h"
#include "display/Sprite.h"

namespace poker {

namespace {

using Json = nlohmann::json;

constexpr std::uint32_t LINE_COLOR = 0x2A6FD6;
constexpr std::uint32_t REFERENCE_COLOR = 0xE08A1E;
constexpr std::uint32_t AXIS_COLOR = 0xB0B0B0;
constexpr std::uint32_t BAR_COLOR = 0x2A6FD6;
constexpr double LINE_WIDTH = 2;
constexpr double REFERENCE_WIDTH = 1.5;
constexpr double POINT_SIZE = 6;
constexpr double GAP = 6;
// Room at the plot's left for the axis values.
constexpr double AXIS_ROOM = 44;

// A missing key or a value that is not a number reads as 0, so an incomplete entry still keeps its
// place in a chart.
double number(const Json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_number() ? it->get<double>() : 0;
}

// The last `count` entries that are objects.
std::vector<Json> lastGames(const Json& games, std::size_t count) {
  std::vector<Json> out;
  if (!games.is_array()) return out;
  for (const auto& entry : games) {
    if (entry.is_object()) out.push_back(entry);
  }
  // Cut after the filter, so entries that are not objects use up no places: of 25 entries with 3
  // such, 22 remain, and a count of 20 drops the oldest 2.
  if (out.size() > count) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(count));
  return out;
}

// A line is a thin quad that starts at the first point and is turned about it towards the second:
// (0, 0) to (3, 4) gives a quad 5 long, turned by atan2(4, 3).
std::shared_ptr<display::Quad> line(double x1, double y1, double x2, double y2, double thickness, std::uint32_t color,
                                    const std::string& name) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // At least as long as it is thick, so two equal points still leave a visible spot.
  auto quad = std::make_shared<display::Quad>(std::max(length, thickness), thickness, color);
  // With the pivot at half the thickness the line runs centred on its two points, not beside them.
  quad->setPivotY(thickness / 2);
  quad->setPosition(x1, y1);
  quad->setRotation(std::atan2(y2 - y1, x2 - x1));
  quad->setName(name);
  quad->setTouchable(false);
  return quad;
}

class Chart {
 public:
  Chart(const std::string& name, double width, const ScoreCharts::LabelMaker& label)
      : mSprite(std::make_shared<display::Sprite>()), mWidth(width), mLabel(label) {
    mSprite->setName(name);
    mSprite->setTouchable(false);
    // Not drawn: holds the chart's width when it has only its texts (a row places its accessory by its bounds).
    auto area = std::make_shared<display::Quad>(width, 1, 0xFFFFFF);
    area->setAlpha(0);
    area->setName("chartArea");
    mSprite->addChild(area);
  }

  // The title and, below it, the plot's box; returns the plot's top.
  double title(const std::string& text) {
    auto t = add(mLabel(text, ScoreCharts::TITLE_SIZE), 0, 0);
    t->setName(mSprite->name() + "Title");
    // Room for an axis value centred on the plot's top line.
    mTop = t->height() + GAP + ScoreCharts::AXIS_SIZE / 2;
    return mTop;
  }
  std::shared_ptr<display::DisplayObject> add(std::shared_ptr<display::DisplayObject> object, double x, double y) {
    object->setPosition(x, y);
    mSprite->addChild(object);
    return object;
  }
  enum class Align { LEFT, RIGHT, CENTRE };
  // A label whose left, right or centre is at x and whose middle is at y.
  void addLabel(const std::string& text, double x, double y, Align align, const std::string& name) {
    auto l = mLabel(text, ScoreCharts::AXIS_SIZE);
    l->setName(name);
    // A right-aligned label 50 wide at x = 40 would start at -10 and is moved to 0. The inner max
    // below keeps the upper bound from falling under 0 for a label wider than the chart, as
    // std::clamp needs ordered bounds.
    const double left = align == Align::LEFT ? x : align == Align::RIGHT ? x - l->width() : x - l->width() / 2;
    // Kept inside the chart, so that the row never grows past its side.
    add(l, std::clamp(left, 0.0, std::max(0.0, mWidth - l->width())), y - l->height() / 2);
  }
  void empty() {
    auto l = mLabel(_("まだゲームがありません"), ScoreCharts::AXIS_SIZE + 2);
    l->setName(mSprite->name() + "Empty");
    add(l, (mWidth - l->width()) / 2, mTop + GAP);
  }
  // A line through the values (one per game, left to right) within [low, high], with a point per game.
  void series(const std::vector<double>& values, double low, double high, std::uint32_t color, double thickness,
              const std::string& name, bool points) {
    const double left = AXIS_ROOM;
    // The last point is centred here, so its right half still ends inside the chart.
    const double right = mWidth - POINT_SIZE;
    const double n = static_cast<double>(values.size());
    auto at = [&](std::size_t i) {
      // A single value goes in the middle, which also avoids dividing by n - 1 = 0. With left 44,
      // right 300 and five values the step is 64, so the second lies at 108.
      const double x = n <= 1 ? (left + right) / 2 : left + (right - left) * static_cast<double>(i) / (n - 1);
      // Needs high > low: money() widens its range by at least 1 on both sides, and firstShare()
      // passes 0 and 1. In the range 0 to 1, a value of 0.25 lies 90 * 0.75 = 67.5 below the top.
      const double y = mTop + ScoreCharts::PLOT_HEIGHT * (1 - (values[i] - low) / (high - low));
      return std::pair{x, y};
    };
    // Written as i + 1 < size because size - 1 would wrap round for an empty vector.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
      const auto [x1, y1] = at(i);
      const auto [x2, y2] = at(i + 1);
      mSprite->addChild(line(x1, y1, x2, y2, thickness, color, name + "Line"));
    }
    // One value makes no segment, so a series without points would show nothing; it gets a level
    // line across the plot instead.
    if (values.size() == 1 && !points) {
      const auto [x, y] = at(0);
      mSprite->addChild(line(left, y, right, y, thickness, color, name + "Line"));
      (void)x;
    }
    if (!points) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto [x, y] = at(i);
      auto dot = std::make_shared<display::Quad>(POINT_SIZE, POINT_SIZE, color);
      dot->setName(name + "Point");
      dot->setTouchable(false);
      add(dot, x - POINT_SIZE / 2, y - POINT_SIZE / 2);
    }
  }
  void frame() {
    const double bottom = mTop + ScoreCharts::PLOT_HEIGHT;
    mSprite->addChild(line(AXIS_ROOM, bottom, mWidth, bottom, 1, AXIS_COLOR, "axis"));
    mSprite->addChild(line(AXIS_ROOM, mTop, AXIS_ROOM, bottom, 1, AXIS_COLOR, "axis"));
  }
  [[nodiscard]] double top() const { return mTop; }
  [[nodiscard]] double width() const { return mWidth; }
  [[nodiscard]] std::shared_ptr<display::Sprite> sprite() { return mSprite; }

 private:
  std::shared_ptr<display::Sprite> mSprite;
  double mWidth;
  // A reference to the caller's function, so a Chart must not outlive the call that made it.
  const ScoreCharts::LabelMaker& mLabel;
  // Stays 0 until title() runs; anything placed before that would lie over the title.
  double mTop = 0;
};

std::string percent(double share) {
  return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

}  // namespace

std::shared_ptr<display::Sprite> ScoreCharts::money(const Json& games, double width, const LabelMaker& label) {
  Chart chart("moneyChart", width, label);
  const std::vector<Json> last = lastGames(games, MONEY_GAMES);
  // Counts the games found, not the limit: a log of 7 games says 7.
  chart.title(_n("所持金の推移（直近{0}ゲーム）", static_cast<std::int64_t>(last.size()), last.size()));
  if (last.empty()) {
    chart.empty();
    return chart.sprite();
  }
  std::vector<double> money, start;
  for (const Json& g : last) {
    money.push_back(number(g, "money"));
    start.push_back(number(g, "start"));
  }
  // Both series share one range, so the reference line can be compared with the money line and
  // neither leaves the plot.
  double low = std::min(*std::min_element(money.begin(), money.end()), *std::min_element(start.begin(), start.end()));
  double high = std::max(*std::max_element(money.begin(), money.end()), *std::max_element(start.begin(), start.end()));
  // A tenth of the spread, but at least 1, so that equal values do not give a range of zero
  // height. Values from 1000 to 3000 are drawn within 800 to 3200; if they are all 1000, within
  // 999 to 1001.
  const double margin = std::max((high - low) * 0.1, 1.0);
  low -= margin;
  high += margin;
  chart.frame();
  chart.series(start, low, high, REFERENCE_COLOR, REFERENCE_WIDTH, "moneyStart", false);
  chart.series(money, low, high, LINE_COLOR, LINE_WIDTH, "money", true);
  const double top = chart.top();
  // The two labels stand level with the highest and lowest values, not at the plot's edges: in 800
  // to 3200 with a margin of 200 they are 90 * 200 / 2400 = 7.5 and 82.5 below the top.
  chart.addLabel(std::to_string(static_cast<long long>(high - margin)), AXIS_ROOM - 4,
                 top + PLOT_HEIGHT * margin / (high - low), Chart::Align::RIGHT, "moneyHigh");
  chart.addLabel(std::to_string(static_cast<long long>(low + margin)), AXIS_ROOM - 4,
                 top + PLOT_HEIGHT * (1 - margin / (high - low)), Chart::Align::RIGHT, "moneyLow");
  // The starting money can differ between games; the text names that of the latest one.
  chart.addLabel(_("初期所持金 {0}", static_cast<long long>(start.back())), AXIS_ROOM + 4,
                 top + PLOT_HEIGHT + AXIS_SIZE, Chart::Align::LEFT, "moneyStartLabel");
  return chart.sprite();
}

std::shared_ptr<display::Sprite> ScoreCharts::firstShare(const Json& games, double width, const LabelMaker& label) {
  Chart chart("shareChart", width, label);
  // Takes 20 + 10 - 1 = 29 games: the 9 oldest are not plotted but fill the window of the first
  // one that is.
  const std::vector<Json> all = lastGames(games, MONEY_GAMES + SHARE_WINDOW - 1);
  const std::size_t shown = std::min(all.size(), MONEY_GAMES);
  chart.title(_n("1位の割合（直近{0}ゲーム）", static_cast<std::int64_t>(shown), shown));
  if (all.empty()) {
    chart.empty();
    return chart.sprite();
  }
  std::vector<double> share, chance;
  for (std::size_t i = all.size() - shown; i < all.size(); ++i) {
    // The window ends at game i and is shorter near the start of a short log: i = 3 uses games 0
    // to 3, i = 12 uses 3 to 12. The test comes before the subtraction, which would wrap round
    // below zero.
    const std::size_t from = i + 1 >= SHARE_WINDOW ? i + 1 - SHARE_WINDOW : 0;
    double firsts = 0, odds = 0;
    for (std::size_t j = from; j <= i; ++j) {
      firsts += number(all[j], "place") == 1 ? 1 : 0;
      // An even chance of first place is 1 / seats, averaged over the window, so games with 4 and
      // 5 seats give 0.225. The max keeps missing seats, read as 0, from dividing by zero.
      odds += 1 / std::max(number(all[j], "seats"), 1.0);
    }
    const double n = static_cast<double>(i + 1 - from);
    share.push_back(firsts / n);
    chance.push_back(odds / n);
  }
  chart.frame();
  chart.series(chance, 0, 1, REFERENCE_COLOR, REFERENCE_WIDTH, "shareChance", false);
  chart.series(share, 0, 1, LINE_COLOR, LINE_WIDTH, "share", true);
  const double top = chart.top();
  chart.addLabel("100%", AXIS_ROOM - 4, top, Chart::Align::RIGHT, "shareHigh");
  chart.addLabel("0%", AXIS_ROOM - 4, top + PLOT_HEIGHT, Chart::Align::RIGHT, "shareLow");
  // The window length is written out in this text, so it has to change along with SHARE_WINDOW.
  // The percentage is the chance over the latest game's window.
  chart.addLabel(_("10ゲームの移動平均。偶然なら {0}", percent(chance.back())), AXIS_ROOM + 4,
                 top + PLOT_HEIGHT + AXIS_SIZE, Chart::Align::LEFT, "shareChanceLabel");
  return chart.sprite();
}

std::shared_ptr<display::Sprite> ScoreCharts::places(const Json& games, double width, const LabelMaker& label) {
  Chart chart("placeChart", width, label);
  // A count equal to the array's size keeps the whole log; a log that is not an array yields no
  // games.
  const std::vector<Json> all = lastGames(games, games.is_array() ? games.size() : 0);
  chart.title(_n("順位の回数（{0}ゲーム）", static_cast<std::int64_t>(all.size()), all.size()));
  if (all.empty()) {
    chart.empty();
    return chart.sprite();
  }
  std::vector<int> counts(PLACES, 0);
  for (const Json& g : all) {
    const int place = static_cast<int>(number(g, "place"));
    // A game without a place reads as 0 and adds to no bar, though the title counts it.
    if (place >= 1 && place <= PLACES) ++counts[static_cast<std::size_t>(place - 1)];
  }
  // At least 1, so that the bar height below does not divide by zero when no game had a place from
  // 1 to 8.
  const int most = std::max(*std::max_element(counts.begin(), counts.end()), 1);
  // Leaves room above the tallest bar for its count.
  const double top = chart.top() + AXIS_SIZE * 2;
  const double bottom = top + PLOT_HEIGHT - AXIS_SIZE;
  // A width of 320 gives slots of 40, with bars 24 wide and 8 free on either side.
  const double slot = width / PLACES;
  const double barWidth = slot * 0.6;
  chart.sprite()->addChild(line(0, bottom, width, bottom, 1, AXIS_COLOR, "axis"));
  for (int p = 0; p < PLACES; ++p) {
    const int count = counts[static_cast<std::size_t>(p)];
    // The commonest place fills the full 80 units; with a maximum of 4, a count of 3 is 60 high.
    const double h = (bottom - top) * count / most;
    const double x = slot * p + (slot - barWidth) / 2;
    // A place not reached gets no bar but keeps its 0 and its number.
    if (count > 0) {
      auto bar = std::make_shared<display::Quad>(barWidth, h, BAR_COLOR);
      bar->setName("placeBar");
      bar->setTouchable(false);
      chart.add(bar, x, bottom - h);
    }
    chart.addLabel(std::to_string(count), x + barWidth / 2, bottom - h - AXIS_SIZE, Chart::Align::CENTRE, "placeCount");
    chart.addLabel(std::to_string(p + 1), x + barWidth / 2, bottom + AXIS_SIZE, Chart::Align::CENTRE, "placeNumber");
  }
  return chart.sprite();
}

}  // namespace poker
