#pragma once

namespace display {

// Pixels per design unit of the display surface. Text labels and generated
// textures are made at their design size times this factor, so they are
// crisp on any screen; the screen fitting sets it.
double contentScaleFactor();
void setContentScaleFactor(double factor);

}  // namespace display
