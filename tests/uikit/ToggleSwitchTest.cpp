/*
 * Taps a switch and sets it from code, checking that its state, its change events and the resting
 * place of its thumb agree.
 */
#include "uikit/ToggleSwitch.h"

#include "KitFixture.h"

namespace {

using ToggleSwitchTest = KitFixture;

TEST_F(ToggleSwitchTest, ATapFlipsItAndSaysSoOnce) {
  auto toggle = put(std::make_shared<uikit::ToggleSwitch>(theme), 100, 100);
  std::vector<bool> seen;
  toggle->addEventListener(uikit::ToggleSwitch::CHANGE, [&](display::Event&) { seen.push_back(toggle->isSelected()); });
  tapOn(*toggle);
  tapOn(*toggle);
  tapOn(*toggle);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  toggle->setIsSelected(true);  // unchanged: no event
  EXPECT_EQ(seen.size(), 3u);
  toggle->setIsSelected(false);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ToggleSwitchTest, ThumbSlidesToTheSideOfTheState) {
  auto toggle = put(std::make_shared<uikit::ToggleSwitch>(theme), 100, 100);
  // Measured in the switch's own coordinates, so its place on the stage does not matter. It relies
  // on the thumb being the child at index 2.
  const auto thumbX = [&] {
    const display::Rectangle b = toggle->getChildAt(2)->getBounds(toggle.get());
    return b.x + b.width / 2;
  };
  EXPECT_LT(thumbX(), uikit::ToggleSwitch::WIDTH / 2);
  tapOn(*toggle);
  // The thumb is animated, so it is read only after the slide has had time to end.
  harness->wait(uikit::ToggleSwitch::SLIDE_DURATION + 0.05);
  EXPECT_GT(thumbX(), uikit::ToggleSwitch::WIDTH / 2);
  EXPECT_EQ(toggle->controlWidth(), uikit::ToggleSwitch::WIDTH);
}

TEST_F(ToggleSwitchTest, DisabledIgnoresTaps) {
  auto toggle = put(std::make_shared<uikit::ToggleSwitch>(theme), 100, 100);
  toggle->setIsEnabled(false);
  tapOn(*toggle);
  EXPECT_FALSE(toggle->isSelected());
}

}  // namespace
