/*
 * Directs the table: it turns button events into moves, opens and closes the human's input, and
 * keeps views, timelines, sound and coach in step with the engine. The constructor sets up the
 * client, the timelines and the events; start then builds the managers and loads once the cards
 * are ready. State changes go through change, which keeps a paused table's real state apart, and
 * much else asks for that state, such as whether the human may act or a skip is running. Between
 * rounds and games, reset finishes what is pending before the views are cleared.
 */
#include "game/table/TableDirector.h"

#include <algorithm>

#include "common/GameCenterService.h"
#include "common/SoundManager.h"
#include "common/TimeLineCustom.h"
#include "display/TouchEvent.h"
#include "game/CardSets.h"
#include "game/EngineClient.h"
#include "game/table/TableCoach.h"
#include "game/table/TableStates.h"
#include "game/view/CardView.h"
#include "game/view/CardViewManager.h"
#include "game/view/CoachView.h"
#include "game/view/PlayerView.h"
#include "game/view/PlayerViewManager.h"
#include "game/view/SideBands.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/button/GameSkipButtonManager.h"
#include "platform/ShareDir.h"
#include "platform/core/Timers.h"
#include "playingcards/PokerGameEngine.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace poker {

namespace {
using Engine = PokerGameEngine;
using table_states::isMoveEndState;
}  // namespace

TableDirector::TableDirector(TableStage stage, SceneHooks hooks)
    : mStage(std::move(stage)),
      mHooks(std::move(hooks)),
      mClient(std::make_unique<EngineClient>()),
      mMainTimeline(TimeLineCustom::create("GameSceneMain", {.paused = true})),
      mUITimeline(TimeLineCustom::create("GameSceneUI", {.paused = true})) {
  mStage.uiTimeline = mUITimeline;
  // Passed as a callback because the animation manager behind it does not exist until start has
  // run.
  mStage.animationTimeline = [this]() -> const std::shared_ptr<TimeLineCustom>& { return getAnimationTimeline(); };
  mStage.humanInput = [this] { return humanInput(); };
  wireEvents();
  mClient->init();
}

TableDirector::~TableDirector() {
  *mAlive = false;
  // The timer's callback works on this object, so it must not stay scheduled.
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  // Pending steps of the table's own timelines point at the director.
  mMainTimeline->kill();
  mUITimeline->kill();
}

// The lambdas look the members up when an event comes, so they can be set here, before start
// creates the selection, seats and coach.
void TableDirector::wireEvents() {
  mEvents.onBet = [this](const std::string& action) { move(action); };
  mEvents.onExchange = [this](const std::string& cards) { move(cards); };
  mEvents.onCancelSelection = [this] { mSelection->onButtonCancel(); };
  mEvents.onSelectionChanged = [this] {
    showCurrentButtons();
    // The coach knows cards by their strings, so the selected views are translated first.
    std::vector<std::string> given;
    for (const auto& card : mSelection->selectedCards())
      given.push_back(card->mCardStr);
    mCoach->selectionChanged(given);
  };
  mEvents.onSortCards = [this] {
    mSeats->sortHumanCards(mSelection->selectedCards());
    // Sorting changes where the human's cards lie, so the coach's display is laid out again.
    mCoach->relayout(mSeats->getHumanPlayer().get());
  };
  mEvents.onCoachStrip = [this] { mCoach->stripTouched(); };
  mEvents.onSkip = [this] { skip(); };
  mEvents.onNextRound = [this] { onNextRound(); };
  mEvents.onNextGame = [this] { onNextGame(); };
  mEvents.onShowScore = [this] {
    if (mHooks.showScore) mHooks.showScore();
  };
}

void TableDirector::start(std::function<void()> onReady) {
  // The cards are made with the chosen set's pictures: no other set is decoded.
  useCardSet(chosenCardSet());
  mCards = std::make_unique<CardViewManager>(mStage, [this, onReady] {
    // The owner hears that the table is ready before the load begins.
    if (onReady) onReady();
    load();
  });
  // The order matters from here on: the later managers take references to the earlier ones, such
  // as the selection to the seats and cards, and the coach to its view.
  mSeats = std::make_unique<PlayerViewManager>(mStage, *mCards);
  mSelection = std::make_unique<ExchangeSelection>(mStage, mEvents, *mSeats, *mCards,
                                                   static_cast<ExchangeSelection::Host&>(*this));
  mBettingButtons = std::make_unique<BettingButtonManager>(mStage, mEvents);
  mChangeButtons = std::make_unique<ChangeButtonManager>(mStage, mEvents, *mSelection);
  mSkipButtons = std::make_unique<GameSkipButtonManager>(mStage, mEvents);
  mAnimations = std::make_unique<AnimationManager>(static_cast<TableView*>(this));
  mCoachView = std::make_unique<CoachView>(mStage, mEvents);
  mCoach = std::make_unique<TableCoach>(*mClient, *mCoachView);
  mBands = std::make_unique<SideBands>(mStage);
}

// Applies one change to the state. If the table is paused while WAITING_FOR_HUMAN and PLAY comes
// in, mResumeTo becomes ANIMATING while mState stays PAUSED; RESUME then brings back ANIMATING.
void TableDirector::change(Change what) {
  // A pause holds the state it returns to; what happens meanwhile moves that one.
  State& live = mState == State::PAUSED ? mResumeTo : mState;
  switch (what) {
    case Change::RESET:
    case Change::PLAY:
      // An ended table stays ended through PLAY; only RESET starts it again from there.
      if (live != State::ENDED || what == Change::RESET) live = State::ANIMATING;
      break;
    case Change::WAIT_FOR_HUMAN:
      live = State::WAITING_FOR_HUMAN;
      break;
    case Change::SKIP:
      live = State::SKIPPING;
      break;
    case Change::SKIP_OVER:
      // Outside a skip this does nothing, so endSkip can be called at any time without losing a
      // wait for the human.
      if (live == State::SKIPPING) live = State::ANIMATING;
      break;
    case Change::PAUSE:
      // A second pause must not store PAUSED as the state to return to, or resume could never
      // leave it.
      if (mState != State::PAUSED) {
        mResumeTo = mState;
        mState = State::PAUSED;
      }
      break;
    case Change::RESUME:
      if (mState == State::PAUSED) mState = mResumeTo;
      break;
    case Change::END:
      // Both are set, so no earlier state is left behind to return to.
      mState = mResumeTo = State::ENDED;
      break;
  }
}

HumanInput TableDirector::humanInput() const {
  // mInput counts only while the table waits for the human; in other states the answer is NONE,
  // whatever it holds.
  return liveState() == State::WAITING_FOR_HUMAN ? mInput : HumanInput::NONE;
}

bool TableDirector::isSkipping() const {
  return liveState() == State::SKIPPING;
}

bool TableDirector::getHumanPlayerComplete() const {
  // Before start there are no seats, and the answer is false.
  auto human = mSeats ? mSeats->getHumanPlayer() : nullptr;
  return human && human->isFold();
}

const std::string& TableDirector::getEngineState() const {
  return mClient->state();
}

PokerGameEngine& TableDirector::getGameEngine() const {
  return mClient->engine();
}

const std::shared_ptr<TimeLineCustom>& TableDirector::getAnimationTimeline() const {
  return mAnimations->animationTimeline();
}

void TableDirector::setTimeScales(double value) {
  mAnimations->timeScale(value);
  mMainTimeline->timeScale(value);
  mUITimeline->timeScale(value);
}

void TableDirector::updateSetting() {
  int speed = mClient->setting(Setting::GAME_SPEED);
  // The speed is a percentage, so 150 plays at 1.5; zero or less counts as the normal 100.
  if (speed <= 0) speed = 100;
  // A running skip keeps its own speed even when the settings are read again.
  setTimeScales(isSkipping() ? SKIP_TIME_SCALE : speed / 100.0);
  SoundManager::setMasterVolume(mClient->setting(Setting::SOUND_EFFECTS_VOLUME) / 100.0);
  mSettings.autoPass = mClient->setting(Setting::AUTO_PASS) != 0;
  // Asked right away, so that switching the option on during an open exchange with nothing to give
  // takes effect at once.
  autoPass();
  mSettings.gameSkip = mClient->setting(Setting::GAME_SKIP) != 0;
  mSettings.quickSelect = mClient->setting(Setting::CARD_SELECT_MODE) != Setting::CARD_SELECT_MODE_NORMAL;
  auto on = [this](std::string_view key) { return mClient->extra(key) != 0; };
  // The values go in by position, so their order must follow the fields of mAids.
  mAids = {on(Extra::AID_AMOUNTS),  on(Extra::AID_HAND_NAME),    on(Extra::AID_DRAWS),
           on(Extra::AID_SHOWDOWN), on(Extra::AID_CONFIRM_FOLD), on(Extra::AID_SORT)};
  mStage.reduceMotion = mClient->extraOn(Extra::REDUCE_MOTION);
  // The seats are laid out again only when the option really changed, as this method also runs on
  // every reset.
  if (const bool upright = on(Extra::UPRIGHT); upright != mStage.uprightLabels) {
    mStage.uprightLabels = upright;
    if (mSeats) mSeats->recalcLayout();
  }
  mBettingButtons->setConfirmFold(mAids.confirmFold);
  mChangeButtons->setSortButton(mAids.sort);
  mCoach->setOn(on(Extra::COACH));
  mBands->setEnabled(on(Extra::SIDE_BANDS));
  useCardSet(chosenCardSet());
}

card_sets::Choice TableDirector::chosenCardSet() const {
  return {mClient->extra(Extra::DECK4) != 0, mClient->extra(Extra::BIG_INDEX) != 0};
}

void TableDirector::useCardSet(card_sets::Choice choice) {
  const auto store = mStage.app ? mStage.app->mainAssets() : nullptr;
  card_sets::use(store, choice, platform::shareDir());
  // What the store now holds decides, not what was asked for; the pictures are refreshed only if
  // that differs from the set last in use.
  const card_sets::Choice held = card_sets::active(store);
  if (held == mCardSet) return;
  mCardSet = held;
  if (mCards) mCards->refreshPictures();
}

void TableDirector::reset(bool endEngine) {
  SoundManager::stopAll("", true);
  // Muted until the end, because forcing the timelines to completion runs their remaining steps,
  // and their sounds would all come at once.
  SoundManager::setMute(true);
  // The next round passes false here, so the engine's game goes on while the table is cleared.
  if (endEngine) mClient->end();
  closeHumanInput();
  mSelection->clear();
  mCoach->reset();
  // Pending steps are finished before the seats and cards are reset, so none of them can touch the
  // cleared table later.
  mAnimations->completeForce();
  mMainTimeline->completeForce();
  mUITimeline->completeForce();
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  mSkipTimer = 0;
  change(Change::RESET);
  mShowdown = {};
  // Comes after the change to ANIMATING: a skip is over by then, and the timelines go back to the
  // chosen speed.
  updateSetting();
  mSkipButtons->reset();
  mAnimations->reset();
  mSeats->reset();
  mCards->reset();
  // Stops whatever was started during the reset before the sound comes back.
  SoundManager::stopAll("", true);
  SoundManager::setMute(false);
}

void TableDirector::newGame() {
  mClient->newGame();
  onNextGame();
}

void TableDirector::onNextGame() {
  reset();
  // Without data in the reply there is no new game, and no round is asked for.
  if (!mClient->newGame().data) return;
  newRound(mClient->newRound().envelope);
}

void TableDirector::onNextRound() {
  reset(false);
  newRound(mClient->newRound().envelope);
}

// --- The human's buttons ----------------------------------------------------

void TableDirector::openHumanInput() {
  // The engine's state decides which buttons the human gets; any state other than the two waiting
  // ones leaves the input closed.
  const std::string& state = mClient->state();
  mInput = state == Engine::STATE_WAIT_BETTING  ? HumanInput::BETTING
           : state == Engine::STATE_WAIT_CHANGE ? HumanInput::CHANGE
                                                : HumanInput::NONE;
  // Must come before the buttons are shown, since humanInput answers NONE until the table is
  // waiting for the human.
  change(mInput == HumanInput::NONE ? Change::PLAY : Change::WAIT_FOR_HUMAN);
  showCurrentButtons();
  placeButtonRow();
  mSelection->updateGlayCard();
  if (mInput == HumanInput::CHANGE)
    if (auto human = mSeats->getHumanPlayer()) mCoach->turnOpened(*human);
}

void TableDirector::closeHumanInput() {
  // Read before mInput is cleared, because it tells which row of buttons to hide below.
  const HumanInput was = humanInput();
  mInput = HumanInput::NONE;
  if (liveState() == State::WAITING_FOR_HUMAN) change(Change::PLAY);
  if (was == HumanInput::BETTING) mBettingButtons->hide();
  if (was == HumanInput::CHANGE) mChangeButtons->hide();
  placeButtonRow();
  mSelection->updateGlayCard();
}

void TableDirector::placeButtonRow() {
  // Left empty when no input is open, which tells the seats that there is no row to allow for.
  std::optional<display::Rectangle> row;
  const HumanInput input = humanInput();
  if (input != HumanInput::NONE) {
    const display::Rectangle r =
        input == HumanInput::BETTING ? mBettingButtons->rowBounds() : mChangeButtons->rowBounds();
    // The row's corner is given in the root's coordinates and the seats work in the layer's, so it
    // goes through the global ones. The size is carried over unchanged.
    const display::Point at = mStage.layer->globalToLocal(mStage.root->localToGlobal({r.x, r.y}));
    row = display::Rectangle{at.x, at.y, r.width, r.height};
  }
  mSeats->setButtonRow(row);
}

void TableDirector::showCurrentButtons() {
  switch (humanInput()) {
    case HumanInput::BETTING:
      mBettingButtons->show();
      break;
    case HumanInput::CHANGE:
      mChangeButtons->show();
      break;
    case HumanInput::NONE:
      break;
  }
}

void TableDirector::showOwnHand() {
  auto human = mSeats->getHumanPlayer();
  if (!human) return;
  const std::string& state = mClient->state();
  // A folded hand or a finished round clears the name by passing an empty string.
  const bool shown = mAids.handName && !human->isFold() && state != Engine::STATE_ROUND_END &&
                     state != Engine::STATE_GAME_END && state != Engine::STATE_END;
  human->setOwnHandName(shown ? mClient->handName(human->getId()) : "");
}

void TableDirector::readShowdown() {
  const std::string& state = mClient->state();
  const bool ended = state == Engine::STATE_ROUND_END || state == Engine::STATE_GAME_END;
  // With the aid off or the round still running, an empty result replaces the words of an earlier
  // showdown.
  const auto read = mAids.showdown && ended ? mClient->showdown() : EngineClient::Showdown{};
  mShowdown = {read.words, read.decidingCards};
}

void TableDirector::logReply(const JsonCmd& reply, bool roundEnd) {
  // A round's end goes only to end, other replies only to add. The showdown has to be read before
  // this call for its words to reach the log.
  const bool ended = roundEnd && mLog.end(reply);
  // The explained showdown is told in the log too: a crowded table can only show its banner small.
  if (ended && !mShowdown.words.empty()) mLog.note(mShowdown.words);
  // During the round the bands are refreshed when the reply added something, or when the log is
  // empty, so that old lines disappear.
  if (ended || (!roundEnd && (mLog.add(reply) || mLog.lines().empty()))) mBands->setLines(mLog.lines());
}

void TableDirector::showTurnAids(PlayerView& human) {
  if (!mAids.amounts) {
    // Without a value the buttons show no amounts, which also clears those of an earlier turn.
    mBettingButtons->setCosts(std::nullopt);
    return;
  }
  const EngineClient::TurnCosts costs = mClient->turnCosts(human.getId());
  mBettingButtons->setCosts(BettingButtonManager::Costs{costs.call, costs.raise});
  // The turn hides the seat's bet label; the stake stays in sight while the human decides.
  if (costs.stake > 0) {
    human.setBet(costs.stake);
    human.showBetView();
  }
}

bool TableDirector::autoPass() {
  if (!mSettings.autoPass || mClient->state() != Engine::STATE_WAIT_CHANGE) return false;
  auto current = mSeats->getCurrentPlayerView();
  // An empty hand is refused here because all_of is true for an empty range and would pass before
  // the cards are there.
  if (!current || !current->isHuman() || current->getCards().empty()) return false;
  const auto& cards = current->getCards();
  // A single card that is not gray can still be chosen, so the decision stays with the human.
  if (!std::all_of(cards.begin(), cards.end(), [](const auto& c) { return c->isGray(); })) return false;
  move("auto pass");
  return true;
}

// --- The exchange selection's questions ---------------------------------------

bool TableDirector::canSelect(const std::string& card, const std::string& selection) {
  return mClient->canSelect(card, selection);
}

std::vector<std::string> TableDirector::selectableCards(const std::optional<std::string>& card,
                                                        const std::string& selection) {
  return mClient->selectableCards(card, selection);
}

std::optional<std::vector<std::string>> TableDirector::sortBySuit(const std::string& selection) {
  return mClient->sortBySuit(selection);
}

bool TableDirector::quickSelect() const {
  return mSettings.quickSelect;
}

bool TableDirector::isButtonArea(display::Point global) const {
  // The button managers test points in the root's coordinates, so the global point is converted
  // once for all three.
  const display::Point pt = mStage.root->globalToLocal(global);
  return mBettingButtons->isButtonArea(pt) || mChangeButtons->isButtonArea(pt) || mSkipButtons->isButtonArea(pt);
}

void TableDirector::touch(const display::TouchEvent& touch) {
  mSelection->onTouch(touch);
}

// --- Skip ---------------------------------------------------------------------

void TableDirector::offerSkip() {
  // Skipping is offered only after the human has folded; with the option on it starts without the
  // button.
  if (!getHumanPlayerComplete()) return;
  if (mSettings.gameSkip) {
    skip();
  } else {
    mSkipButtons->show();
  }
}

void TableDirector::skip() {
  // Checked again here, as the button may be pressed after the engine has moved on.
  if (!isMoveEndState(mClient->state()) || !getHumanPlayerComplete()) return;
  mSkipButtons->showPopup();
  change(Change::SKIP);
  if (mSkipTimer) platform::Timers::current().cancel(mSkipTimer);
  std::weak_ptr<bool> alive = mAlive;
  // The popup is up and the state is SKIPPING at once, while the fast speed and the silence wait
  // for the delay.
  mSkipTimer = platform::Timers::current().after(SKIP_DELAY_MS, [this, alive] {
    // The flag is owned by the director, so a failed lock means the director is gone and this must
    // not be used.
    if (!alive.lock()) return;
    mSkipTimer = 0;
    // The skip may have ended during the delay; the table must then stay audible and at its own
    // speed.
    if (!isSkipping()) return;
    setTimeScales(SKIP_TIME_SCALE);
    SoundManager::setMute(true);
  });
}

void TableDirector::endSkip() {
  // Asked before SKIP_OVER changes the state, otherwise the sound would stay off.
  if (isSkipping()) SoundManager::setMute(false);
  mSkipButtons->hide();
  mSkipButtons->hidePopup();
  change(Change::SKIP_OVER);
}

void TableDirector::gameOver() {
  // Nothing is reported while there is no best score yet.
  if (const auto best = mClient->score(Score::MAX_GAME_SCORE)) {
    GameCenterService::gameCenterReportScore(GameCenterService::BEST_GAME_SCORE_LEADERBOARD,
                                             static_cast<std::int64_t>(*best));
  }
  endSkip();
}

// --- Pause and show -------------------------------------------------

void TableDirector::pause() {
  mAnimations->pause();
  mMainTimeline->pauseT();
  mUITimeline->pauseT();
  // The state changes last and remembers what to return to; a second pause leaves that untouched.
  change(Change::PAUSE);
}

void TableDirector::resume() {
  mAnimations->resume();
  mMainTimeline->resumeT();
  mUITimeline->resumeT();
  change(Change::RESUME);
}

void TableDirector::show() {
  // Only an open turn needs renewing when the table comes back into view.
  if (humanInput() == HumanInput::NONE) return;
  // The turn is closed, its animations are forced to their end, and it is then opened afresh from
  // the engine's state. If the hand is the same, the coach goes on with its work instead of
  // starting over.
  closeHumanInput();
  mUITimeline->completeForce();
  mAnimations->completeForce();
  mClient->reprintExchange();
  openHumanInput();
}

void TableDirector::recalcLayout() {
  // Before start there is nothing to lay out.
  if (!mSeats) return;
  mSeats->recalcLayout();
  mBettingButtons->recalcLayout();
  mChangeButtons->recalcLayout();
  mSkipButtons->recalcLayout();
  // Comes after the buttons' own layout, because it reads their new bounds to tell the seats where
  // the row is.
  placeButtonRow();
  mCards->recalcLayout();
  mAnimations->recalcLayout();
  mCoach->relayout(mSeats->getHumanPlayer().get());
  mBands->recalcLayout();
}

void TableDirector::consoleLine(const std::string& command, const std::string& params) {
  mClient->consoleLine(command, params);
}

void TableDirector::dispose() {
  // Nothing to do before start, or when a loaded table has already ended, so a second call is
  // harmless.
  if (!mSeats || (mState == State::ENDED && mLoaded)) return;
  reset();
  // Must follow reset, which would otherwise put the state back to ANIMATING.
  change(Change::END);
}

}  // namespace poker
