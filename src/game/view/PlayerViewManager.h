#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/Point.h"
#include "display/Rectangle.h"
#include "display/TextField.h"

namespace poker {

class BotView;
class CardView;
class CardViewManager;
struct TableStage;
class PlayerView;
class PlayerViewLayout;
struct RecvDataSubPlayerInfo;
class TimeLineCustom;

// The seats, the pot and the round label: creates and places the seats,
// deals the cards with an animation, marks whose turn it is, and raises and
// lowers the human's selected cards.
class PlayerViewManager {
 public:
  using Players = std::vector<std::shared_ptr<PlayerView>>;
  using PlayerRecords = std::vector<RecvDataSubPlayerInfo>;

  static constexpr double SELECT_ANIMATION_TIME = 0.22;
  static constexpr double DEAL_START = 0.5;
  static constexpr double DEAL_INTERVAL = 0.02;
  static constexpr double DEAL_MOVE_TIME = 0.25;
  // Falls 0.1 s after the first card sets off, just as the sixth card starts.
  static constexpr double DEAL_SOUND_TIME = 0.6;
  static constexpr double ROUND_TEXT_SIZE = 11;

  PlayerViewManager(const TableStage& stage, CardViewManager& cards);
  ~PlayerViewManager();
  PlayerViewManager(const PlayerViewManager&) = delete;
  PlayerViewManager& operator=(const PlayerViewManager&) = delete;

  void reset();
  void createPlayers(const PlayerRecords& playersArr);
  [[nodiscard]] const Players& getPlayers() const { return mPlayers; }
  [[nodiscard]] int getPlayersNum() const { return static_cast<int>(mPlayers.size()); }
  [[nodiscard]] std::shared_ptr<PlayerView> getHumanPlayer() const;
  // Null after a reset until setTurn is given the id of a seated player.
  [[nodiscard]] std::shared_ptr<PlayerView> getCurrentPlayerView() const { return mCurrentPlayerView; }
  [[nodiscard]] std::shared_ptr<PlayerView> getPlayerById(int id) const;

  void setBot(std::int64_t bot);
  void showBot();
  void setRound(int round, int totalRoundNum);
  void showRound();
  void setDealer(int dealerId);
  void setTurn(int playerId);
  void setFold(const PlayerRecords& playersArr);
  void setLastBettingAction(const PlayerRecords& playersArr);
  void showPlayerViewInfo();
  void hideBetViewAll();
  // The cards of a round going from the stock to the seats, ending with the
  // name panels and the round label shown; null when there is nobody to deal to.
  [[nodiscard]] std::shared_ptr<TimeLineCustom> dealTimeline(const PlayerRecords& playersArr);
  // The same, played on the animation timeline (a resumed table completes it at once).
  void deal(const PlayerRecords& playersArr);
  void selectCardAnimation(const std::shared_ptr<CardView>& card, double time = SELECT_ANIMATION_TIME,
                           double delay = 0);
  void unSelectCardsAnimation(const std::vector<std::shared_ptr<CardView>>& cards, double time = SELECT_ANIMATION_TIME,
                              double delay = 0);
  // The human's card views in rank order (aces high, jokers last), moved to
  // their new fan places; the raised ones stay raised.
  void sortHumanCards(const std::vector<std::shared_ptr<CardView>>& raised);
  static constexpr double SORT_MOVE_TIME = 0.25;
  // The human's card under a stage point, the topmost first.
  [[nodiscard]] std::shared_ptr<CardView> getMouseDownCard(display::Point globalPt) const;
  void recalcLayout();
  // Every shown seat label (and the human's panel) at its own place when that
  // is clear, else moved along its seat's line the least that clears the
  // other texts on the scene and, where it can, the cards' rank indices.
  void arrangeLabels();

  // The human's button row while it is shown (game-layer units), else none:
  // the round label moves up off it where the two would meet.
  void setButtonRow(std::optional<display::Rectangle> row);

  [[nodiscard]] BotView& getBotView() const { return *mBotView; }
  [[nodiscard]] display::TextField& getRoundText() const { return *mRoundText; }

 private:
  // At `home` unless the button row is there.
  void placeRoundText(double home);
  void keepPanelsApart();

  const TableStage& mStage;
  CardViewManager& mCards;
  Players mPlayers;
  std::shared_ptr<PlayerView> mCurrentPlayerView;
  std::shared_ptr<BotView> mBotView;
  std::shared_ptr<display::TextField> mRoundText;
  std::unique_ptr<PlayerViewLayout> mPlayerViewLayout;
  std::optional<display::Rectangle> mButtonRow;
  double mRoundHome = 0;
  bool mArranging = false;
};

}  // namespace poker
