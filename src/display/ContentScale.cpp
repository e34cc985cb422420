/*
 * Holds one scale for the whole process, initially 1; zero and negative values are ignored.
 */
#include "display/ContentScale.h"

namespace display {

namespace {
double& factor() {
  static double f = 1;
  return f;
}
}  // namespace

double contentScaleFactor() {
  return factor();
}
void setContentScaleFactor(double f) {
  if (f > 0) factor() = f;
}

}  // namespace display
