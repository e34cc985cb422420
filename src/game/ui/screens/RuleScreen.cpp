/*
 * Lets the player choose rules and game settings from fixed sets of values and stores each choice
 * as soon as it is made. The tables of valueTables and gameTables supply labels and values; picker
 * turns the stored value into a list position with indexOf, and its CHANGE listener turns a
 * position back into the value to store. buildGroups makes the pickers anew, so the rebuildRows of
 * the base class is enough to show the rules after a reset.
 */
#include "game/ui/screens/RuleScreen.h"

#include <algorithm>
#include <any>

#include "Translate.h"
#include "game/EngineClient.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Setting.h"
#include "uikit/Button.h"
#include "uikit/Header.h"
#include "uikit/PickerList.h"

namespace poker {

// Labels and values must keep the same length and order, because a picker reports only a position:
// position 1 of BET shows "500" and stores 500.
const std::vector<RuleScreen::ValueTable>& RuleScreen::valueTables() {
  // The second ante label ends with a blank, as the labels are shown.
  static const std::vector<ValueTable> tables{
      {Rule::ANTE, {"0", "50 ", "100", "500"}, false, {0, 50, 100, 500}},
      {Rule::BET, {"100", "500", "1000"}, false, {100, 500, 1000}},
      {Rule::JOKER_NUM, {"0枚", "1枚", "2枚"}, true, {0, 1, 2}},
  };
  return tables;
}

// The pointer leads into the static tables, so it stays valid. Keys of gameTables are not searched
// and give null. buildGroups dereferences the result directly, so each key it asks for has to stay
// in valueTables.
const RuleScreen::ValueTable* RuleScreen::valueTable(const std::string& key) {
  for (const auto& t : valueTables()) {
    if (key == t.key.text) return &t;
  }
  return nullptr;
}

// For BET, a stored 1000 gives 2 and a stored 300 gives -1, which picker hands on to
// setSelectedIndex.
int RuleScreen::indexOf(const ValueTable& table, int stored) {
  auto it = std::find(table.values.begin(), table.values.end(), stored);
  return it == table.values.end() ? -1 : static_cast<int>(it - table.values.begin());
}

// The keys match those buildGroups passes to row, which is how a row gets its icon. The texts are
// message ids that showHelp looks up when the callout opens.
const std::map<std::string, std::string>& RuleScreen::helps() const {
  static const std::map<std::string, std::string> texts{
      {Rule::ANTE.text, "ラウンド開始時に毎回支払う参加費です。"},
      {Rule::BET.text, "ベットできる金額です。"},
      {Rule::JOKER_NUM.text, "ジョーカーの枚数"},
      {Setting::PLAYER_NUM.text, "テーブルの人数(自分を含む)。\n次のゲームから有効になります。"},
      {Rule::ROUND_NUM.text, "1ゲームのラウンド数。\n次のゲームから有効になります。"},
  };
  return texts;
}

RuleScreen::RuleScreen(std::shared_ptr<const uikit::Theme> theme, std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("RuleScreen");
}

RuleScreen::~RuleScreen() = default;

void RuleScreen::setupHeader() {
  setTitle(_("ルール"));
  mSettingButton = button(
      _("設定"), [this] { raise(SHOW_SETTING); }, uikit::ButtonStyle::BACK);
  mSettingButton->setName("settingButton");
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setLeftItem(mSettingButton);
  header()->setRightItem(mQuitButton);
}

// The order matters, as buildGroups takes the seats at 0 and the rounds at 1. The labels stay
// empty here, and picker makes them from the unit text.
const std::vector<RuleScreen::ValueTable>& RuleScreen::gameTables() {
  static const std::vector<ValueTable> tables = [] {
    ValueTable seats{Setting::PLAYER_NUM, {}, false, {}};
    for (int n = Setting::PLAYER_NUM_MIN; n <= Setting::PLAYER_NUM_MAX; ++n)
      seats.values.push_back(n);
    return std::vector<ValueTable>{seats, {Rule::ROUND_NUM, {}, false, {1, 3, 5, 10, 15, 20, 30}}};
  }();
  return tables;
}

std::shared_ptr<display::DisplayObject> RuleScreen::picker(const ValueTable& table, bool isSetting, const char* unit) {
  std::vector<std::string> labels;
  for (const auto& l : table.labels)
    labels.push_back(table.translated ? _(l) : l);
  // Starts behind the labels the table brought along, so only the lacking ones are made: the
  // rounds 1, 3, 5 with "{0}回" become "1回", "3回", "5回". Without a unit the loop does not run.
  for (std::size_t i = labels.size(); unit && i < table.values.size(); ++i)
    labels.push_back(_(unit, table.values[i]));
  auto list = std::make_shared<uikit::PickerList>(std::move(labels), themePtr());
  list->setName(std::string(table.key.text) + "Picker");
  list->setSelectedIndex(indexOf(table, isSetting ? client().setting(table.key) : client().rule(table.key)));
  // The listener keeps copies of the key and values, so it does not rely on how long `table`
  // lives.
  const StoreKey key = table.key;
  const std::vector<int> values = table.values;
  // The seats and rounds are read when a game starts.
  const bool nextGame = unit != nullptr;
  list->addEventListener(uikit::PickerList::CHANGE, [this, key, values, isSetting, nextGame](display::Event& e) {
    // The pointer form of any_cast gives null instead of throwing when the data is not an int. The
    // range check then drops -1 and positions past the end before they index `values`.
    const int* index = std::any_cast<int>(&e.data());
    if (!index || *index < 0 || *index >= static_cast<int>(values.size())) return;
    // The alert only informs: the value is stored right below without waiting for OK.
    if (nextGame) showAlert(_("アラート"), _("次回のゲームから有効になります"), {OK_LABEL});
    const int value = values[static_cast<std::size_t>(*index)];
    if (isSetting) {
      client().setSetting(key, value);
    } else {
      client().setRule(key, value);
    }
  });
  addControl(key.text, list);
  return list;
}

std::vector<uikit::ListGroup> RuleScreen::buildGroups() {
  const auto numbered = [](int n, const char* id) { return std::to_string(n) + ". " + _(id); };
  std::vector<uikit::ListGroup> groups;
  groups.push_back({numbered(1, "オプショナル"),
                    {row(_("アンティ(参加費)"), picker(*valueTable(Rule::ANTE.text)), Rule::ANTE.text),
                     row(_("ベット金額"), picker(*valueTable(Rule::BET.text)), Rule::BET.text)}});
  groups.push_back(
      {numbered(2, "ジョーカー"), {row(_("枚数"), picker(*valueTable(Rule::JOKER_NUM.text)), Rule::JOKER_NUM.text)}});
  // resetRow rebuilds the rows after the reset, which makes the pickers read the rules again.
  uikit::ListGroup other{numbered(3, "その他"), {resetRow(_("ルールの初期化"), [this] { client().resetRules(); })}};
  for (auto& r : commonRows())
    other.rows.push_back(std::move(r));
  groups.push_back(std::move(other));

  auto rankings = button(
      _("見る"), [this] { raise(SHOW_HAND_RANKINGS); }, uikit::ButtonStyle::FORWARD);
  rankings->setName("handRankingsButton");
  // Both tables come from gameTables, but the seats are read and written as a setting (true) and
  // the rounds as a rule (false).
  groups.push_back({numbered(4, "ゲーム"),
                    {row(_("人数"), picker(gameTables()[0], true, "{0}人"), Setting::PLAYER_NUM.text),
                     row(_("ラウンド数"), picker(gameTables()[1], false, "{0}回"), Rule::ROUND_NUM.text),
                     row(_("役の一覧"), rankings)}});
  return groups;
}

}  // namespace poker
