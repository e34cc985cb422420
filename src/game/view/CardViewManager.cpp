/*
 * Creates the deck a few cards at a time on a timer, then serves as its index and lays it out as
 * the stock. The constructor only queues the card codes; each batch schedules the next, and after
 * the last one a separate tick sets the created flag and calls the callback. Until then lookups
 * find only the cards made so far. Lookup and stock layout both rely on the list keeping the order
 * of the codes, so it must not be sorted or shuffled.
 */
#include "game/view/CardViewManager.h"

#include <algorithm>

#include "game/view/TableStage.h"
#include "platform/core/Timers.h"
#include "playingcards/Card.h"

namespace poker {

namespace {
constexpr int SUIT_CARDS = 13;
constexpr int REGULAR_SUITS = 4;
constexpr int JOKERS = 2;
}  // namespace

// The stage is kept by reference and must outlive the manager. No card exists yet when the
// constructor returns.
CardViewManager::CardViewManager(const TableStage& stage, Callback createdCardsCallback)
    : mStage(stage), mCreatedCardsCallback(std::move(createdCardsCallback)) {
  // Taken from the end: codes 1 to 54 in ascending order.
  for (int code = CARD_NUM; code >= 1; --code)
    mCardsBuf.push_back(code);
  mCards.reserve(CARD_NUM);
  scheduleBatch();
}

CardViewManager::~CardViewManager() {
  *mAlive = false;
  // A pending timer has captured this object, so it is cancelled before the object goes.
  if (mTimer) platform::Timers::current().cancel(mTimer);
}

void CardViewManager::scheduleBatch() {
  // mAlive is owned by the manager alone, so once that is destroyed lock() gives null and a late
  // callback returns without touching members.
  std::weak_ptr<bool> alive = mAlive;
  mTimer = platform::Timers::current().after(BATCH_DELAY_MS, [this, alive] {
    if (!alive.lock()) return;
    // This timer has fired, so its id is forgotten before createBatch stores a new one.
    mTimer = 0;
    createBatch();
  });
}

void CardViewManager::createBatch() {
  for (int i = 0; i < BATCH_SIZE; ++i) {
    // The 54 cards take eleven batches. The last makes four, then finds the buffer empty here and
    // arranges the completion instead of another batch.
    if (mCardsBuf.empty()) {
      std::weak_ptr<bool> alive = mAlive;
      mTimer = platform::Timers::current().after(BATCH_DELAY_MS, [this, alive] {
        if (!alive.lock()) return;
        mTimer = 0;
        mCreated = true;
        // Moved out first: the callback may reset this manager.
        Callback done = std::move(mCreatedCardsCallback);
        mCreatedCardsCallback = nullptr;
        if (done) done();
      });
      return;
    }
    const int code = mCardsBuf.back();
    mCardsBuf.pop_back();
    // Codes count from 1. Code 14 gives suit 1 and number 1, and the jokers 53 and 54 give suit 4
    // with numbers 1 and 2.
    const int suit = (code - 1) / SUIT_CARDS;
    const int number = code - SUIT_CARDS * suit;
    auto card = std::make_shared<CardView>();
    card->createView(Card::getCardString(number, suit), mStage.pictures());
    card->setFaceUp(false);
    mCards.push_back(std::move(card));
  }
  scheduleBatch();
}

std::shared_ptr<CardView> CardViewManager::getCardView(int number, int suit) const {
  const int index = suit * SUIT_CARDS + number - 1;
  // The number needs its own check: number 0 of suit 1 would give index 12, which is the last card
  // of suit 0.
  if (number < 1 || index < 0 || index >= static_cast<int>(mCards.size())) return nullptr;
  return mCards[static_cast<std::size_t>(index)];
}

std::shared_ptr<CardView> CardViewManager::getCardViewFromString(const std::string& str,
                                                                 bool isWriteJokerBehaveStr) const {
  // Returned before the joker part is handled, since this card is shared beyond this manager.
  if (str == CardView::PATH_CARD_STR) return CardView::getPathCard();
  if (str.size() < 3) return nullptr;
  const int suit = Card::getSuitFromCardStr(str);
  const int number = Card::getNumberFromCardStr(str);
  // Suit 4 is let through for the jokers. Its numbers above 2 pass this test but fall outside the
  // list, so getCardView returns null.
  if (suit < 0 || suit > REGULAR_SUITS || number < 1 || number > SUIT_CARDS) return nullptr;
  auto card = getCardView(number, suit);
  if (!card) return nullptr;
  // A lookup changes the card: the joker part is either written or cleared, so none is left over
  // from an earlier lookup.
  if (isWriteJokerBehaveStr) {
    card->mJokerBehaveCardStr = Card::getJokerBehaveCardStr(str);
  } else {
    card->mJokerBehaveCardStr.reset();
  }
  return card;
}

// A string without a card leaves a null in its place, so the result lines up with the input and
// callers must check the entries.
std::optional<CardViewManager::CardList> CardViewManager::getCardViewsFromStringArray(
    const std::vector<std::string>& strs, bool isWriteJokerBehaveStr) const {
  if (strs.empty()) return std::nullopt;
  CardList out;
  out.reserve(strs.size());
  for (const auto& s : strs)
    out.push_back(getCardViewFromString(s, isWriteJokerBehaveStr));
  return out;
}

void CardViewManager::refreshPictures() {
  for (const auto& card : mCards)
    card->refreshPictures(mStage.pictures());
}

void CardViewManager::reset() {
  for (const auto& card : mCards) {
    card->removeFromParent();
    card->setPosition(0, 0);
    card->reset();
  }
}

display::Point CardViewManager::getCardPositionDeal() const {
  const auto& area = mStage.gameArea();
  return {area.width * 0.5, area.height * 0.4};
}

// The deal scale multiplies the card's own scale: 0.5 becomes 0.4. Before the first card exists
// the plain factor is returned.
display::Point CardViewManager::getCardScaleDeal() const {
  if (mCards.empty()) return {DEAL_SCALE, DEAL_SCALE};
  return {mCards.front()->getOrigScaleX() * DEAL_SCALE, mCards.front()->getOrigScaleY() * DEAL_SCALE};
}

void CardViewManager::layoutCards(int jokerNum) {
  // The jokers come last in the list, so a lower count leaves them out: 0 jokers lay out 52 cards,
  // 1 lays out 53. Cards left out are not touched.
  const int count = std::min<int>(static_cast<int>(mCards.size()), CARD_NUM - (JOKERS - std::clamp(jokerNum, 0, 2)));
  const display::Point stock = getCardPositionDeal();
  mStockAt = stock;
  const display::Point scale = getCardScaleDeal();
  auto& layer = *mStage.layer;
  for (int i = 0; i < count; ++i) {
    const auto& card = mCards[static_cast<std::size_t>(i)];
    // Each card lies 0.08 units further right and down than the one below it, so the last of 52 is
    // 4.08 units from the first.
    card->setPosition(stock.x + STOCK_OFFSET * i, stock.y + STOCK_OFFSET * i);
    card->setScaleX(scale.x);
    card->setScaleY(scale.y);
    layer.addChild(card);
  }
}

void CardViewManager::recalcLayout() {
  const display::Point stock = getCardPositionDeal();
  // Cards are shifted by the distance the stock moved, which keeps their stagger. When the area
  // widens from 320 to 400 units, the stock's x goes from 160 to 200 and each card moves by 40.
  const double dx = stock.x - mStockAt.x, dy = stock.y - mStockAt.y;
  mStockAt = stock;
  if (dx == 0 && dy == 0) return;
  const auto* layer = mStage.layer.get();
  for (const auto& card : mCards) {
    // Cards held by another parent, such as a seat, have coordinates of their own and are left
    // alone.
    if (card->parent() == layer) card->setPosition(card->x() + dx, card->y() + dy);
  }
}

}  // namespace poker
