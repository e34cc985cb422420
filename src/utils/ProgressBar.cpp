/*
 * Draws a loading bar whose ratio is stored only as the bar's horizontal scale, which setRatio
 * writes and ratio reads back.
 */
#include "utils/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "uikit/Shapes.h"

namespace poker {

ProgressBar::ProgressBar(double width, double height) {
  // Serves as margin and corner radius: a height of 10 gives 2, leaving a bar 6 high.
  const double inset = height * 0.2;
  mBackground = std::make_shared<display::Image>(uikit::Shapes::roundedRect(width, height, inset, 0x555555));
  mBackground->setAlpha(0.5);
  addChild(mBackground);
  mBar = std::make_shared<display::Quad>(std::max(0.0, width - 2 * inset), std::max(0.0, height - 2 * inset));
  mBar->setVerticalGradient(0x00EEEE, 0x00AAAA);
  mBar->setPosition(inset, inset);
  mBar->setScaleX(0);
  addChild(mBar);
}

double ProgressBar::ratio() const {
  return mBar->scaleX();
}

void ProgressBar::setRatio(double value) {
  // NaN is caught first because std::clamp would let it through.
  mBar->setScaleX(std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 1.0));
}

}  // namespace poker
