/*
 * Turns touches on the human's cards into a selection for the exchange. A touch start adds cards,
 * rebuilds the selection around the touched card or cancels it, while an already selected card
 * waits for the touch end to be removed. The card list is the source, and the space-joined text
 * sent to the host is derived from it, so code that changes the list must refresh the text before
 * asking the host again. User changes end in afterChange, which raises the event and then grays
 * cards against the new text.
 */
#include "game/view/ExchangeSelection.h"

#include <algorithm>

#include "display/TouchEvent.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableStage.h"

namespace poker {

ExchangeSelection::ExchangeSelection(const TableStage& stage, const TableEvents& events, PlayerViewManager& seats,
                                     CardViewManager& cards, Host& host)
    : mStage(stage), mEvents(events), mSeats(seats), mCards(cards), mHost(host) {}

ExchangeSelection::~ExchangeSelection() = default;

bool ExchangeSelection::canSelect(const CardView& card, const std::optional<std::string>& selectedCardsStr) {
  if (!mStage.inputOpen()) return false;
  // A given text replaces the current selection even when it is empty, which is how onTouchBegan
  // asks whether a card could start a selection alone.
  const std::string text = selectedCardsStr ? *selectedCardsStr : mSelectedCardsStr.value_or("");
  // A card already in the text passes without asking the host.
  if (!card.mCardStr.empty() && text.find(card.mCardStr) != std::string::npos) return true;
  return mHost.canSelect(card.mCardStr, text);
}

std::vector<std::string> ExchangeSelection::selectableCards(const CardView* card) {
  return mHost.selectableCards(card ? std::optional<std::string>(card->mCardStr) : std::nullopt,
                               mSelectedCardsStr.value_or(""));
}

void ExchangeSelection::onButtonCancel() {
  removeCards(mSelectedCards);
  afterChange();
}

void ExchangeSelection::onTouch(const display::TouchEvent& event) {
  if (mStage.humanInput() != HumanInput::CHANGE) return;
  const display::Point global{event.touch().globalX, event.touch().globalY};
  if (event.phase() == display::TouchPhase::BEGAN) {
    onTouchBegan(global);
  } else if (event.phase() == display::TouchPhase::ENDED) {
    onTouchEnded(global);
  }
}

void ExchangeSelection::onTouchBegan(display::Point global) {
  // Forgets a card left from an earlier touch, so the end of this one cannot act on it.
  mSelectedCard.reset();
  const bool quick = mHost.quickSelect();
  auto card = mSeats.getMouseDownCard(global);
  if (!card) {
    // Beside a button the button takes the touch.
    if (!mHost.isButtonArea(global)) onButtonCancel();
    return;
  }
  if (isSelected(card.get())) {
    mSelectedCard = card;
    return;
  }
  if (canSelect(*card)) {
    if (quick) {
      // The touched card is not added separately here: it joins through the host's list.
      addCards(selectableCards(card.get()));
    } else {
      addCard(card);
    }
  } else if (canSelect(*card, std::string())) {
    // The card starts a selection of its own: keep what may go with it.
    if (quick) {
      if (const auto sorted = mHost.sortBySuit(mSelectedCardsStr.value_or(""))) {
        mSelectedCards.clear();
        for (const auto& str : *sorted) {
          if (auto view = mCards.getCardViewFromString(str)) addCard(view, false);
        }
        // addCard refreshes the text per card, but if none was added the old text would remain.
        updateSelectedCardsStr();
      }
    }
    // Greedy rebuild: touching A with B, C and D selected tests B against "A"; if B passes, C is
    // tested against "A B". Jokers are dropped without a test.
    std::string text = card->mCardStr;
    std::vector<std::shared_ptr<CardView>> dropped;
    for (const auto& selected : mSelectedCards) {
      if (!selected->isJoker() && canSelect(*selected, text)) {
        text += ' ';
        text += selected->mCardStr;
      } else {
        dropped.push_back(selected);
      }
    }
    removeCards(dropped);
    addCard(card);
    if (quick) addCards(selectableCards(nullptr));
  } else {
    onButtonCancel();
    // onButtonCancel has already run afterChange.
    return;
  }
  afterChange();
}

void ExchangeSelection::onTouchEnded(display::Point global) {
  if (!mSelectedCard) return;
  mSelectedCard.reset();
  // Looked up again at the release point, so letting go away from the selected cards changes
  // nothing.
  auto card = mSeats.getMouseDownCard(global);
  if (!card || !isSelected(card.get())) return;
  removeCards({card});
  afterChange();
}

bool ExchangeSelection::isSelected(const CardView* card) const {
  return std::any_of(mSelectedCards.begin(), mSelectedCards.end(), [card](const auto& c) { return c.get() == card; });
}

void ExchangeSelection::addCard(const std::shared_ptr<CardView>& card, bool animate) {
  // Skipping null lets addCards pass on strings that have no view.
  if (!card || isSelected(card.get())) return;
  mSelectedCards.push_back(card);
  updateSelectedCardsStr();
  if (animate) mSeats.selectCardAnimation(card);
}

void ExchangeSelection::addCards(const std::vector<std::string>& cardStrs) {
  for (const auto& str : cardStrs)
    addCard(mCards.getCardViewFromString(str));
}

void ExchangeSelection::removeCards(const std::vector<std::shared_ptr<CardView>>& cards) {
  if (cards.empty()) return;
  // A copy: `cards` may be the selection itself.
  const std::vector<std::shared_ptr<CardView>> gone = cards;
  std::erase_if(mSelectedCards, [&](const auto& c) { return std::find(gone.begin(), gone.end(), c) != gone.end(); });
  updateSelectedCardsStr();
  mSeats.unSelectCardsAnimation(gone);
}

void ExchangeSelection::updateSelectedCardsStr() {
  std::string text;
  for (const auto& card : mSelectedCards) {
    if (!text.empty()) text += ' ';
    text += card->mCardStr;
  }
  mSelectedCardsStr = std::move(text);
}

void ExchangeSelection::afterChange() {
  if (mEvents.onSelectionChanged) mEvents.onSelectionChanged();
  updateGlayCard();
}

void ExchangeSelection::updateGlayCard() {
  auto human = mSeats.getHumanPlayer();
  if (human) human->setGlayCard(true, [this](const CardView& card) { return canSelect(card); });
}

// Raises no event and leaves the graying as it is.
void ExchangeSelection::clear() {
  mSelectedCard.reset();
  if (mSelectedCards.empty()) return;
  mSelectedCards.clear();
  mSelectedCardsStr = "";
}

}  // namespace poker
