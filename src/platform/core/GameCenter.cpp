/*
 * Looking up and replacing the leaderboard service use the same ServiceSlot, with NoGameCenter for
 * systems that have none.
 */
#include "platform/core/GameCenter.h"

#include "platform/core/ServiceSlot.h"

namespace platform {

namespace {
using Slot = ServiceSlot<GameCenter, NoGameCenter>;
}  // namespace

GameCenter& GameCenter::current() {
  return Slot::current();
}
void GameCenter::install(std::shared_ptr<GameCenter> gameCenter) {
  Slot::install(std::move(gameCenter));
}

}  // namespace platform
