/*
 * Shows the stored statistics as list rows. buildGroups takes the layout from ScoreRows, reads
 * each value through valueText and makes the control that fits the kind of row. Two further groups
 * depend on stored extras: the charts drawn from the game log come first, and the coach's counts
 * go just before the last group. Everything is read while the rows are built, so a confirmed reset
 * shows through rebuildRows.
 */
#include "game/ui/screens/ScoreScreen.h"

#include "Translate.h"
#include "common/GameCenterService.h"
#include "game/EngineClient.h"
#include "game/ui/ScoreCharts.h"
#include "game/ui/screens/ScoreRows.h"
#include "playingcards/history/HandHistory.h"
#include "playingcards/setting/Extra.h"
#include "uikit/Button.h"
#include "uikit/Header.h"

namespace poker {

ScoreScreen::ScoreScreen(std::shared_ptr<const uikit::Theme> theme, std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("ScoreScreen");
}

ScoreScreen::~ScoreScreen() = default;

void ScoreScreen::setupHeader() {
  setTitle(_("成績"));
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setRightItem(mQuitButton);
}

// A score with no stored value counts as 0 and is shown as "0", for rates as well.
std::string ScoreScreen::valueText(const std::string& key) {
  return ScoreRows::format(key, client().score(key).value_or(0));
}

uikit::ListGroup ScoreScreen::chartGroup() {
  uikit::ListGroup group{_("成績グラフ"), {}};
  const RingRecord log = HandHistory::games();
  // The log is read once, so the notice and the three charts all rest on the same contents.
  const RingRecord::Contents games = log.read();
  if (games.reset) {
    auto notice = smallLabel(
        _("成績グラフの記録が壊れていたため、リセットしました。元のファイルは別名で残してあります"), UNIT_SIZE);
    notice->setName("gameLogReset");
    group.rows.push_back({"", std::move(notice), nullptr, "gameLogResetRow"});
    // Said once: the next opening shows the new log only.
    log.acknowledgeReset();
  }
  // smallLabel is protected in OptionScreen, so the charts get it wrapped in a function to make
  // their texts with.
  const ScoreCharts::LabelMaker label = [](const std::string& text, double size) { return smallLabel(text, size); };
  // The chart rows are filled in directly instead of through row(), as they have no label and no
  // help icon.
  group.rows.push_back({"", ScoreCharts::money(games.entries, CHART_WIDTH, label), nullptr, "moneyChartRow"});
  group.rows.push_back({"", ScoreCharts::firstShare(games.entries, CHART_WIDTH, label), nullptr, "shareChartRow"});
  group.rows.push_back({"", ScoreCharts::places(games.entries, CHART_WIDTH, label), nullptr, "placeChartRow"});
  auto open = button(
      _("見る"), [this] { raise(SHOW_HISTORY); }, uikit::ButtonStyle::FORWARD);
  open->setName("historyButton");
  group.rows.push_back(row(_("ハンド履歴"), open, "historyRow"));
  return group;
}

uikit::ListGroup ScoreScreen::coachGroup() {
  uikit::ListGroup group{_("交換のコーチ"), {}};
  std::vector<std::shared_ptr<display::DisplayObject>> items;
  for (const StoreKey key : {Extra::COACH_BEST, Extra::COACH_RATED}) {
    // The separator goes before each count but the first, so counts of 7 and 10 read "7/10" with
    // the unit after them.
    if (!items.empty()) items.push_back(smallLabel("/", UNIT_SIZE));
    auto value = smallLabel(std::to_string(client().extra(key.text)), VALUE_SIZE);
    value->setName(key.text);
    items.push_back(std::move(value));
  }
  items.push_back(smallLabel(_("回"), UNIT_SIZE));
  // `true` lines the items up at the bottom, so that numbers and unit share a lower edge.
  group.rows.push_back(row(_("ベストと同じ残し方"), hgroup(std::move(items), true), "coachRow"));
  return group;
}

std::vector<uikit::ListGroup> ScoreScreen::buildGroups() {
  std::vector<uikit::ListGroup> groups;
  if (client().extra(Extra::HISTORY.text) != 0) groups.push_back(chartGroup());
  for (const auto& spec : ScoreRows::groups(GameCenterService::gameCenterIsAvailable())) {
    // An empty header stays empty and is not looked up as a message.
    uikit::ListGroup group{spec.header.empty() ? std::string() : _(spec.header), {}};
    for (const auto& r : spec.rows) {
      switch (r.kind) {
        case ScoreRows::Kind::VALUE:
        case ScoreRows::Kind::PAIR: {
          std::vector<std::shared_ptr<display::DisplayObject>> items;
          // The number of keys alone tells the two kinds apart: one key gives "12", two give
          // "3/12", each followed by the unit.
          for (std::size_t i = 0; i < r.keys.size(); ++i) {
            if (i > 0) items.push_back(smallLabel("/", UNIT_SIZE));
            auto value = smallLabel(valueText(r.keys[i]), VALUE_SIZE);
            value->setName(r.keys[i]);
            items.push_back(std::move(value));
          }
          items.push_back(smallLabel(_(r.unit), UNIT_SIZE));
          // The row takes its name and help key from the first key, so these kinds need at least
          // one.
          group.rows.push_back(row(_(r.label), hgroup(std::move(items), true), r.keys.front()));
          break;
        }
        case ScoreRows::Kind::GAME_CENTER: {
          auto open = button(_("開\u3000く"), [] {
            GameCenterService::gameCenterShowLeaderboard(GameCenterService::BEST_GAME_SCORE_LEADERBOARD);
          });
          open->setName("gameCenterButton");
          // This label is fixed text, so unlike the others it is not looked up.
          group.rows.push_back(row(r.label, open, "gameCenter"));
          break;
        }
        case ScoreRows::Kind::RESET:
          // The scores are reset only after the confirmation that resetRow asks for.
          group.rows.push_back(resetRow(_(r.label), [this] { client().resetScores(); }));
          break;
      }
    }
    groups.push_back(std::move(group));
  }
  // Before the last group, which the common rows end.
  if (client().extra(Extra::COACH.text) != 0) groups.insert(groups.end() - 1, coachGroup());
  // The coach group went in before the last group, so back() is still the one with the reset row.
  for (auto& r : commonRows())
    groups.back().rows.push_back(std::move(r));
  return groups;
}

}  // namespace poker
