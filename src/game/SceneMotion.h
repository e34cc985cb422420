#pragma once

namespace poker {

class EngineClient;

// The scene switches follow the reduce-motion option as the app plays it
// (the desktop's preference until the player has chosen): short cross-fades
// while it is on, the usual slides and fades while it is off.
void followReducedMotion(EngineClient& client);

}  // namespace poker
