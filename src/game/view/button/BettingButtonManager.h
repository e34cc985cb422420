#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/view/button/ButtonManager.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

// The betting set: fold, check, call, bet and raise, of which those the
// game info allows are shown in one centred row.
class BettingButtonManager : public ButtonManager {
 public:
  // Labels (message ids) and the actions they send, in row order.
  struct Action {
    const char* label;
    const char* action;
  };
  static constexpr std::array<Action, 5> ACTIONS = {
      {{"フォールド", "fold"}, {"チェック", "check"}, {"コール", "call"}, {"ベット", "bet"}, {"レイズ", "raise"}}};
  enum Index { FOLD, CHECK, CALL, BET, RAISE };

  BettingButtonManager(const TableStage& stage, const TableEvents& events);
  ~BettingButtonManager() override;

  // The game-info of the reply that opened the human's betting turn.
  void setGameInfo(std::shared_ptr<RecvDataSubGameInfo> gameInfo);
  void show() override;
  void hide() override;
  void reset() override;
  void recalcLayout() override;
  [[nodiscard]] bool isButtonArea(display::Point pt) const override;

  // By Index; nullptr for a button whose picture is missing.
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& button(Index i) const { return mButtons[i]; }

 private:
  void updateButtons();
  void layoutButtons(bool resized = false);

  std::array<std::shared_ptr<display::ButtonCustom>, 5> mButtons;
  std::array<display::Point, 5> mPoints;
  std::vector<Index> mVisible;
  std::shared_ptr<RecvDataSubGameInfo> mGameInfo;
};

}  // namespace poker
