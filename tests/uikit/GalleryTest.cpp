// Every control on one settings-like screen, drawn at content scales 2 and
// 4.8 (phone and tablet) into PNG files in the test folder for looking at;
// chosen pixels are checked so the pictures stay what they show.
#include <cmath>

#include "KitFixture.h"
#include "display/TextField.h"
#include "support/KitSample.h"
#include "uikit/Alert.h"
#include "uikit/Button.h"
#include "uikit/Callout.h"
#include "uikit/GroupedList.h"
#include "uikit/HorizontalGroup.h"
#include "uikit/PanelScreen.h"
#include "uikit/PickerList.h"
#include "uikit/Slider.h"
#include "uikit/ToggleSwitch.h"

namespace {

class KitGalleryTest : public KitFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(KitGalleryTest, DrawsTheLightThemeCrisplyAtEveryScale) {
  const auto [pw, ph] = GetParam();
  make(pw, ph);
  const double scale = pw / 320.0;
  testsupport::KitSample g = testsupport::KitSample::make(theme);
  g.screen->setSize(320, stage().stageHeight());
  put(g.screen);
  harness->step(10);
  const std::string tag = std::to_string(pw) + "x" + std::to_string(ph);
  auto shot = harness->capture();
  ASSERT_TRUE(shot);
  display::DisplayEngine::savePng(shot.get(), "uikit-gallery-" + tag + ".png");

  auto px = [&](double x, double y) {
    return testsupport::HeadlessHarness::pixel(shot.get(), static_cast<int>(x * scale), static_cast<int>(y * scale));
  };
  // Grey ground at the list's side, white rows, the switch's green.
  const auto ground = px(3, 200);
  EXPECT_EQ(ground.r, 0xEF);
  EXPECT_EQ(ground.b, 0xF4);
  const display::Rectangle row = g.list->rowAt(0, 0)->getBounds(&stage());
  const auto white = px(row.x + 60, row.y + 3);
  EXPECT_EQ(white.r, 0xFF);
  EXPECT_EQ(white.g, 0xFF);
  const display::Rectangle sw = g.toggle->getBounds(&stage());
  const auto green = px(sw.x + 8, sw.y + sw.height / 2);
  EXPECT_EQ(green.g, 0xD9);

  // The open picker, a callout at the help button and an alert.
  g.picker->openList();
  auto label = std::make_shared<display::TextField>(0, 0, "対戦相手(CPU)の名前のタイプを\n変更することができます。",
                                                    "MiguMix1PR", 12, 0x000000);
  label->setAutoSize(display::AutoSize::BOTH_DIRECTIONS);
  harness->step(2);
  shot = harness->capture();
  display::DisplayEngine::savePng(shot.get(), "uikit-gallery-picker-" + tag + ".png");
  g.picker->closeList();
  uikit::Callout::show(label, g.help, theme);
  harness->step(2);
  shot = harness->capture();
  display::DisplayEngine::savePng(shot.get(), "uikit-gallery-callout-" + tag + ".png");
  uikit::Alert::show("アラート", "初期状態に戻しますか？", {"    OK    ", "    Cancel    "}, *g.screen, nullptr, theme);
  harness->step(2);
  shot = harness->capture();
  display::DisplayEngine::savePng(shot.get(), "uikit-gallery-alert-" + tag + ".png");
}

INSTANTIATE_TEST_SUITE_P(Scales, KitGalleryTest, ::testing::Values(std::pair{640, 1136}, std::pair{1536, 2048}));

}  // namespace
