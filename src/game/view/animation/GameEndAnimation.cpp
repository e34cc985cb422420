/*
 * Shows the result popup when a reply says the game is over, and lets touches on the scene hide
 * and show it. execute() ends at once for another state or a reply without game info; otherwise it
 * builds the popup, places it unseen and plays a sequence that waits, starts listening for touches
 * and raises the alpha. mPopup and mToggleListener outlive that sequence: reset() hides the popup,
 * while end() and the destructor drop the listener.
 */
#include "game/view/animation/GameEndAnimation.h"

#include <algorithm>

#include "Translate.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "display/DisplayTween.h"
#include "display/TouchEvent.h"
#include "game/view/GameCompletePopup.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "game/view/animation/AnimationManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace poker {

GameEndAnimation::GameEndAnimation(AnimationManager& manager) : AnimationBase(manager) {}

// The touch listener holds a raw this, so it has to leave the stage root before the object goes.
GameEndAnimation::~GameEndAnimation() {
  stopListening();
  if (mPopup) mPopup->hide();
}

// The id and score lists are read side by side up to the shorter one, so a missing list gives a
// popup without rows.
std::shared_ptr<GameCompletePopup> GameEndAnimation::getShowPopup(const RecvDataSubGameInfo& info) {
  PlayerViewManager& seats = table().seats();
  const auto& ids = info.rankIds.value_or(std::vector<std::int32_t>{});
  const auto& byRank = info.gameScoreListByRank.value_or(std::vector<std::int32_t>{});
  std::vector<std::string> ranks, names;
  std::vector<int> scores;
  for (std::size_t p = 0; p < ids.size() && p < byRank.size(); ++p) {
    auto seat = seats.getPlayerById(ids[p]);
    // A place no seat filled has no row.
    if (!seat) continue;
    // The rank comes from the place in the list, not from the rows made so far: with the second
    // place skipped, ranks 1 and 3 remain.
    ranks.push_back(GameCompletePopup::rankText(static_cast<int>(p) + 1));
    names.push_back(seat->getName());
    scores.push_back(byRank[p]);
  }
  return std::make_shared<GameCompletePopup>(
      *table().stage().app, _("ゲーム結果"), std::move(ranks), std::move(names), std::move(scores),
      info.totalScore.value_or(0), info.isTotalScoreUpdating.value_or(false), info.currentFirstRenzokuNum.value_or(0),
      Popup::MODE_OK_CANCEL, _("成績"), _("次のゲーム"), [this] { onScoreButtonClick(); },
      [this] { onNextGameButtonClick(); });
}

void GameEndAnimation::execute() {
  const JsonCmd& reply = param();
  auto info = reply.recvData ? reply.recvData->getGameInfo() : nullptr;
  if (reply.engineState != PokerGameEngine::STATE_GAME_END || !info) {
    end();
    return;
  }
  table().gameOver();
  if (mPopup) mPopup->hide();
  mPopup = getShowPopup(*info);
  mPopup->setIsModal(false);
  showPopup();
  // The popup is on the scene from here on; alpha 0 keeps it unseen until the delay has passed.
  mPopup->setAlpha(0);

  // No spacer and no end: the sequence stays open until the next reset.
  auto root = TimeLineCustom::create("GameEnd", {}, nullptr);
  root->add(tween::Tween::wait(POPUP_DELAY));
  auto popup = mPopup;
  // Listening starts only after the delay, so an earlier touch cannot toggle a popup nobody has
  // seen yet.
  root->addCallback([this] {
    SoundManager::play(sounds::conga01, 1);
    listenForToggle();
  });
  root->add(display::DisplayTween::to(display::DisplayTween::create(popup, FADE_TIME, tween::Ease::elasticOut), *popup,
                                      display::DisplayTween::Property::ALPHA, 1));
  playRoot(root);
}

void GameEndAnimation::listenForToggle() {
  // Two listeners would toggle twice for one touch and cancel out, so the earlier one goes first.
  stopListening();
  mToggleListener = table().stage().root->addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
    const auto* touch = e.as<display::TouchEvent>();
    // Buttons keep their touches; whatever reaches the scene toggles the popup.
    if (!touch || touch->phase() != display::TouchPhase::BEGAN || !mPopup) return;
    mPopup->toggleVisible();
  });
}

void GameEndAnimation::stopListening() {
  if (!mToggleListener) return;
  table().stage().root->removeEventListener(mToggleListener);
  mToggleListener = 0;
}

void GameEndAnimation::showPopup() {
  // Full size is restored first, so the early return below leaves an unscaled popup.
  mPopup->setScale(1);
  mPopup->show(POPUP_Y, table().stage().root);
  // Eight places are taller than a squat screen: the popup is scaled down to
  // fit between the header and the screen's bottom, then moved up or down so
  // that all of it is there (the header's items would draw over its top).
  const display::Rectangle& screen = MultipleScreenSizeHelper::appRect();
  const auto& back = *mPopup->background();
  const double w = back.quadWidth(), h = back.quadHeight();
  const auto& headerBottom = table().stage().headerBottom;
  const double top = std::max(0.0, headerBottom ? headerBottom() : 0.0) + SCREEN_MARGIN;
  if (w <= 0 || h <= 0 || screen.height <= top + SCREEN_MARGIN) return;
  // With a 320 x 400 screen and a header ending at 36, top is 40 and 356 is left: a popup 445 high
  // gets scale 0.8. One 300 high and narrow enough keeps scale 1, and its centre is held between
  // 190 and 246.
  const double scale =
      std::min({1.0, (screen.height - top - SCREEN_MARGIN) / h, (screen.width - 2 * SCREEN_MARGIN) / w});
  mPopup->setScale(scale);
  const double half = h * scale * 0.5;
  mPopup->setY(std::clamp(mPopup->y(), top + half, screen.height - SCREEN_MARGIN - half));
}

void GameEndAnimation::recalcLayout() {
  // A popup without a parent is left alone, so a new screen size does not bring it onto the scene.
  if (mPopup && mPopup->getPopupParent()) showPopup();
}

void GameEndAnimation::reset() {
  if (mPopup) mPopup->hide();
}

void GameEndAnimation::end() {
  stopListening();
  AnimationBase::end();
}

void GameEndAnimation::onScoreButtonClick() {
  table().events().onShowScore();
}

void GameEndAnimation::onNextGameButtonClick() {
  // Hidden before the event goes out, so whatever handles it starts without the old result.
  if (mPopup) mPopup->hide();
  table().events().onNextGame();
}

}  // namespace poker
