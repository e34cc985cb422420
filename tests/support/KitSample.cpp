/*
 * Builds a filled settings screen in one call. The controls are made first, placed in the rows of
 * two groups, and the groups are given to a list that fills the screen's content. The returned
 * struct shares ownership of the main parts, so a caller can act on the same toggle or picker that
 * is shown.
 */
#include "support/KitSample.h"

#include <string>
#include <vector>

#include "display/TextField.h"
#include "uikit/Button.h"
#include "uikit/HorizontalGroup.h"
#include "uikit/Slider.h"

namespace testsupport {

namespace {

// A label that sizes itself to its text, which is why it is created with width and height 0.
std::shared_ptr<display::TextField> small(const std::string& text) {
  auto t = std::make_shared<display::TextField>(0, 0, text, "MiguMix1PR", 10, 0x000000);
  t->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  return t;
}

}  // namespace

KitSample KitSample::make(const std::shared_ptr<const uikit::Theme>& theme, int extraRows) {
  KitSample g;
  g.screen = std::make_shared<uikit::PanelScreen>(theme);
  g.screen->setTitle("設定");
  g.screen->header()->setLeftItem(std::make_shared<uikit::Button>("閉じる", uikit::ButtonStyle::BACK, theme));
  g.screen->header()->setRightItem(std::make_shared<uikit::Button>("ルール", uikit::ButtonStyle::FORWARD, theme));
  g.list = std::make_shared<uikit::GroupedList>(theme);
  auto sliderRow = std::make_shared<uikit::HorizontalGroup>(5);
  sliderRow->addItem(small("遅"));
  auto slider = std::make_shared<uikit::Slider>(theme);
  slider->setRange(90, 300);
  slider->setStep(1);
  // The start value lies inside the range of 90 to 300 set above.
  slider->setValue(150);
  slider->setSize(130, -1);
  sliderRow->addItem(slider);
  sliderRow->addItem(small("速"));
  g.toggle = std::make_shared<uikit::ToggleSwitch>(theme);
  g.toggle->setIsSelected(true);
  g.picker = std::make_shared<uikit::PickerList>(std::vector<std::string>{"戦国風", "ノーマル", "CPU"}, theme);
  // Indexes count from 0, so this selects the second name.
  g.picker->setSelectedIndex(1);
  auto help = std::make_shared<uikit::Button>("?", uikit::ButtonStyle::BORDERED, theme);
  help->setSize(22, 22);
  // The struct keeps the button as a plain display object; the local variable keeps the Button
  // type for building.
  g.help = help;
  auto share = std::make_shared<uikit::HorizontalGroup>(5);
  share->addItem(std::make_shared<uikit::Button>("友人に勧める", uikit::ButtonStyle::BORDERED, theme));
  share->addItem(std::make_shared<uikit::Button>("フォローする", uikit::ButtonStyle::BORDERED, theme));
  // The second group always has this row, even when extraRows is 0.
  std::vector<uikit::ListRow> more{{"シェア", share, nullptr, "share"}};
  // The first extra row has a long label and the later ones are numbered: extraRows = 3 gives the
  // long one, then "行 1" and "行 2". None has a control or an id.
  for (int i = 0; i < extraRows; ++i)
    more.push_back(
        {i == 0 ? "ロイヤルストレートフラッシュ(ワイルド)" : "行 " + std::to_string(i), nullptr, nullptr, ""});
  std::vector<uikit::ListGroup> groups{
      {"",
       {{"ゲーム速度", sliderRow, nullptr, "speed"},
        {"フォールド後のスキップ", g.toggle, nullptr, "skip"},
        {"名前のタイプ", g.picker, g.help, "nameType"},
        {"設定の初期化", std::make_shared<uikit::Button>("リセット", uikit::ButtonStyle::BORDERED, theme), nullptr,
         "reset"}}},
      {"2. その他", std::move(more)},
  };
  g.list->setGroups(std::move(groups));
  g.screen->addContent(g.list, uikit::Anchors::fill());
  return g;
}

}  // namespace testsupport
