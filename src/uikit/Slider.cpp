#include "uikit/Slider.h"

namespace uikit {

Slider::Slider(std::shared_ptr<const Theme> theme) : Control(std::move(theme)) {}
Slider::~Slider() = default;
void Slider::setRange(double minimum, double maximum) {
  mMinimum = minimum;
  mMaximum = maximum;
}
void Slider::setStep(double v) {
  mStep = v;
}
void Slider::setValue(double v) {
  mValue = v;
}
bool Slider::hasFocus() const {
  return false;
}
void Slider::setFocus() {}
bool Slider::handleKey(int) {
  return false;
}
void Slider::initialize() {}
void Slider::layout() {}

}  // namespace uikit
