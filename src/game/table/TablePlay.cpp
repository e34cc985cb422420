// The play loop: each engine reply becomes one timeline of animation steps,
// and where it ends the director decides what follows.
#include "game/table/TableDirector.h"

#include "common/TimeLineCustom.h"
#include "game/EngineClient.h"
#include "game/table/TableCoach.h"
#include "game/table/TableStates.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/AnteActionAnimation.h"
#include "game/view/animation/BettingActionAnimation.h"
#include "game/view/animation/ChangeActionAnimation.h"
#include "game/view/animation/DealAnimation.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/animation/RoundSkipAnimation.h"
#include "game/view/animation/RoundStartAnimation.h"
#include "game/view/animation/StartAnimation.h"
#include "game/view/button/BettingButtonManager.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/RecvDataNewRound.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"
#include "tween/Tween.h"

namespace poker {

namespace {

using Engine = PokerGameEngine;
using table_states::isMoveEndState;
using table_states::isPlayState;

// Null when the reply carries no received data, so callers test the result before reading a turn
// from it.
std::shared_ptr<RecvDataSubGameInfo> gameInfoOf(const JsonCmd& reply) {
  return reply.recvData ? reply.recvData->getGameInfo() : nullptr;
}

}  // namespace

// Picks the steps for one timeline and hands them to the animation manager, which calls played
// with the same reply at the end. MOVE_END queues the skip, round end and game end steps after a
// move even when the round goes on.
void TableDirector::play(Timeline timeline, const JsonCmd& reply) {
  AnimationManager& am = *mAnimations;
  AnimationManager::List steps;
  switch (timeline) {
    case Timeline::ROUND_START:
      steps = {am.roundStartAnimation(), am.dealAnimation()};
      break;
    case Timeline::PHASE_START:
      steps = {am.startAnimation()};
      break;
    case Timeline::ANTE:
      steps = {am.anteActionAnimation()};
      break;
    case Timeline::BET:
      steps = {am.bettingActionAnimation()};
      break;
    case Timeline::CHANGE:
      steps = {am.changeActionAnimation()};
      break;
    case Timeline::MOVE_END:
      steps = {am.roundSkipAnimation(), am.roundEndAnimation(), am.gameEndAnimation()};
      break;
  }
  // One timeline at a time. A continuation left over from a round that a
  // reset replaced (a forced computer pause) can arrive while the new round's
  // timeline plays: it is refused, and its stale reply is not shown.
  if (am.isRunning()) return;
  // PHASE_START reuses the reply of the timeline before it, so logging it here would tell the same
  // reply twice. MOVE_END reuses one too, but is logged as the end of the round.
  if (timeline != Timeline::PHASE_START) logReply(reply, timeline == Timeline::MOVE_END);
  (void)am.execute(std::move(steps), reply, [this, timeline](const JsonCmd& r) { played(timeline, r); });
}

// Chains the timelines: after a bet the same reply runs through BET, MOVE_END and PHASE_START, and
// then nextTurn looks at the engine's state. A dealt round goes from ROUND_START straight to
// PHASE_START.
void TableDirector::played(Timeline timeline, const JsonCmd& reply) {
  switch (timeline) {
    case Timeline::ROUND_START:
      showOwnHand();
      play(Timeline::PHASE_START, reply);
      return;
    case Timeline::PHASE_START:
      nextTurn(reply);
      return;
    case Timeline::ANTE:
    case Timeline::MOVE_END:
      play(Timeline::PHASE_START, reply);
      return;
    case Timeline::BET:
    case Timeline::CHANGE:
      if (timeline == Timeline::CHANGE) {
        showOwnHand();
        if (auto human = mSeats->getHumanPlayer()) mCoach->drawShown(*human);
      }
      // The engine's present state decides, not the reply. In a state such as STATE_END the chain
      // stops here and nothing further is played.
      if (!isMoveEndState(mClient->state())) return;
      // The id -1 is what turnOf reads as no turn, so no seat holds the turn while the move's end
      // plays.
      mSeats->setTurn(-1);
      readShowdown();
      play(Timeline::MOVE_END, reply);
      return;
  }
}

// Lays out seats, cards, round and dealer before the first timeline starts. A reply without round
// data stops after the roundStarting hook: no layout and no timeline follow.
void TableDirector::newRound(const JsonCmd& reply) {
  if (mHooks.roundStarting) mHooks.roundStarting();
  auto data = RecvDataNewRound::get(reply.recvData);
  if (!data) return;
  PlayerViewManager& seats = *mSeats;
  seats.createPlayers(data->players);
  mCards->layoutCards(data->jokerNum);
  seats.setRound(data->roundNum, data->totalRoundNum);
  if (mHooks.roundLaidOut) mHooks.roundLaidOut();
  seats.setDealer(data->dealerId);
  if (data->roundNum > 1) seats.showPlayerViewInfo();
  play(Timeline::ROUND_START, reply);
}

// Where the play loop closes. Once the round or game has ended neither branch applies, so the loop
// rests until another command is sent.
void TableDirector::nextTurn(const JsonCmd& reply) {
  const std::string& state = mClient->state();
  if (isPlayState(state)) {
    turnOf(reply);
  } else if (state == Engine::STATE_WAIT_ANTE) {
    // Antes need no button, so the command goes out at once. Its reply plays ANTE and PHASE_START
    // and comes back here, where the engine's new state picks the branch.
    const JsonCmd ante = mClient->ante().envelope;
    if (mClient->state() == Engine::STATE_END || !ante.result) return;
    play(Timeline::ANTE, ante);
  }
}

void TableDirector::turnOf(const JsonCmd& reply) {
  auto info = gameInfoOf(reply);
  // A missing info or a turnId of -1 leaves the turn with the seat that already has it.
  if (info && info->turnId != -1) mSeats->setTurn(info->turnId);
  auto current = mSeats->getCurrentPlayerView();
  if (!current) return;
  switch (current->getType()) {
    case PlayerView::TYPE_HUMAN:
      if (mClient->state() == Engine::STATE_WAIT_BETTING) {
        mBettingButtons->setGameInfo(info);
        showTurnAids(*current);
      }
      openHumanInput();
      if (autoPass()) mUITimeline->completeForce();
      return;
    case PlayerView::TYPE_CPU:
      // The engine chooses the action. Consecutive computer seats are played by this call leading
      // back here through the timelines' callbacks, not by a loop.
      move("auto");
      return;
    default:
      return;
  }
}

// The engine carries out the move first and the table shows it afterwards, so during the animation
// the engine's state is already ahead of the picture. A refused move returns before
// closeHumanInput, which leaves the human's buttons open.
void TableDirector::move(const std::string& move) {
  // Read before the command is sent, because the command can change the state. The callback later
  // needs it to choose BET or CHANGE.
  const bool betting = mClient->state() == Engine::STATE_WAIT_BETTING;
  if (!betting && mClient->state() != Engine::STATE_WAIT_CHANGE) return;
  auto current = mSeats->getCurrentPlayerView();
  if (!current) return;
  const int id = current->getId();
  const JsonCmd reply = betting ? mClient->bet(id, move).envelope : mClient->change(id, move).envelope;
  if (!reply.result) return;
  if (!betting && current->isHuman()) mCoach->acted(move);
  // The computer seats think for a moment; the human's move shows at once.
  mMainTimeline->reInit();
  mMainTimeline->add(tween::Tween::wait(CPU_PAUSE));
  // The reply is captured by value since it is a local that is gone when the pause ends. The state
  // is tested again because the game may have ended meanwhile.
  mMainTimeline->addCallback([this, reply, betting] {
    if (mClient->state() == Engine::STATE_END || !reply.result) return;
    play(betting ? Timeline::BET : Timeline::CHANGE, reply);
    if (!betting) mSelection->clear();
  });
  mMainTimeline->startT();
  if (current->isHuman()) {
    // The buttons close before the pause is cut short, so they are no longer open when the move's
    // timeline begins.
    closeHumanInput();
    mMainTimeline->completeForce();
  }
}

}  // namespace poker
