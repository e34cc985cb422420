/*
 * Plays the deal of a new round on a timeline the seats build from the reply's players, then sets
 * and shows the bot once the cards are out. Without such a reply or timeline the step ends at
 * once.
 */
#include "game/view/animation/DealAnimation.h"

#include "common/TimeLineCustom.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/TableView.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

void DealAnimation::execute() {
  auto data = RecvDataNewRound::get(param().recvData);
  PlayerViewManager& seats = table().seats();
  auto deal = data ? seats.dealTimeline(data->players) : nullptr;
  if (!deal) {
    end();
    return;
  }
  auto root = createTimelineRoot("Deal");
  root->insert(deal, 0);
  root->addCallback([&seats, data] {
    if (data->gameInfo) seats.setBot(data->gameInfo->bot);
    seats.showBot();
  });
  playRoot(root);
}

}  // namespace poker
