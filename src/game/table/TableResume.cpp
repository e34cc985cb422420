// The saved game: saving, loading, and the table rebuilt as it stood.
#include "game/table/TableDirector.h"

#include "common/SoundManager.h"
#include "game/EngineClient.h"
#include "game/table/TableStates.h"
#include "game/view/CardViewManager.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/json/recvData/RecvDataLoad.h"
#include "playingcards/json/recvData/sub/RecvDataSubGameInfo.h"

namespace poker {

namespace {
using Engine = PokerGameEngine;
using table_states::isPlayState;
}  // namespace

// Does nothing until load has run once, so a table still being set up cannot overwrite the saved
// game.
void TableDirector::save() {
  if (!mLoaded || mState == State::ENDED) return;
  mClient->save();
}

// Returns true when the saved state was taken up, even if that means starting the next game or
// round, and false when a new game had to replace it.
bool TableDirector::load() {
  reset();
  const auto loaded = mClient->load();
  // Set even when loading failed, so the new game that follows can be saved.
  mLoaded = true;
  if (!loaded.ok()) {
    newGame();
    return false;
  }
  if (mHooks.roundStarting) mHooks.roundStarting();
  // Comes before the other state checks because each reads the state afresh and init may move it
  // on.
  if (mClient->state() == Engine::STATE_WAIT_INIT) mClient->init();
  if (mClient->state() == Engine::STATE_WAIT_NEW_GAME) {
    newGame();
    return true;
  }
  if (mClient->state() == Engine::STATE_WAIT_NEW_ROUND) {
    onNextRound();
    return true;
  }
  // rebuildTable dereferences the round data without a test of its own, so this check has to
  // precede it.
  if (!loaded.data || !loaded.data->roundData) {
    newGame();
    return false;
  }
  rebuildTable(loaded.envelope);
  return true;
}

// Follows the layout order of newRound, but forces the deal to its end with the sound muted
// instead of playing ROUND_START.
void TableDirector::rebuildTable(const JsonCmd& reply) {
  const auto round = RecvDataLoad::get(reply.recvData)->roundData;
  logReply(reply, false);
  PlayerViewManager& seats = *mSeats;
  AnimationManager& am = *mAnimations;
  SoundManager::setMute(true);
  seats.createPlayers(round->players);
  mCards->layoutCards(round->jokerNum);
  seats.setRound(round->roundNum, round->totalRoundNum);
  if (mHooks.roundLaidOut) mHooks.roundLaidOut();
  seats.setDealer(round->dealerId);
  if (round->roundNum > 1) seats.showPlayerViewInfo();
  seats.deal(round->players);
  // The deal is completed before folds are marked, so they apply to hands already on the table.
  am.completeForce();
  seats.setFold(round->players);
  if (round->gameInfo) {
    seats.setBot(round->gameInfo->bot);
    seats.showBot();
  }
  showOwnHand();
  SoundManager::setMute(false);

  const std::string& state = mClient->state();
  if (state == Engine::STATE_WAIT_BETTING) seats.setLastBettingAction(round->players);
  if (isPlayState(state) || state == Engine::STATE_WAIT_ANTE) {
    // Goes straight to the turn without PHASE_START, so the start animation is not repeated for a
    // phase already under way.
    nextTurn(reply);
    offerSkip();
  } else if (state == Engine::STATE_ROUND_END || state == Engine::STATE_GAME_END) {
    // The end of the round (and of the game) shown as it stood, at once.
    const bool gameEnd = state == Engine::STATE_GAME_END;
    readShowdown();
    SoundManager::setMute(true);
    (void)am.execute({am.roundEndAnimation()}, reply, nullptr);
    // Only one timeline runs at a time, so the round end must be finished before the game end is
    // executed. Both have a null continuation: nothing is played after them.
    am.completeForce();
    if (gameEnd) {
      (void)am.execute({am.gameEndAnimation()}, reply, nullptr);
      am.completeForce();
    }
    SoundManager::setMute(false);
  }
}

}  // namespace poker
