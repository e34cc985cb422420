#include "uikit/ToggleSwitch.h"

namespace uikit {

ToggleSwitch::ToggleSwitch(std::shared_ptr<const Theme> theme) : Control(std::move(theme)), mPress(*this, {}) {}
ToggleSwitch::~ToggleSwitch() = default;
void ToggleSwitch::setIsSelected(bool v) {
  mSelected = v;
}
void ToggleSwitch::initialize() {}
void ToggleSwitch::layout() {}

}  // namespace uikit
