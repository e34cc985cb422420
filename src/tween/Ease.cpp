/*
 * Computes eased progress from linear progress, with input outside 0 to 1 clamped to the end
 * values.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

double Ease::linear(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t;
}

double Ease::quadOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return t * (2 - t);
}

double Ease::quartOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double u = 1 - t;
  return 1 - u * u * u * u;
}

double Ease::elasticOut(double t) {
  if (t <= 0) return 0;
  // The formula alone would end near 1.0005, so the exact 1 has to come from here.
  if (t >= 1) return 1;
  constexpr double kPeriod = 0.3;
  constexpr double kShift = kPeriod / 4;  // asin(1 / amplitude) * period / 2pi with amplitude 1
  return std::pow(2.0, -10 * t) * std::sin((t - kShift) * 2 * std::numbers::pi / kPeriod) + 1;
}

}  // namespace tween
