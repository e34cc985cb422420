#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/DisplayObjectContainer.h"
#include "display/Rectangle.h"
#include "display/Sprite.h"
#include "framework/SceneServices.h"
#include "game/view/Motion.h"

namespace poker {

class TimeLineCustom;

// Which of the human's button sets is open.
enum class HumanInput { NONE, BETTING, CHANGE };

// What the table's views stand on: the scene they are shown in (buttons and
// popups), the app's context it was given (pictures, the display), the game layer (seats, cards, labels, titles), the
// game area, the timelines the views animate on, and what the human may do now. The scene and the director fill it; the
// views read it and never reach the scene itself.
struct TableStage {
  display::DisplayObjectContainer* root = nullptr;
  SceneServices* app = nullptr;
  std::shared_ptr<display::Sprite> layer;
  // The scene's, updated on a resize.
  const display::Rectangle* area = nullptr;
  // The template element the table's action buttons take their scale and anchor from.
  std::shared_ptr<display::DisplayObject> buttonTemplate;
  // Buttons slide and fade on it.
  std::shared_ptr<TimeLineCustom> uiTimeline;
  // The animation steps' timeline (the deal and the card moves join it).
  std::function<const std::shared_ptr<TimeLineCustom>&()> animationTimeline;
  std::function<HumanInput()> humanInput;
  // The bottom of the scene's header strip in the root's coordinates (0 without one): popups stay below it.
  std::function<double()> headerBottom;
  // Readability options, set by the director at each settings change: every
  // seat label upright, and cards that jump and fade rather than fly.
  bool uprightLabels = false;
  bool reduceMotion = false;

  [[nodiscard]] const display::Rectangle& gameArea() const { return *area; }
  // The app's main picture store (cards, buttons); nullptr without one.
  [[nodiscard]] display::AssetManager* pictures() const { return app ? app->mainAssets().get() : nullptr; }
  [[nodiscard]] bool inputOpen() const { return humanInput && humanInput() != HumanInput::NONE; }
  // A card's way across the table (deal, exchange, sort), and within its own fan.
  [[nodiscard]] CardMove cardMove() const { return reduceMotion ? CardMove::FADE : CardMove::SLIDE; }
  [[nodiscard]] CardMove cardRise() const { return reduceMotion ? CardMove::JUMP : CardMove::SLIDE; }
  // A fade or slide of plain length `seconds`, as played now.
  [[nodiscard]] double motionSeconds(double seconds) const { return motion::seconds(reduceMotion, seconds); }
};

// What the table's views raise; the director acts on them.
struct TableEvents {
  // A betting button: "fold", "check", "call", "bet" or "raise".
  std::function<void(const std::string& action)> onBet;
  // The exchange: the selected cards joined by blanks (empty: keep every card), or "all".
  std::function<void(const std::string& cards)> onExchange;
  // The cancel button: the selection is to be emptied.
  std::function<void()> onCancelSelection;
  // The selection changed: the exchange buttons and the grayed cards follow it.
  std::function<void()> onSelectionChanged;
  // The human's cards put in rank order on the table (the hand's order stays the engine's).
  std::function<void()> onSortCards;
  std::function<void()> onSkip;
  std::function<void()> onNextRound;
  std::function<void()> onNextGame;
  std::function<void()> onShowScore;
  // The coach's strip was touched: its bars show or go.
  std::function<void()> onCoachStrip;
};

}  // namespace poker
