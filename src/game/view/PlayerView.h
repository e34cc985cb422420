#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Point.h"
#include "display/Sprite.h"
#include "game/view/CardAnimationParam.h"
#include "game/view/layout/SeatGeometry.h"

namespace poker {

class BetView;
class BettingActionView;
class CardView;
struct TableStage;
class PlayerInfoView;
class PokerHandView;
struct RecvDataSubPlayerInfo;

// One seat: its cards in a fan around the seat's origin, its name and score
// panel, and four labels (bet, action, fold, hand name) that live on the game
// layer so that they read above every seat's cards.
class PlayerView : public display::Sprite {
 public:
  static constexpr int TYPE_HUMAN = 1;
  static constexpr int TYPE_CPU = 2;
  static constexpr int TYPE_LAN = 3;
  static constexpr std::uint32_t GLOW_COLOR = 16777215;

  explicit PlayerView(const TableStage& stage);
  ~PlayerView() override;

  void setPlayerInfo(const RecvDataSubPlayerInfo& playerObj);
  void setFold(bool val);
  [[nodiscard]] bool isFold() const { return mIsFold; }
  void setGameScore(std::int64_t score);
  void setDealer(bool isDealer);
  [[nodiscard]] bool isDealer() const { return mIsDealer; }

  // Takes the cards from the stock into the seat; returns the fan moves of all its cards.
  std::vector<CardAnimationParam> deal(const std::vector<std::shared_ptr<CardView>>& cards);
  // The fan moves of the seat's cards from where they lie now; stores their resting and raised points.
  std::vector<CardAnimationParam> calcCardsLayout();
  // Re-stacks the cards in hand order, taking any card on the game layer back into the seat.
  void updateCardsOrder();

  void showPlayerViewInfo(int playersNum);
  // The panel's place for the seat count, as shown, and nothing else.
  void placePlayerViewInfo(int playersNum);
  // The panel moved by dx along the x axis of `space`.
  void movePlayerViewInfo(const display::DisplayObject& space, double dx);
  // The panel to the other end of the seat's row of cards (mirrored along the row).
  void mirrorPlayerViewInfo();
  void hidePlayerViewInfo();
  void setBet(std::int64_t bet, bool isWinnerScore = false);
  void showBetView();
  void hideBetView();
  void setBettingActionText(const std::string& action);
  void showBettingActionView();
  void hideBettingActionView();
  void setHandName(const std::string& handName, bool isWinner);
  void showHandView();
  void hideHandView();
  void showFoldView();
  void hideFoldView();
  // The last exchange at the action label's place ("Drew 3", "Stood pat"); it
  // stays through the seat's next turn until its betting action replaces it.
  void showDrawText(int drawn);
  // A fold is the seat's next betting action: the exchange text goes.
  void clearDrawText();
  [[nodiscard]] bool showsDrawText() const { return mActionIsDraw; }
  // The human's own hand name above the fan; empty hides it.
  void setOwnHandName(const std::string& handName);
  [[nodiscard]] PokerHandView& getOwnHandView() const { return *mOwnHandView; }
  // Puts the shown labels back at the seat after it has moved (a new layout).
  void updateLabels();
  // Puts the shown labels at their own places, telling no one.
  void placeLabelsHome();
  // The point of the stage a label is read against, as the nearest seat's
  // (a label names no seat): where the seat's action label is drawn.
  [[nodiscard]] display::Point labelAnchor() const;
  // The labels shown now (bet, action, fold, hand name, own hand name).
  [[nodiscard]] std::vector<display::DisplayObject*> shownLabels() const;
  // Called whenever a label is shown or put back: the labels are arranged again.
  void setOnLabelsPlaced(std::function<void()> f) { mOnLabelsPlaced = std::move(f); }

  [[nodiscard]] static std::string getBettingActionText(const std::string& action);
  [[nodiscard]] static std::uint32_t getBettingActionColor(const std::string& action);

  void effectGlow(bool val);
  void setTurn(bool val);
  [[nodiscard]] bool isTurn() const { return mIsTurn; }
  // Grays the cards `canSelect` refuses (none while the human's input is closed or without `val`).
  void setGlayCard(bool val, const std::function<bool(const CardView&)>& canSelect = nullptr);
  void setGlayCardAllForth(bool val);
  void reset();

  [[nodiscard]] int getId() const { return mId; }
  [[nodiscard]] const std::string& getName() const { return mName; }
  [[nodiscard]] int getType() const { return mType; }
  [[nodiscard]] bool isHuman() const { return mType == TYPE_HUMAN; }
  [[nodiscard]] const std::string& getRank() const { return mRank; }
  [[nodiscard]] std::int64_t getGameScore() const { return mGameScore; }
  // The line the layout put the seat on.
  [[nodiscard]] int getLinePosition() const { return mPosition; }
  void setLinePosition(int position) { mPosition = position; }

  [[nodiscard]] std::vector<std::shared_ptr<CardView>>& getCards() { return mCards; }
  [[nodiscard]] const std::vector<std::shared_ptr<CardView>>& getCards() const { return mCards; }
  [[nodiscard]] PlayerInfoView& getPlayerInfoView() const { return *mPlayerInfoView; }
  [[nodiscard]] BetView& getBetView() const { return *mBetView; }
  [[nodiscard]] BettingActionView& getBettingActionView() const { return *mBettingActionView; }
  [[nodiscard]] BettingActionView& getFoldView() const { return *mFoldView; }
  [[nodiscard]] PokerHandView& getHandView() const { return *mHandView; }

  [[nodiscard]] std::string typeName() const override { return "PlayerView"; }

  int mId = -1;
  std::string mName;
  int mType = 0;
  std::string mRank;
  std::int64_t mGameScore = 0;

 private:
  // Puts a label on top of the game layer at a point of the seat, turned like
  // the seat (upright with that option).
  void placeLabel(display::DisplayObject& label, seat_geometry::Label kind);
  void putLabel(display::DisplayObject& label, seat_geometry::Label kind);
  // A label's own place on the stage.
  [[nodiscard]] display::Point labelOnStage(seat_geometry::Label kind) const;
  void labelsPlaced();
  void updateInfoName();

  const TableStage& mStage;
  bool mIsFold = false;
  bool mIsTurn = false;
  bool mIsDealer = false;
  int mPosition = 0;
  std::vector<std::shared_ptr<CardView>> mCards;
  std::shared_ptr<PlayerInfoView> mPlayerInfoView;
  std::shared_ptr<BetView> mBetView;
  std::shared_ptr<BettingActionView> mBettingActionView;
  std::shared_ptr<BettingActionView> mFoldView;
  std::shared_ptr<PokerHandView> mHandView;
  std::shared_ptr<PokerHandView> mOwnHandView;
  // The action label shows the last exchange, not a betting action.
  bool mActionIsDraw = false;
  std::function<void()> mOnLabelsPlaced;
};

}  // namespace poker
