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
class CardViewManager;
class PlayerViewManager;
struct TableEvents;
struct TableStage;

// The human's choice of cards to give away in an exchange round. It asks its
// host (the director, which asks the engine) which cards may go together,
// grays the ones it would refuse and raises onSelectionChanged.
class ExchangeSelection {
 public:
  class Host {
   public:
    virtual ~Host() = default;
    [[nodiscard]] virtual bool canSelect(const std::string& card, const std::string& selection) = 0;
    // The cards that go with `card` (none: with the selection alone).
    [[nodiscard]] virtual std::vector<std::string> selectableCards(const std::optional<std::string>& card,
                                                                   const std::string& selection) = 0;
    // The selection in the order of the suit to discard; nothing when refused.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> sortBySuit(const std::string& selection) = 0;
    // A touch takes what the engine brings along, not just one card.
    [[nodiscard]] virtual bool quickSelect() const = 0;
    // A visible action button's enlarged area holds the stage point.
    [[nodiscard]] virtual bool isButtonArea(display::Point global) const = 0;
  };

  ExchangeSelection(const TableStage& stage, const TableEvents& events, PlayerViewManager& seats,
                    CardViewManager& cards, Host& host);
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
  [[nodiscard]] bool isSelected(const CardView* card) const;
  void addCard(const std::shared_ptr<CardView>& card, bool animate = true);
  void addCards(const std::vector<std::string>& cardStrs);
  void removeCards(const std::vector<std::shared_ptr<CardView>>& cards);
  void updateSelectedCardsStr();
  // The current buttons again and the grayed cards, after a change.
  void afterChange();
  // The cards the engine brings along with the card (none: with the selection alone).
  [[nodiscard]] std::vector<std::string> selectableCards(const CardView* card);

  const TableStage& mStage;
  const TableEvents& mEvents;
  PlayerViewManager& mSeats;
  CardViewManager& mCards;
  Host& mHost;
  std::vector<std::shared_ptr<CardView>> mSelectedCards;
  std::optional<std::string> mSelectedCardsStr;
  std::shared_ptr<CardView> mSelectedCard;
};

}  // namespace poker
