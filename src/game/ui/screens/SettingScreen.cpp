/*
 * Builds the settings page as three groups of rows whose controls write straight to the client as
 * they change, so there is no apply step. Each control is created with the stored value and then
 * given a listener that stores the new one. The first group is put together by hand from sliders,
 * a switch, a picker, the reset row and the common rows. The other two come from tables of key and
 * label that go through one shared builder. Header buttons close the page or raise an event for
 * the rules.
 */
#include "game/ui/screens/SettingScreen.h"

#include <any>
#include <cmath>

#include "Translate.h"
#include "common/SoundManager.h"
#include "game/CardSets.h"
#include "game/EngineClient.h"
#include "platform/ShareDir.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Setting.h"
#include "uikit/Button.h"
#include "uikit/Header.h"
#include "uikit/PickerList.h"
#include "uikit/Slider.h"
#include "uikit/ToggleSwitch.h"

namespace poker {

// Built once on the first call and shared by later ones, so the returned reference stays valid.
// The keys are setting names, and buildGroups passes such a name as the last argument of its rows.
// A text must therefore be entered under exactly the name its row uses.
const std::map<std::string, std::string>& SettingScreen::helps() const {
  static const std::map<std::string, std::string> texts{
      {Setting::NAME_TYPE.text, "対戦相手(CPU)の名前のタイプを\n変更することができます。"},
      {"aidAmounts", "コール・レイズ・ベットのボタンに金額を、\n自分の番には今回の賭け額を表示します。"},
      {"aidHandName", "配られたときと交換のたびに、\n自分の手札の役を表示します。"},
      {"aidDraws", "各プレイヤーが何枚交換したかを、\n次の行動まで表示します。"},
      {"aidShowdown", "ショーダウンで勝った役と、\n勝負を決めた札を説明します。"},
      {"aidConfirmFold", "チェックできるときにフォールドすると、\n確認してからフォールドします。"},
      {"aidSort", "交換のときに、手札を強さの順に\n並べ替えるボタンを表示します。"},
      {"upright", "相手の名前・賭け額・役の表示を、\n席の向きによらず水平に表示します。"},
      {"reduceMotion", "カードの移動を短い切り替えにし、\n文字の動きを抑えます。\n初期値はデスクトップの設定です。"},
      {"coach", "交換のときに、残す札ごとの勝率を計算して\n良い残し方を表示し、交換の後に比べます。"},
      {Extra::SIDE_BANDS.text, "横長の画面では、テーブルの左右に\nこのラウンドの記録と役の一覧を表示します。"},
      {"deck4", "スペードは黒、ハートは赤、\nダイヤは青、クラブは緑で表示します。"},
      {"bigIndex", "札の隅の数字とマークを\n大きく表示します。"},
      {"history", "ラウンドごとの行動とゲームの結果を記録し、\n成績画面にグラフとハンド履歴を表示します。"},
  };
  return texts;
}

SettingScreen::SettingScreen(std::shared_ptr<const uikit::Theme> theme, std::shared_ptr<display::AssetManager> pictures)
    : OptionScreen(std::move(theme), std::move(pictures)) {
  setName("SettingScreen");
}

SettingScreen::~SettingScreen() = default;

void SettingScreen::setupHeader() {
  setTitle(_("設定"));
  // The button only raises SHOW_RULE. Opening the rules is left to whoever listens to this screen.
  mRuleButton = button(
      _("ルール"), [this] { raise(SHOW_RULE); }, uikit::ButtonStyle::FORWARD);
  mRuleButton->setName("ruleButton");
  mQuitButton = button(
      _("閉じる"), [this] { close(); }, uikit::ButtonStyle::PLAIN);
  mQuitButton->setName("quitButton");
  header()->setLeftItem(mQuitButton);
  header()->setRightItem(mRuleButton);
}

// Makes one slider bound to an integer setting and returns it between its two end labels. The
// setting's name serves for the slider's name and for its registration with addControl, so it must
// be unique on this screen.
std::shared_ptr<display::DisplayObject> SettingScreen::slider(StoreKey key, double minimum, double maximum,
                                                              const char* low, const char* high) {
  auto s = std::make_shared<uikit::Slider>(themePtr());
  s->setName(std::string(key.text) + "Slider");
  s->setSize(SLIDER_WIDTH, -1);
  s->setRange(minimum, maximum);
  s->setStep(SLIDER_STEP);
  s->setPage(SLIDER_PAGE);
  // Set before the listener is attached, so putting in the stored value cannot write it back.
  s->setValue(client().setting(key));
  // The listener is kept by the slider itself. A strong pointer captured here would form a cycle
  // and the slider would never be freed, hence the weak one.
  s->addEventListener(uikit::Slider::CHANGE, [this, key, weak = std::weak_ptr<uikit::Slider>(s)](display::Event&) {
    // The slider works in doubles while the setting is an int, so the value is rounded to the
    // nearest whole number: 49.6 is stored as 50.
    if (auto live = weak.lock()) client().setSetting(key, static_cast<int>(std::lround(live->value())));
  });
  // Only the volume slider gets this second listener. The sample plays once when the interaction
  // ends, not at each step of a drag, and the volume is loaded first so that the sample is heard
  // at the level just chosen.
  if (key.slot == Setting::SOUND_EFFECTS_VOLUME.slot) {
    s->addEventListener(uikit::Slider::END_INTERACTION, [](display::Event&) {
      SoundManager::loadSoundEffectVolume();
      SoundManager::play(VOLUME_SAMPLE);
    });
  }
  addControl(key.text, s);
  return hgroup({smallLabel(_(low), SIDE_LABEL_SIZE), s, smallLabel(_(high), SIDE_LABEL_SIZE)});
}

// The order of the pushes is the order of the rows. The first group has no title, unlike the two
// made by toggleGroup.
std::vector<uikit::ListGroup> SettingScreen::buildGroups() {
  uikit::ListGroup group;
  group.rows.push_back(row(_("ゲーム速度"),
                           slider(Setting::GAME_SPEED, Setting::GAME_SPEED_MIN, Setting::GAME_SPEED_MAX, "遅", "速"),
                           Setting::GAME_SPEED.text));
  group.rows.push_back(row(_("効果音"),
                           slider(Setting::SOUND_EFFECTS_VOLUME, Setting::SOUND_EFFECTS_VOLUME_MIN,
                                  Setting::SOUND_EFFECTS_VOLUME_MAX, "小", "大"),
                           Setting::SOUND_EFFECTS_VOLUME.text));

  auto toggle = std::make_shared<uikit::ToggleSwitch>(themePtr());
  toggle->setName("skipGToggle");
  // The skip is stored as a number: nonzero shows as on, and the listener writes back 1 or 0.
  toggle->setIsSelected(client().setting(Setting::GAME_SKIP) != 0);
  toggle->addEventListener(uikit::ToggleSwitch::CHANGE,
                           [this, weak = std::weak_ptr<uikit::ToggleSwitch>(toggle)](display::Event&) {
                             if (auto live = weak.lock())
                               client().setSetting(Setting::GAME_SKIP, live->isSelected() ? 1 : 0);
                           });
  addControl(Setting::GAME_SKIP.text, toggle);
  group.rows.push_back(row(_("フォールド後のスキップ"), toggle, Setting::GAME_SKIP.text));

  // The setting stores the position in this list, so reordering the names would change the meaning
  // of values already stored.
  auto names =
      std::make_shared<uikit::PickerList>(std::vector<std::string>{_("戦国風"), _("ノーマル"), _("CPU")}, themePtr());
  names->setName("nameTypePicker");
  names->setSelectedIndex(client().setting(Setting::NAME_TYPE));
  names->addEventListener(uikit::PickerList::CHANGE, [this](display::Event& e) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no int. A
    // negative index means no selection and is not stored.
    const int* index = std::any_cast<int>(&e.data());
    if (!index || *index < 0) return;
    // A name type takes effect from the next game, which the player is told at each change.
    showAlert(_("アラート"), _("次回のゲームから有効になります"), {OK_LABEL});
    client().setSetting(Setting::NAME_TYPE, *index);
  });
  addControl(Setting::NAME_TYPE.text, names);
  group.rows.push_back(row(_("名前のタイプ"), names, Setting::NAME_TYPE.text));

  group.rows.push_back(resetRow(_("設定の初期化"), [this] { client().resetSettings(); }));
  for (auto& r : commonRows())
    group.rows.push_back(std::move(r));
  // Pairs of setting name and label id, shown in this order. A further switch needs only a line
  // here, plus a text in helps() if it is to be explained.
  static constexpr std::pair<const char*, const char*> AIDS[] = {
      {Extra::AID_AMOUNTS, "ボタンに金額を表示"},
      {Extra::AID_HAND_NAME, "自分の役を表示"},
      {Extra::AID_DRAWS, "交換枚数を表示"},
      {Extra::AID_SHOWDOWN, "勝負の説明"},
      {Extra::AID_CONFIRM_FOLD, "フォールドの確認"},
      {Extra::AID_SORT, "並べ替えボタン"},
      {Extra::UPRIGHT, "ラベルを水平に表示"},
      {Extra::REDUCE_MOTION, "動きを減らす"},
      {Extra::COACH, "交換のコーチ"},
      {Extra::SIDE_BANDS, "横の記録と役の一覧"},
      {Extra::DECK4, "4色のトランプ"},
      {Extra::BIG_INDEX, "大きな数字"},
  };
  static constexpr std::pair<const char*, const char*> RECORDS[] = {{Extra::HISTORY, "ハンド履歴と成績グラフ"}};
  return {group, toggleGroup(_("表示とヒント"), AIDS), toggleGroup(_("記録"), RECORDS)};
}

// Makes one switch per pair. The pairs are only read during the call, since the key is copied into
// a string that the listener owns.
uikit::ListGroup SettingScreen::toggleGroup(const std::string& title,
                                            std::span<const std::pair<const char*, const char*>> toggles) {
  uikit::ListGroup group{title, {}};
  for (const auto& [key, label] : toggles) {
    const std::string name = key;
    auto toggle = std::make_shared<uikit::ToggleSwitch>(themePtr());
    toggle->setName(name + "Toggle");
    toggle->setIsSelected(client().extraOn(name));
    toggle->addEventListener(
        uikit::ToggleSwitch::CHANGE, [this, name, weak = std::weak_ptr<uikit::ToggleSwitch>(toggle)](display::Event&) {
          // Stored before the card set is chosen below, because that choice reads both card
          // settings back from the client. Switching on large indices while four colours are on
          // thus passes true for both.
          if (auto live = weak.lock()) client().setExtra(name, live->isSelected() ? 1 : 0);
          // The cards this screen shows (the hand rankings) take the new set at once.
          if (name == Extra::DECK4.text || name == Extra::BIG_INDEX.text)
            card_sets::use(pictureStore(),
                           {client().extra(Extra::DECK4.text) != 0, client().extra(Extra::BIG_INDEX.text) != 0},
                           platform::shareDir());
        });
    addControl(name, toggle);
    group.rows.push_back(row(_(label), toggle, name));
  }
  return group;
}

}  // namespace poker
