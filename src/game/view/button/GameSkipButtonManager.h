#pragma once

#include "game/view/button/ButtonManager.h"

namespace poker {

// The skip button offered once the human has folded, and the popup shown while skipping.
class GameSkipButtonManager : public ButtonManager {
 public:
  explicit GameSkipButtonManager(GameScene& scene);
  ~GameSkipButtonManager() override;

  // The "スキップ中" popup at vertical position 0.4 over the scene.
  void showPopup();
  void hidePopup();
};

}  // namespace poker
