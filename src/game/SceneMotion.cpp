/*
 * Gives the scene manager a callback that returns the reduced transition time, or 0 while the
 * option is off.
 */
#include "game/SceneMotion.h"

#include "framework/SceneManager.h"
#include "game/EngineClient.h"
#include "game/view/Motion.h"
#include "playingcards/setting/Extra.h"

namespace poker {

void followReducedMotion() {
  SceneManager::instance().setShortTransitions([] {
    EngineClient client;
    return client.extraOn(Extra::REDUCE_MOTION) ? motion::REDUCED_SECONDS : 0;
  });
}

}  // namespace poker
