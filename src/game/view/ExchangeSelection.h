#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Point.h"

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
  void onTouchBegan(display::Point global);
  void onTouchEnded(display::Point global);
  // A visible action button's enlarged area holds the stage point.
  [[nodiscard]] bool isButtonArea(display::Point global) const;
  [[nodiscard]] bool isSelected(const CardView* card) const;
  void addCard(const std::shared_ptr<CardView>& card, bool animate = true);
  void addCards(const std::vector<std::string>& cardStrs);
  void removeCards(const std::vector<std::shared_ptr<CardView>>& cards);
  void updateSelectedCardsStr();
  // The current buttons again and the grayed cards, after a change.
  void afterChange();
  // The cards "gSc" brings along with the card (none: with the selection alone).
  [[nodiscard]] std::vector<std::string> selectableCards(const CardView* card);

  GameScene& mScene;
  std::vector<std::shared_ptr<CardView>> mSelectedCards;
  std::optional<std::string> mSelectedCardsStr;
  std::shared_ptr<CardView> mSelectedCard;
};

}  // namespace poker
