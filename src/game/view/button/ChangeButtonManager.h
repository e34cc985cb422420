#pragma once

#include "game/view/button/ButtonManager.h"

namespace poker {

// The human's exchange buttons; they follow the card selection.
class ChangeButtonManager : public ButtonManager {
 public:
  explicit ChangeButtonManager(GameScene& scene);
  ~ChangeButtonManager() override;
};

}  // namespace poker
