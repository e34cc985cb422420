#include "game/view/ExchangeSelection.h"

#include "display/TouchEvent.h"
#include "game/view/CardView.h"

namespace poker {

ExchangeSelection::ExchangeSelection(GameScene& scene) : mScene(scene) {}

ExchangeSelection::~ExchangeSelection() = default;

bool ExchangeSelection::canSelect(const CardView& /*card*/, const std::optional<std::string>& /*selectedCardsStr*/) {
  (void)mScene;
  return false;
}

void ExchangeSelection::onButtonCancel() {}

void ExchangeSelection::onTouch(const display::TouchEvent& /*event*/) {}

void ExchangeSelection::updateGlayCard() {}

void ExchangeSelection::clear() {
  if (mSelectedCards.empty()) return;
  mSelectedCards.clear();
  mSelectedCardsStr = "";
  mSelectedCard.reset();
}

}  // namespace poker
