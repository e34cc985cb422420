/*
 * Gives the animation steps their common plumbing: a root timeline that reports its own
 * completion, playback on the manager's shared timeline, and access to the table and the reply. A
 * step creates a root, fills it and hands it to playRoot(); when the root completes, end() returns
 * control to the manager.
 */
#include "game/view/animation/AnimationBase.h"

#include "common/TimeLineCustom.h"
#include "game/view/animation/AnimationManager.h"
#include "tween/Tween.h"

namespace poker {

namespace {
constexpr double SPACER_DELAY = 0.01;
constexpr double SPACER_PAUSE = 0.01;
}  // namespace

AnimationBase::AnimationBase(AnimationManager& manager) : mManager(manager) {}

AnimationBase::~AnimationBase() = default;

void AnimationBase::end() {
  ++mRun;
  mManager.end();
}

std::shared_ptr<TimeLineCustom> AnimationBase::createTimelineRoot(const std::string& name, bool isOnCompleteEnd) {
  auto root = TimeLineCustom::create(name, {}, nullptr);
  root->add(tween::Tween::wait(SPACER_PAUSE)->delay(SPACER_DELAY));
  if (isOnCompleteEnd) {
    // Only a root that ends the step takes a number; one made with isOnCompleteEnd false leaves an
    // earlier root's number valid.
    const std::uint64_t run = ++mRun;
    root->eventCallback("onComplete", [this, run] {
      if (mRun == run) end();
    });
  }
  return root;
}

void AnimationBase::playRoot(const std::shared_ptr<TimeLineCustom>& root) {
  TimeLineCustom& timeline = animationTimeline();
  timeline.reInit();
  timeline.add(root);
  timeline.startT();
}

TableView& AnimationBase::table() const {
  return mManager.table();
}

const JsonCmd& AnimationBase::param() const {
  return mManager.param();
}

TimeLineCustom& AnimationBase::animationTimeline() const {
  return *mManager.animationTimeline();
}

}  // namespace poker
