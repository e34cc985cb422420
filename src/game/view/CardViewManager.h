#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Point.h"
#include "game/view/CardView.h"

namespace poker {

struct TableStage;

// The 54 card views of a table (52 cards and two jokers), created in small
// batches on a 1 ms timer, looked up by card string, and laid out as the stock.
class CardViewManager {
 public:
  using Callback = std::function<void()>;
  using CardList = std::vector<std::shared_ptr<CardView>>;

  static constexpr int CARD_NUM = 54;
  static constexpr int BATCH_SIZE = 5;
  static constexpr int BATCH_DELAY_MS = 1;
  static constexpr double STOCK_OFFSET = 0.08;
  static constexpr double DEAL_SCALE = 0.8;

  explicit CardViewManager(const TableStage& stage, Callback createdCardsCallback = nullptr);
  ~CardViewManager();
  CardViewManager(const CardViewManager&) = delete;
  CardViewManager& operator=(const CardViewManager&) = delete;

  [[nodiscard]] const CardList& getCards() const { return mCards; }
  [[nodiscard]] bool isCreated() const { return mCreated; }
  // Index suit × 13 + number − 1; null outside the list.
  [[nodiscard]] std::shared_ptr<CardView> getCardView(int number, int suit) const;
  // "pass" gives the pass card; the joker part is stored or cleared as asked.
  [[nodiscard]] std::shared_ptr<CardView> getCardViewFromString(const std::string& str,
                                                                bool isWriteJokerBehaveStr = false) const;
  // Nothing for an empty list.
  [[nodiscard]] std::optional<CardList> getCardViewsFromStringArray(const std::vector<std::string>& strs,
                                                                    bool isWriteJokerBehaveStr = false) const;
  void reset();
  // Every card made so far takes its pictures again (the card set changed).
  void refreshPictures();
  [[nodiscard]] display::Point getCardPositionDeal() const;
  // The deal scale on both axes.
  [[nodiscard]] display::Point getCardScaleDeal() const;
  // The stock pile for a round with 0 to 2 jokers.
  void layoutCards(int jokerNum);
  // The stock (the cards lying on the game layer) moves to its place on the resized game area.
  void recalcLayout();

 private:
  void scheduleBatch();
  void createBatch();

  const TableStage& mStage;
  CardList mCards;
  std::vector<int> mCardsBuf;
  Callback mCreatedCardsCallback;
  bool mCreated = false;
  std::uint64_t mTimer = 0;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
  // Where the stock was last laid out.
  display::Point mStockAt;
};

}  // namespace poker
