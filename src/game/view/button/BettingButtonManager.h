#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/button/ButtonManager.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

class Popup;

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
  // The fold question's centre, as a share of the app's height.
  static constexpr double FOLD_QUESTION_Y = 0.5;

  BettingButtonManager(const TableStage& stage, const TableEvents& events);
  ~BettingButtonManager() override;

  // What a call and a bet or raise cost at the human's turn.
  struct Costs {
    int call = 0;
    int raise = 0;
  };

  // The game-info of the reply that opened the human's betting turn.
  void setGameInfo(std::shared_ptr<RecvDataSubGameInfo> gameInfo);
  // Shown under the buttons' words while set; none: the words alone.
  void setCosts(std::optional<Costs> costs);
  // Fold asks first while a check is free.
  void setConfirmFold(bool confirm) { mConfirmFold = confirm; }
  // The fold question while it is open; nullptr otherwise.
  [[nodiscard]] std::shared_ptr<Popup> foldQuestion() const;
  void show() override;
  void hide() override;
  void reset() override;
  void recalcLayout() override;
  [[nodiscard]] bool isButtonArea(display::Point pt) const override;

  // By Index; nullptr for a button whose picture is missing.
  [[nodiscard]] const std::shared_ptr<display::ButtonCustom>& button(Index i) const { return mButtons[i]; }

 private:
  void updateButtons();
  void updateLabels();
  void onFold();
  void closeFoldQuestion();
  void layoutButtons(bool resized = false);

  std::array<std::shared_ptr<display::ButtonCustom>, 5> mButtons;
  std::array<display::Point, 5> mPoints;
  std::vector<Index> mVisible;
  std::shared_ptr<RecvDataSubGameInfo> mGameInfo;
  std::optional<Costs> mCosts;
  bool mConfirmFold = false;
  std::shared_ptr<Popup> mFoldQuestion;
};

}  // namespace poker
