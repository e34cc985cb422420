#pragma once

#include <memory>

#include "uikit/GroupedList.h"
#include "uikit/PanelScreen.h"
#include "uikit/PickerList.h"
#include "uikit/ToggleSwitch.h"

namespace testsupport {

// A settings screen made of every kit control (for pictures and benchmarks):
// header with back and forward items, a grouped list with a slider row, a
// toggle, a picker with a help button, buttons, and `extraRows` plain rows.
struct KitSample {
  std::shared_ptr<uikit::PanelScreen> screen;
  std::shared_ptr<uikit::GroupedList> list;
  std::shared_ptr<uikit::PickerList> picker;
  std::shared_ptr<uikit::ToggleSwitch> toggle;
  std::shared_ptr<display::DisplayObject> help;

  static KitSample make(const std::shared_ptr<const uikit::Theme>& theme, int extraRows = 1);
};

}  // namespace testsupport
