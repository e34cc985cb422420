#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {
class TouchEvent;
}

namespace poker {

class CardView;
class GameScene;

// The human's choice of cards to give away in an exchange round. It asks the
// engine which cards may go together and grays the ones it would refuse.
class ExchangeSelection {
 public:
  explicit ExchangeSelection(GameScene& scene);
  ~ExchangeSelection();
  ExchangeSelection(const ExchangeSelection&) = delete;
  ExchangeSelection& operator=(const ExchangeSelection&) = delete;

  // Whether the card may join the selection text (the current one when none).
  [[nodiscard]] bool canSelect(const CardView& card, const std::optional<std::string>& selectedCardsStr = std::nullopt);
  // Lowers every selected card, refreshes the grayed cards and shows the current buttons again.
  void onButtonCancel();
  [[nodiscard]] const std::optional<std::string>& getSelectedCardsStr() const { return mSelectedCardsStr; }
  [[nodiscard]] int getSelectedCardsNum() const { return static_cast<int>(mSelectedCards.size()); }
  [[nodiscard]] const std::vector<std::shared_ptr<CardView>>& selectedCards() const { return mSelectedCards; }

  // A touch on the game layer or the background.
  void onTouch(const display::TouchEvent& event);
  // The human seat grays the cards canSelect refuses (none while input is disabled).
  void updateGlayCard();
  // Empties the selection without moving cards.
  void clear();

 private:
  GameScene& mScene;
  std::vector<std::shared_ptr<CardView>> mSelectedCards;
  std::optional<std::string> mSelectedCardsStr;
  std::shared_ptr<CardView> mSelectedCard;
};

}  // namespace poker
