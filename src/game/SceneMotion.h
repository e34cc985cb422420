#pragma once

namespace poker {

// From now on the scene switches follow the reduce-motion option as the app
// plays it at each switch (the desktop's preference, which may answer late,
// until the player has chosen): short cross-fades while it is on, the usual
// slides and fades while it is off.
void followReducedMotion();

}  // namespace poker
