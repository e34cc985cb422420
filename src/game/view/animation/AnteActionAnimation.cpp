/*
 * Applies an ante reply to the seats at once, before the timeline plays: the label, the bet and,
 * where the reply has one, the game score. The timeline itself only holds a short pause, after
 * which the step ends.
 */
#include "game/view/animation/AnteActionAnimation.h"

#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/TimeLineCustom.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableStage.h"
#include "game/view/TableView.h"
#include "playingcards/json/recvData/RecvDataAnte.h"
#include "tween/Tween.h"

namespace poker {

namespace {
constexpr double PAUSE = 0.1;
}  // namespace

void AnteActionAnimation::execute() {
  auto data = RecvDataAnte::get(param().recvData);
  if (!data) {
    end();
    return;
  }
  PlayerViewManager& seats = table().seats();
  if (data->gameInfo) seats.setBot(data->gameInfo->bot);
  SoundManager::play(sounds::chipsHandle1, 0.5);
  // Null when the reply carries no score list; the seats are then left with the score they have.
  const auto* scores = data->gameInfo && data->gameInfo->gameScoreList ? &*data->gameInfo->gameScoreList : nullptr;
  for (int id = 0; id < seats.getPlayersNum(); ++id) {
    auto seat = seats.getPlayerById(id);
    if (!seat) continue;
    seat->effectGlow(false);
    seat->setBettingActionText("ante");
    seat->showBettingActionView();
    seat->setBet(data->anteScore);
    seat->showBetView();
    // The list may be shorter than the table: with 3 scores and 4 seats, seat 3 is skipped.
    if (scores && id < static_cast<int>(scores->size())) seat->setGameScore((*scores)[static_cast<std::size_t>(id)]);
  }
  auto root = createTimelineRoot("Ante");
  root->add(tween::Tween::wait(PAUSE));
  playRoot(root);
}

}  // namespace poker
