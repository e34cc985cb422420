#pragma once

namespace tween {

// An ease maps progress in [0, 1] to eased progress; every ease here returns
// exactly 0 at 0 and exactly 1 at 1, so a finished tween lands on its target.
using EaseFn = double (*)(double);

struct Ease {
  static double linear(double t);
  // The tween library's default ease-out.
  static double quadOut(double t);
  static double quartOut(double t);
  // Overshoots and settles: amplitude 1, period 0.3.
  static double elasticOut(double t);
};

}  // namespace tween
