/*
 * Runs a list of steps one at a time. execute() stores the list, the reply and the continuation,
 * then calls end(), which takes the front step and starts it; the step's own end() comes back here
 * for the next one. Once the list is used up, the continuation is placed on the end timeline. A
 * forced completion takes the same path but ends the remaining steps without playing them. The
 * list stays present, though empty, while the last step plays, so a new one is still refused then.
 */
#include "game/view/animation/AnimationManager.h"

#include "common/TimeLineCustom.h"
#include "game/view/animation/AnimationBase.h"
#include "game/view/animation/AnteActionAnimation.h"
#include "game/view/animation/BettingActionAnimation.h"
#include "game/view/animation/ChangeActionAnimation.h"
#include "game/view/animation/DealAnimation.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/animation/RoundSkipAnimation.h"
#include "game/view/animation/RoundStartAnimation.h"
#include "game/view/animation/StartAnimation.h"
#include "tween/Tween.h"

namespace poker {

namespace {
// The continuation waits at least this much scaled time, so it runs from the
// frame clock rather than inside the last animation's completion.
constexpr double END_DELAY = 0.001;
}  // namespace

AnimationManager::AnimationManager(TableView* table)
    : mTable(table),
      mAnimationTimeline(TimeLineCustom::create("Am:Ani", {.paused = true})),
      mEndTimeline(TimeLineCustom::create("Am:End", {.paused = true})),
      mRoundStartAnimation(std::make_unique<RoundStartAnimation>(*this)),
      mDealAnimation(std::make_unique<DealAnimation>(*this)),
      mStartAnimation(std::make_unique<StartAnimation>(*this)),
      mAnteActionAnimation(std::make_unique<AnteActionAnimation>(*this)),
      mChangeActionAnimation(std::make_unique<ChangeActionAnimation>(*this)),
      mBettingActionAnimation(std::make_unique<BettingActionAnimation>(*this)),
      mRoundEndAnimation(std::make_unique<RoundEndAnimation>(*this)),
      mGameEndAnimation(std::make_unique<GameEndAnimation>(*this)),
      mRoundSkipAnimation(std::make_unique<RoundSkipAnimation>(*this)) {}

AnimationManager::~AnimationManager() {
  // Pending callbacks point at the animations, which go first.
  mAnimationTimeline->kill();
  mEndTimeline->kill();
}

bool AnimationManager::execute(List animations, const JsonCmd& param, Callback callback) {
  if (mAnimations) return false;
  mAnimations = std::move(animations);
  mParam = param;
  mCallback = std::move(callback);
  // Also serves as the start: it takes the first step, or places the continuation right away if
  // the list is empty.
  end();
  return true;
}

void AnimationManager::end() {
  if (!mAnimations) return;
  if (!mAnimations->empty()) {
    AnimationBase* next = mAnimations->front();
    // Taken off the list before it runs, because a step may end at once and re-enter this method
    // from inside execute().
    mAnimations->erase(mAnimations->begin());
    mCurrentAnimation = next;
    // During a forced completion the next step is ended unplayed, which calls back here for the
    // one after it, until the list is empty.
    if (mIsConpleteForcing) {
      next->end();
    } else {
      next->execute();
    }
    return;
  }
  // The reply and the callback move into locals and the sequence is cleared first, so the manager
  // accepts a new list by the time the continuation runs, and the continuation may itself call
  // execute().
  JsonCmd param = std::move(mParam);
  Callback callback = std::move(mCallback);
  mAnimations.reset();
  mParam = JsonCmd{};
  mCallback = nullptr;
  mCurrentAnimation = nullptr;
  mEndTimeline->reInit();
  mEndTimeline->add(tween::Tween::wait(0)->delay(END_DELAY));
  mEndTimeline->addCallback(
      [this, param = std::move(param), callback = std::move(callback)] { doEnd(param, callback); });
  mEndTimeline->startT();
}

void AnimationManager::doEnd(const JsonCmd& param, const Callback& callback) {
  if (callback) callback(param);
}

AnimationManager::List AnimationManager::steps() const {
  return {mRoundStartAnimation.get(), mDealAnimation.get(),          mStartAnimation.get(),
          mAnteActionAnimation.get(), mBettingActionAnimation.get(), mChangeActionAnimation.get(),
          mRoundEndAnimation.get(),   mGameEndAnimation.get(),       mRoundSkipAnimation.get()};
}

void AnimationManager::recalcLayout() {
  for (AnimationBase* a : steps())
    a->recalcLayout();
}

void AnimationManager::reset() {
  mIsConpleteForcing = false;
  // Dropped before the current step is ended below: that step's end() calls back into the manager,
  // which finds no list and returns without starting another step.
  mAnimations.reset();
  mParam = JsonCmd{};
  mCallback = nullptr;
  // Nor does a continuation placed while a forced completion ran.
  mEndTimeline->clear();
  if (AnimationBase* current = mCurrentAnimation) {
    mCurrentAnimation = nullptr;
    current->end();
  }
  mCurrentAnimation = nullptr;
  for (AnimationBase* a : steps())
    a->reset();
}

void AnimationManager::pause() {
  mAnimationTimeline->pauseT();
  mEndTimeline->pauseT();
}

void AnimationManager::resume() {
  mAnimationTimeline->resumeT();
  mEndTimeline->resumeT();
}

void AnimationManager::completeForce() {
  mIsConpleteForcing = true;
  // This timeline goes first: completing the current step runs through the remaining ones and
  // places the continuation on the end timeline, which is then completed in turn.
  mAnimationTimeline->completeForce();
  mEndTimeline->completeForce();
  mIsConpleteForcing = false;
}

void AnimationManager::timeScale(double value) {
  mAnimationTimeline->timeScale(value);
  mEndTimeline->timeScale(value);
}

}  // namespace poker
