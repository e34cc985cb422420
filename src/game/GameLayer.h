#pragma once

#include "display/Sprite.h"

namespace poker {

class GameScene;

// The container of the whole table: seats, cards, labels, pot, round label,
// titles. It knows its scene and has no behaviour of its own.
class GameLayer : public display::Sprite {
 public:
  explicit GameLayer(GameScene& scene) : mScene(scene) { setName("gameLayer"); }
  [[nodiscard]] GameScene& scene() const { return mScene; }
  [[nodiscard]] std::string typeName() const override { return "GameLayer"; }

 private:
  GameScene& mScene;
};

}  // namespace poker
