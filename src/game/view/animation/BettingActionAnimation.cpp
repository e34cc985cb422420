/*
 * Shows one seat's betting move. The seat's glow is switched off at once, while its label, bet,
 * score and the sound change together in a callback on the timeline, followed by a short pause.
 */
#include "game/view/animation/BettingActionAnimation.h"

#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "playingcards/json/recvData/RecvDataBettingAction.h"
#include "tween/Tween.h"

namespace poker {

namespace {
constexpr double PAUSE = 0.1;
constexpr double VOLUME = 0.5;
}  // namespace

// An unknown action gives an empty string, which execute() takes as silence.
std::string BettingActionAnimation::getBettingActionSound(const std::string& action) {
  if (action == "check" || action == "call" || action == "fold") return sounds::chipLay2;
  if (action == "bet" || action == "raise") return sounds::chipsHandle1;
  return "";
}

void BettingActionAnimation::execute() {
  auto data = RecvDataBettingAction::get(param().recvData);
  if (!data) {
    end();
    return;
  }
  PlayerViewManager* seats = &table().seats();
  auto seat = seats->getPlayerById(data->playerId);
  if (seat) seat->effectGlow(false);
  auto root = createTimelineRoot("Betting");
  // Runs later on the timeline, so data and seat are captured by value; seats is a plain pointer,
  // and its manager has to outlive the playback.
  root->addCallback([data, seat, seats] {
    if (seat) {
      if (data->action == "fold") {
        seat->clearDrawText();
        seat->setOwnHandName("");
        seat->setFold(true);
      } else {
        seat->setBettingActionText(data->action);
        seat->showBettingActionView();
      }
      // A fold or a check leaves the bet as it was; other actions pass on the reply's total.
      if (data->action != "fold" && data->action != "check") {
        seat->setBet(data->total);
        seat->showBetView();
      }
      seat->setGameScore(data->score);
    }
    const std::string sound = getBettingActionSound(data->action);
    if (!sound.empty()) SoundManager::play(sound, VOLUME);
    if (data->gameInfo) seats->setBot(data->gameInfo->bot);
    seats->showBot();
  });
  root->add(tween::Tween::wait(PAUSE));
  playRoot(root);
}

}  // namespace poker
