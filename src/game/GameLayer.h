#pragma once

#include "display/Sprite.h"

namespace poker {

// The container of the whole table: seats, cards, labels, pot, round label,
// titles. It has no behaviour of its own.
class GameLayer : public display::Sprite {
 public:
  GameLayer() { setName("gameLayer"); }
  [[nodiscard]] std::string typeName() const override { return "GameLayer"; }
};

}  // namespace poker
