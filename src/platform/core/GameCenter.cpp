#include "platform/core/GameCenter.h"

namespace platform {

namespace {
std::shared_ptr<GameCenter>& slot() {
  static std::shared_ptr<GameCenter> gameCenter = std::make_shared<NoGameCenter>();
  return gameCenter;
}
}  // namespace

GameCenter& GameCenter::current() {
  return *slot();
}
void GameCenter::install(std::shared_ptr<GameCenter> gameCenter) {
  slot() = gameCenter ? std::move(gameCenter) : std::make_shared<NoGameCenter>();
}

}  // namespace platform
